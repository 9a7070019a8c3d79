// A refusal of the command line or of a design as an exception that carries its coded notice (status 2); the
// message CLI11 prints is the notice's English sentence, after the option or key it names.
#pragma once

#include <string>
#include <utility>

#include <CLI/CLI.hpp>

#include "camdesign/text/english.h"
#include "camdesign/text/notice.h"

class Refusal : public CLI::ValidationError {
public:
    explicit Refusal(Notice refused)
        : CLI::ValidationError(subjectOf(refused), englishText(refused)), notice(std::move(refused))
    {
    }
    Notice notice;

private:
    // What the message names first: the option, else the design key, as "--design: key 'KEY'".
    static std::string subjectOf(const Notice& notice)
    {
        return !notice.option.empty() || notice.key.empty() ? notice.option : "--design: key '" + notice.key + "'";
    }
};
