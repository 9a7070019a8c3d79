// A refusal of the command line or of a design as an exception that carries its coded notice (status 2), and the
// two ways the command prints one: a line of English, or with --json one JSON object.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "camdesign/text/notice.h"

class Refusal : public CLI::ValidationError {
public:
    explicit Refusal(Notice refused);
    Notice notice;
};

// Throws the refusal made of these parts.
[[noreturn]] void refuse(NoticeCode code, const std::string& option, std::vector<std::string> words = {},
                         std::vector<double> values = {});

// The line the command prints after "camprofile: ": the option first ("--rise: must be above 0, got '0'"), or for
// a design file's key "--design: key 'segments[1].lift' ...".
std::string refusalLine(const Notice& notice);

// {"error": {"code", "option", "key", "segment", "values", "message"}} on one line: option, key and segment null
// when the notice names none; message is refusalLine's.
std::string refusalJson(const Notice& notice);

// The notice of a fault CLI11 found itself (an unknown option, a missing argument, a value not among the
// choices), or of a plain CLI::ValidationError thrown by a command: coded by its kind, the option taken from the
// message where it leads it ("--follower: ...").
Notice parseErrorNotice(const CLI::ParseError& error);
