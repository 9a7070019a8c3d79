// Parsing and checking of the command line's values: every refusal names the argument and quotes what was typed.
#include "camprofile/input/arguments.h"
#include "camdesign/design/vocabulary.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "camdesign/motion/scca_law.h"
#include "camdesign/text/number_text.h"
#include "camdesign/design/picture_words.h"
#include "camprofile/input/refusal.h"

namespace camprofile {

using namespace camdesign;

namespace {

// Sign, digits with at most one point (at least one digit), then an optional exponent with digits.
bool decimalNotation(const std::string& text)
{
    // digits counts the digits on both sides of the point, so "5.", ".5" and "5" pass while "."
    // and "+" do not.
    size_t i = 0, digits = 0;
    // Advances i past a run of digits and returns how many it passed.
    const auto digitRun = [&] {
        size_t start = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            i++;
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        i++;
    digits += digitRun();
    if (i < text.size() && text[i] == '.') {
        i++;
        digits += digitRun();
    }
    if (digits == 0)
        return false;
    // An exponent needs at least one digit after its optional sign: "1e" and "1e+" fail, "1e+3"
    // passes.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        i++;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            i++;
        if (digitRun() == 0)
            return false;
    }
    // Any character left over, such as a space, a comma or a second point, rejects the text.
    return i == text.size();
}

// Their order matches the values read into Ta, Sa, Tb and Sb below, so each refusal names the
// right point.
const char* const POINT_NAMES[4] = {"TA", "SA", "TB", "SB"};

} // namespace

// Only options that take values are checked, so flags are skipped. Any empty value, such as
// --table "", is refused with the option's name.
void refuseEmptyValues(const CLI::App& command)
{
    for (const CLI::Option* option : command.get_options())
        if (option->get_type_size_max() > 0)
            for (const std::string& result : option->results())
                if (result.empty())
                    refuse(NoticeCode::EMPTY_VALUE, option->get_name());
}

// Scans only the mantissa, stopping at an exponent: "0.000" and "0e5" give false, "1e-400" gives
// true.
bool nonZeroDigits(const std::string& text)
{
    for (char c : text) {
        if (c == 'e' || c == 'E')
            return false;
        if (c >= '1' && c <= '9')
            return true;
    }
    return false;
}

// "inf" and "nan" anywhere, in any case, are caught first, so "Infinity" is refused as not finite
// rather than as not decimal. Then the notation is checked and strtod reads the text, which
// "1e999" overflows to inf and "1e-999" rounds to 0, both refused.
double finiteNumberFromArgument(const std::string& text, const std::string& option, const std::string& valueName)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos)
        refuse(NoticeCode::NOT_FINITE, option, {text, valueName});
    if (!decimalNotation(text))
        refuse(NoticeCode::NOT_DECIMAL, option, {text, valueName});
    const double value = std::strtod(text.c_str(), nullptr);
    // A number beyond the double range reads as inf, one below its smallest as 0.
    if (!std::isfinite(value))
        refuse(NoticeCode::NOT_FINITE, option, {text, valueName});
    // A zero is refused only when the mantissa has a non-zero digit; a value small enough to stay
    // non-zero passes.
    if (value == 0 && nonZeroDigits(text))
        refuse(NoticeCode::UNDERFLOWS, option, {text, valueName});
    return value;
}

double positiveNumberFromArgument(const std::string& text, const std::string& option)
{
    const double value = finiteNumberFromArgument(text, option);
    if (value <= 0)
        refuse(NoticeCode::NOT_POSITIVE, option, {text});
    return value;
}

// "+5" and "007" pass as 5 and 7. "-5", " 5" and "5.0" fail the digit check, and "0" fails value <
// 1.
int sampleCountFromArgument(const std::string& text, const std::string& option, int limit)
{
    // Digits, a "+" allowed before them as before any number; no spaces.
    const size_t start = !text.empty() && text[0] == '+' ? 1 : 0;
    const bool digits = text.size() > start && std::all_of(text.begin() + static_cast<long>(start), text.end(),
                                                           [](unsigned char c) { return std::isdigit(c); });
    // errno is cleared so that only this strtol can report ERANGE for a count too large for long.
    errno = 0;
    const long value = digits ? std::strtol(text.c_str(), nullptr, 10) : 0;
    if (!digits || errno == ERANGE || value < 1 || value > limit)
        refuse(NoticeCode::NOT_A_COUNT, option, {text}, {static_cast<double>(limit)});
    return static_cast<int>(value);
}

// Builds "0..N-1 or a name:" and then the names, the first after a space and the rest after ", ".
std::string lawArgumentHelp()
{
    std::string help = "0.." + std::to_string(SEGMENT_LAW_COUNT - 1) + " or a name:";
    for (const LawWord& law : LAW_WORDS)
        help += std::string(help.back() == ':' ? " " : ", ") + law.name;
    return help;
}

// Whatever lawByWord knows is accepted; anything else is refused with the full list of laws.
int lawFromArgument(const std::string& text, const std::string& option)
{
    if (const std::optional<int> law = lawByWord(text))
        return *law;
    refuse(NoticeCode::UNKNOWN_LAW, option, {text, lawArgumentHelp()});
}

void addPointsOption(CLI::App& command, std::vector<std::string>& words)
{
    // Exactly four values, and no more taken from the following words.
    command.add_option("--points", words, "TA SA TB SB: the points A and B of law 7, 0 < TA < TB < 1")
        ->expected(4)
        ->type_name("NUM")
        ->allow_extra_args(false);
}

// Reads the words in the order TA SA TB SB and refuses a set twoPointsInRange rejects, citing TA
// and TB. The caller must pass four words.
TwoPoints pointsFromWords(const std::vector<std::string>& words, const std::string& option)
{
    double values[4];
    for (int k = 0; k < 4; k++)
        values[k] = finiteNumberFromArgument(words[k], option, POINT_NAMES[k]);
    const TwoPoints points = {values[0], values[1], values[2], values[3]};
    if (!twoPointsInRange(points))
        refuse(NoticeCode::POINTS_OUT_OF_ORDER, option, {}, {points.Ta, points.Tb});
    return points;
}

// Without --points the result is all zeros, which only laws that take no points receive.
TwoPoints pointsForLaws(const std::vector<int>& laws, const std::vector<std::string>& words)
{
    // Points given are checked whatever the laws, so that a wrong one is never passed over in silence.
    if (words.size() == 4)
        return pointsFromWords(words, "--points");
    if (std::any_of(laws.begin(), laws.end(), lawTakesPoints))
        refuse(NoticeCode::POINTS_NEEDED, "--points");
    return {0, 0, 0, 0};
}

void addSccaOption(CLI::App& command, std::vector<std::string>& words)
{
    command.add_option("--scca", words, "B C: the shape of law 10, 0 <= B, 0 <= C, B + C <= 1")
        ->expected(2)
        ->type_name("NUM")
        ->allow_extra_args(false);
}

// Reads B and C and refuses a shape sccaShapeValid rejects, citing both values.
void sccaFromWords(const std::vector<std::string>& words, const std::string& option, SegmentLaw& law)
{
    law.B = finiteNumberFromArgument(words[0], option, "B");
    law.C = finiteNumberFromArgument(words[1], option, "C");
    if (!sccaShapeValid(law.B, law.C))
        refuse(NoticeCode::SCCA_SHAPE_OUT_OF_RANGE, option, {}, {law.B, law.C});
}

// Each law gets the points and the B and C shape only if it takes them, and zeros otherwise. Given
// values are still checked even when no law uses them.
std::vector<SegmentLaw> lawsWithParameters(const std::vector<int>& laws, const std::vector<std::string>& pointWords,
                                           const std::vector<std::string>& sccaWords)
{
    const TwoPoints points = pointsForLaws(laws, pointWords);
    // A shape given is checked whatever the laws, as the points are.
    SegmentLaw shape;
    if (sccaWords.size() == 2)
        sccaFromWords(sccaWords, "--scca", shape);
    else if (std::any_of(laws.begin(), laws.end(), lawTakesShape))
        refuse(NoticeCode::SCCA_NEEDED, "--scca");
    std::vector<SegmentLaw> result;
    for (int id : laws)
        result.push_back({id, lawTakesPoints(id) ? points : TwoPoints{}, lawTakesShape(id) ? shape.B : 0,
                          lawTakesShape(id) ? shape.C : 0});
    return result;
}

// Tries every law at every time and refuses at the first non-finite sample, citing the law's id
// and T.
void requireFiniteLaws(const std::vector<SegmentLaw>& laws, const std::vector<double>& times)
{
    for (const SegmentLaw& law : laws)
        for (double T : times)
            if (!lawSampleFinite(segmentLawAt(law, T)))
                refuse(NoticeCode::LAW_OVERFLOWS_AT, "--points", {}, {static_cast<double>(law.id), T});
}

// The IsMember check limits --lang to the listed words, so a later lookup by that word always
// finds a language.
void addLanguageOption(CLI::App& command, std::string& word)
{
    command.add_option("--lang", word, "the language of the pictures' titles, axis names, legends and captions, of "
                                           "the text report and of the refusals: " +
                                           wordList(PICTURE_LANGUAGE_WORDS, PICTURE_LANGUAGE_COUNT))
        ->type_name("LANG")
        ->capture_default_str()
        ->check(CLI::IsMember(
            std::vector<std::string>(PICTURE_LANGUAGE_WORDS, PICTURE_LANGUAGE_WORDS + PICTURE_LANGUAGE_COUNT)));
}

} // namespace camprofile
