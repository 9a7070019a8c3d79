// Refusals as the command prints them: the option or design key first, then the notice's English sentence; or one
// JSON object for scripts and the page.
#include "camprofile/input/refusal.h"

#include <nlohmann/json.hpp>

#include "camdesign/text/english.h"

namespace {

// CLI11's own faults: their message is CLI11's and names the option itself.
bool parserMessage(NoticeCode code)
{
    return code == NoticeCode::UNEXPECTED_ARGUMENT || code == NoticeCode::MISSING_ARGUMENT ||
           code == NoticeCode::ARGUMENT_COUNT || code == NoticeCode::INVALID_VALUE || code == NoticeCode::COMMAND_LINE ||
           code == NoticeCode::UNKNOWN_COMMAND;
}

// A segment's field as the --segment syntax names it, for a rule broken by a --segment option.
std::string segmentWord(const std::string& key)
{
    const size_t dot = key.rfind("].");
    if (key.compare(0, 9, "segments[") != 0 || dot == std::string::npos)
        return "";
    const std::string field = key.substr(dot + 2);
    return field == "angle_deg" ? "ANGLE " : field == "lift" ? "LIFT " : field == "law" ? "LAW " : field + " ";
}

template <typename Kind> bool isKind(const CLI::ParseError& error) { return dynamic_cast<const Kind*>(&error); }

} // namespace

Refusal::Refusal(Notice refused) : CLI::ValidationError(refusalLine(refused)), notice(std::move(refused)) {}

void refuse(NoticeCode code, const std::string& option, std::vector<std::string> words, std::vector<double> values)
{
    throw Refusal(Notice{code, option, "", -1, std::move(values), std::move(words)});
}

std::string refusalLine(const Notice& notice)
{
    const std::string sentence = englishText(notice);
    // CLI11's own message names its option; a fault of the run as a whole names none.
    if (parserMessage(notice.code) || (notice.option.empty() && notice.key.empty()))
        return sentence;
    if (!notice.key.empty() && (notice.option.empty() || notice.option == "--design"))
        return "--design: key '" + notice.key + "' " + sentence;
    // A segment's rule broken on the command line names the segment's option and the field within it.
    const bool segmentOption = notice.option.compare(0, 10, "--segment ") == 0;
    return notice.option + ": " + (segmentOption ? segmentWord(notice.key) : "") + sentence;
}

std::string refusalJson(const Notice& notice)
{
    using Json = nlohmann::ordered_json;
    const auto textOrNull = [](const std::string& text) { return text.empty() ? Json() : Json(text); };
    Json error;
    error["code"] = noticeCodeName(notice.code);
    error["option"] = textOrNull(notice.option);
    error["key"] = textOrNull(notice.key);
    error["segment"] = notice.segment < 0 ? Json() : Json(notice.segment);
    error["values"] = notice.values;
    error["message"] = refusalLine(notice);
    // A key or path as a file held it may be no UTF-8: its bad bytes are written as U+FFFD.
    return Json{{"error", error}}.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

Notice parseErrorNotice(const CLI::ParseError& error)
{
    if (const Refusal* refusal = dynamic_cast<const Refusal*>(&error))
        return refusal->notice;
    const std::string message = error.what();
    // By the error's class: CLI11 names some errors after the command they arose in.
    const NoticeCode code = isKind<CLI::ExtrasError>(error)        ? NoticeCode::UNEXPECTED_ARGUMENT
                            : isKind<CLI::RequiredError>(error)    ? NoticeCode::MISSING_ARGUMENT
                            : isKind<CLI::ArgumentMismatch>(error) ? NoticeCode::ARGUMENT_COUNT
                            : isKind<CLI::ValidationError>(error) || isKind<CLI::ConversionError>(error)
                                ? NoticeCode::INVALID_VALUE
                                : NoticeCode::COMMAND_LINE;
    Notice notice{code, "", "", -1, {}, {message}};
    // "--follower: cup not in {...}" leads with its option; "... not expected: --frob" ends with it.
    const size_t colon = message.find(": ");
    if (message.compare(0, 1, "-") == 0 && colon != std::string::npos)
        notice.option = message.substr(0, colon);
    else if (colon != std::string::npos && message.compare(colon + 2, 1, "-") == 0)
        notice.option = message.substr(colon + 2, message.find(' ', colon + 2) - colon - 2);
    return notice;
}
