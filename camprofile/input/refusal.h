// A refusal of the command line or of a design as an exception that carries its coded notice (status 2), and the
// two ways the command prints one: a line in the language asked, or with --json one JSON object.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "camdesign/text/notice.h"
#include "camdesign/design/picture_words.h"

namespace camprofile {

class Refusal : public CLI::ValidationError {
public:
    explicit Refusal(camdesign::Notice refused);
    camdesign::Notice notice;
};

// Throws the refusal made of these parts.
[[noreturn]] void refuse(camdesign::NoticeCode code, const std::string& option, std::vector<std::string> words = {},
                         std::vector<double> values = {});

// The line the command prints after "camprofile: ": the option first ("--rise: must be above 0, got '0'"), or for
// a design file's key "--design: key 'segments[1].lift' ...", the sentence in `language`.
std::string refusalLine(const camdesign::Notice& notice,
                        camdesign::PictureLanguage language = camdesign::ENGLISH_PICTURE);

// {"error": {"code", "option", "key", "segment", "values", "message"}} on one line: option, key and segment null
// when the notice names none; message is refusalLine's.
std::string refusalJson(const camdesign::Notice& notice,
                        camdesign::PictureLanguage language = camdesign::ENGLISH_PICTURE);

// The notice of a fault CLI11 found itself (an unknown option, a missing argument, a value not among the
// choices), or of a plain CLI::ValidationError thrown by a command, after `app` parsed the command line `words`:
// coded by the error's kind, its option found from the parser's state; CLI11's message is its English sentence.
camdesign::Notice parseErrorNotice(const CLI::ParseError& error, const CLI::App& app,
                                   const std::vector<std::string>& words);
// The language --lang asked for on the command line `words` that `app` parsed (as far as it got, else as
// written), English without one.
camdesign::PictureLanguage refusalLanguage(const CLI::App& app, const std::vector<std::string>& words);

} // namespace camprofile
