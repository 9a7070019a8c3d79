// Refusals as the command prints them: the option or design key first, then the notice's sentence in the language
// asked; or one JSON object for scripts and the page. CLI11's own faults are told apart by their kind, never by
// their message.
#include "camprofile/input/refusal.h"

#include <nlohmann/json.hpp>

#include "camdesign/text/notice_text.h"

namespace camprofile {

using namespace camdesign;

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

// The command a fault arose in: the subcommand given, else the program.
const CLI::App& commandOf(const CLI::App& app)
{
    const std::vector<CLI::App*> given = app.get_subcommands();
    return given.empty() ? app : *given[0];
}

// The option named by a word of the command line ("--lift", "--lift=3"), if the command has it.
const CLI::Option* optionOfWord(const CLI::App& command, const std::string& word)
{
    if (word.size() < 2 || word[0] != '-')
        return nullptr;
    return command.get_option_no_throw(word.substr(0, word.find('=')));
}

// The option a fault of CLI11 concerns, found from the parser's state: "" when it names none.
std::string optionOfFault(const CLI::ParseError& error, const CLI::App& app, const std::vector<std::string>& words)
{
    const CLI::App& command = commandOf(app);
    const std::vector<const CLI::Option*> options = command.get_options();
    // Unknown options or words too many: the first word left over that is written as an option.
    if (isKind<CLI::ExtrasError>(error)) {
        for (const std::string& word : command.remaining())
            if (word.size() > 1 && word[0] == '-')
                return word;
        return "";
    }
    // A required option not given (a missing command names none).
    if (isKind<CLI::RequiredError>(error)) {
        for (const CLI::Option* option : options)
            if (option->get_required() && option->count() == 0)
                return option->get_name();
        return "";
    }
    // Too many or too few values: the option holding a count outside its own, else the option whose values ran
    // out at the end of the line (the last word that names one).
    if (isKind<CLI::ArgumentMismatch>(error)) {
        for (const CLI::Option* option : options) {
            const int given = static_cast<int>(option->results().size());
            if (option->count() > 0 &&
                (given < option->get_items_expected_min() || given > option->get_items_expected_max()))
                return option->get_name();
        }
        for (auto word = words.rbegin(); word != words.rend(); ++word)
            if (const CLI::Option* option = optionOfWord(command, *word))
                return option->get_name();
        return "";
    }
    // A value its checks refuse: the options' callbacks run in the order they were declared, so the first option
    // given whose callback has not run is the one refused.
    if (isKind<CLI::ValidationError>(error) || isKind<CLI::ConversionError>(error))
        for (const CLI::Option* option : options)
            if (option->count() > 0 && !option->get_callback_run())
                return option->get_name();
    return "";
}

} // namespace

Refusal::Refusal(Notice refused) : CLI::ValidationError(refusalLine(refused)), notice(std::move(refused)) {}

void refuse(NoticeCode code, const std::string& option, std::vector<std::string> words, std::vector<double> values)
{
    throw Refusal(Notice{code, option, "", -1, std::move(values), std::move(words)});
}

std::string refusalLine(const Notice& notice, PictureLanguage language)
{
    const std::string sentence = noticeText(notice, language);
    // CLI11's English message names its option itself; another language's sentence does not. A fault of the run as
    // a whole names no option.
    if (parserMessage(notice.code))
        return language == ENGLISH_PICTURE || notice.option.empty() ? sentence : notice.option + ": " + sentence;
    if (notice.option.empty() && notice.key.empty())
        return sentence;
    if (!notice.key.empty() && (notice.option.empty() || notice.option == "--design"))
        return "--design: key '" + notice.key + "' " + sentence;
    // A key of the machine file, which `camprofile machine` reads.
    if (!notice.key.empty() && notice.option == "machine")
        return "machine: key '" + notice.key + "' " + sentence;
    // A segment's rule broken on the command line names the segment's option and the field within it.
    const bool segmentOption = notice.option.compare(0, 10, "--segment ") == 0;
    return notice.option + ": " + (segmentOption ? segmentWord(notice.key) : "") + sentence;
}

std::string refusalJson(const Notice& notice, PictureLanguage language)
{
    using Json = nlohmann::ordered_json;
    const auto textOrNull = [](const std::string& text) { return text.empty() ? Json() : Json(text); };
    Json error;
    error["code"] = noticeCodeName(notice.code);
    error["option"] = textOrNull(notice.option);
    error["key"] = textOrNull(notice.key);
    error["segment"] = notice.segment < 0 ? Json() : Json(notice.segment);
    error["values"] = notice.values;
    error["words"] = notice.words;
    error["message"] = refusalLine(notice, language);
    // A key or path as a file held it may be no UTF-8: its bad bytes are written as U+FFFD.
    return Json{{"error", error}}.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

Notice parseErrorNotice(const CLI::ParseError& error, const CLI::App& app, const std::vector<std::string>& words)
{
    if (const Refusal* refusal = dynamic_cast<const Refusal*>(&error))
        return refusal->notice;
    // By the error's class: CLI11 names some errors after the command they arose in.
    const NoticeCode code = isKind<CLI::ExtrasError>(error)        ? NoticeCode::UNEXPECTED_ARGUMENT
                            : isKind<CLI::RequiredError>(error)    ? NoticeCode::MISSING_ARGUMENT
                            : isKind<CLI::ArgumentMismatch>(error) ? NoticeCode::ARGUMENT_COUNT
                            : isKind<CLI::ValidationError>(error) || isKind<CLI::ConversionError>(error)
                                ? NoticeCode::INVALID_VALUE
                                : NoticeCode::COMMAND_LINE;
    // CLI11's message is kept whole as the English sentence, never read.
    return Notice{code, optionOfFault(error, app, words), "", -1, {}, {error.what()}};
}

PictureLanguage refusalLanguage(const CLI::App& app, const std::vector<std::string>& words)
{
    const CLI::Option* option = commandOf(app).get_option_no_throw("--lang");
    if (!option)
        return ENGLISH_PICTURE;
    if (!option->results().empty())
        return pictureLanguageByWord(option->results().back()).value_or(ENGLISH_PICTURE);
    // A fault found while the line was still being read, before its --lang: the last one written (a command without
    // --lang refuses it as a word too many, in English).
    for (size_t k = words.size(); k-- > 0;) {
        if (words[k].rfind("--lang=", 0) == 0)
            return pictureLanguageByWord(words[k].substr(7)).value_or(ENGLISH_PICTURE);
        if (words[k] == "--lang" && k + 1 < words.size())
            return pictureLanguageByWord(words[k + 1]).value_or(ENGLISH_PICTURE);
    }
    return ENGLISH_PICTURE;
}

} // namespace camprofile
