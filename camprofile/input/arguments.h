// The command line's values, each parsed and refused in one place with a message naming the option: real
// numbers (decimal notation), counts, laws, law 7's points and law 10's shape.
#pragma once

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "camdesign/motion/segment_law.h"

namespace camprofile {

// A real number in decimal notation, an exponent allowed ("1e3"); hexadecimal, inf, nan and numbers beyond the
// double range are refused. Throws Refusal naming `option` (and `value`, one of several values it
// takes, if given).
double finiteNumberFromArgument(const std::string& text, const std::string& option, const std::string& value = "");
// The same, and above 0.
double positiveNumberFromArgument(const std::string& text, const std::string& option);
// Whether a number's digits before any exponent hold one that is not 0: "0.000" is 0 and says so, "1e-400" does
// not (it underflows to 0).
bool nonZeroDigits(const std::string& text);

// A whole number within 1..limit; throws Refusal naming `option` otherwise.
int sampleCountFromArgument(const std::string& text, const std::string& option, int limit);

// "0..9 or a name: parabolic, ..., polynomial-4567", for the help of a LAW argument.
std::string lawArgumentHelp();

// The law of a LAW argument; throws Refusal naming `option` when it is neither a number nor a name.
int lawFromArgument(const std::string& text, const std::string& option = "LAW");

// Adds --points TA SA TB SB to a command; the four words land in `words`, unparsed.
void addPointsOption(CLI::App& command, std::vector<std::string>& words);

// Law 7's four points from their words; throws Refusal naming `option` when they are not four
// finite numbers or break 0 < TA < TB < 1.
TwoPoints pointsFromWords(const std::vector<std::string>& words, const std::string& option);

// The points law 7 is built from. Throws Refusal when one of `laws` is 7 and the points are missing, and when
// points are given and wrong (as pointsFromWords), whatever the laws: they are only used by law 7.
TwoPoints pointsForLaws(const std::vector<int>& laws, const std::vector<std::string>& words);

// Adds --lang en|ja to a command that draws pictures: the language of their words, of the report and of the
// refusals (default en); the word lands in `word`, checked by the parser, and pictureLanguageByWord reads it.
void addLanguageOption(CLI::App& command, std::string& word);

// Adds --scca B C to a command; the two words land in `words`, unparsed.
void addSccaOption(CLI::App& command, std::vector<std::string>& words);

// Law 10's shape B, C from its words into `law`; throws Refusal naming `option` when they are not two finite
// numbers with 0 <= B, 0 <= C and B + C <= 1.
void sccaFromWords(const std::vector<std::string>& words, const std::string& option, camdesign::SegmentLaw& law);

// Each of `laws` with its parameters: law 7's points (as pointsForLaws) and law 10's shape from `sccaWords`,
// refused when a law 10 is among them and the shape is missing, and when a shape is given and wrong.
std::vector<camdesign::SegmentLaw> lawsWithParameters(const std::vector<int>& laws,
                                                      const std::vector<std::string>& pointWords,
                                                      const std::vector<std::string>& sccaWords);

// Throws Refusal naming --points when a law gives a non-finite S, V, A or J at one of `times`:
// points in range can still overflow (a huge SA, or TA and TB a rounding apart).
void requireFiniteLaws(const std::vector<camdesign::SegmentLaw>& laws, const std::vector<double>& times);

// Throws Refusal naming the first option of `command` given an empty value ("--table ''"): no option takes one.
void refuseEmptyValues(const CLI::App& command);

} // namespace camprofile
