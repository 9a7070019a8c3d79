// printf's "%.*f" by integer arithmetic: value = m 2^e exactly, so m 10^d 2^e rounded to an integer is the
// rounded number without its point; 128 bits hold m 10^d for d <= 17 and a 64-bit result covers every value
// below 9e18 / 10^d. Larger values, infinities and NaN go to printf itself.
#include "camdesign/text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#ifdef CAMCURVES_SHORTEST_DIGITS_FROM_JS
// The page's build on a C++ library without std::to_chars for double: the digits from JavaScript, whose
// Number.prototype.toExponential() gives the same shortest, closest digits (camprofile/web/to_chars_web.cpp).
extern "C" int toCharsShortestWeb(double value, char* digits, int* exponent);
#endif

namespace camdesign {

namespace {

constexpr int MAX_DECIMALS = 17;
constexpr uint64_t POWERS_OF_TEN[MAX_DECIMALS + 1] = {
    1ULL,          10ULL,          100ULL,          1000ULL,          10000ULL,          100000ULL,
    1000000ULL,    10000000ULL,    100000000ULL,    1000000000ULL,    10000000000ULL,    100000000000ULL,
    1000000000000ULL, 10000000000000ULL, 100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL,
    100000000000000000ULL};
// Values below this times 10^-d give a rounded integer that fits 63 bits.
constexpr double FAST_LIMIT = 9e18;

std::string printed(double value, int decimals)
{
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string text(static_cast<size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
    return text;
}

// The shortest digits that read back as |value|, the closest of that length, without the point ("12345"), and the
// decimal exponent of the first: 1.2345 x 10^exponent. Returns how many digits (at most 17).
int shortestDigits(double value, char (&digits)[24], int& exponent)
{
#ifdef CAMCURVES_SHORTEST_DIGITS_FROM_JS
    return toCharsShortestWeb(std::fabs(value), digits, &exponent);
#else
    char text[40];
    char* const end = std::to_chars(text, text + sizeof text - 1, std::fabs(value), std::chars_format::scientific).ptr;
    *end = '\0';   // to_chars ends nothing: the exponent is read up to here
    int count = 0;
    const char* c = text;
    for (; c < end && *c != 'e'; c++)
        if (*c != '.')
            digits[count++] = *c;
    exponent = std::atoi(c + 1);
    return count;
#endif
}

enum ShortestForm { SHORTER_FORM, FIXED_FORM, SCIENTIFIC_FORM };

// The shortest digits of value laid out in the form asked (SHORTER_FORM: the shorter of the two, fixed on a tie).
std::string shortestIn(double value, ShortestForm form)
{
    if (!std::isfinite(value))
        return printed(value, 0);
    char digits[24];
    int exponent = 0;
    const int count = shortestDigits(value, digits, exponent);
    const std::string exponentText = std::string(exponent < 0 ? "e-" : "e+") +
                                     (std::abs(exponent) < 10 ? "0" : "") + std::to_string(std::abs(exponent));
    const std::string scientific =
        std::string(1, digits[0]) + (count > 1 ? "." + std::string(digits + 1, count - 1) : "") + exponentText;
    // A whole number is written in full by the fixed form, every digit its own, even beyond the shortest ones.
    const bool whole = exponent >= count - 1;
    const size_t fixedLength = whole ? exponent + 1 : exponent >= 0 ? count + 1 : 1 + -exponent + count;
    const bool useFixed = form == FIXED_FORM || (form == SHORTER_FORM && fixedLength <= scientific.size());
    std::string text = std::signbit(value) ? "-" : "";
    if (!useFixed)
        text += scientific;
    else if (whole)
        text += fixedText(std::fabs(value), 0);
    else if (exponent >= 0)
        text += std::string(digits, exponent + 1) + "." + std::string(digits + exponent + 1, count - exponent - 1);
    else
        text += "0." + std::string(-exponent - 1, '0') + std::string(digits, count);
    return text;
}

} // namespace

std::optional<FixedDecimal> fixedDecimal(double value, int decimals)
{
    if (decimals < 0 || decimals > MAX_DECIMALS || !(std::fabs(value) < FAST_LIMIT / POWERS_OF_TEN[decimals]))
        return std::nullopt;

    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const uint64_t fraction = bits & ((1ULL << 52) - 1);
    const uint64_t m = biased == 0 ? fraction : fraction | (1ULL << 52);
    const int e = biased == 0 ? -1074 : biased - 1075;

    const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * POWERS_OF_TEN[decimals];
    uint64_t q;
    if (e >= 0) {
        q = static_cast<uint64_t>(scaled << e);
    } else if (-e >= 128) {
        q = 0;   // below 2^-75: rounds to zero at any allowed number of places
    } else {
        const int shift = -e;
        const unsigned __int128 whole = scaled >> shift;
        const unsigned __int128 rest = scaled - (whole << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        q = static_cast<uint64_t>(whole);
        if (rest > half || (rest == half && (q & 1)))
            q++;
    }
    return FixedDecimal{std::signbit(value), q};
}

std::string fixedDecimalText(FixedDecimal number, int decimals)
{
    // The digits from the last, at least decimals + 1 of them, the point before the last `decimals`.
    char text[48];
    char* const end = text + sizeof text;
    char* first = end;
    int written = 0;
    uint64_t q = number.digits;
    do {
        *--first = static_cast<char>('0' + q % 10);
        q /= 10;
        if (++written == decimals)
            *--first = '.';
    } while (q != 0 || written <= decimals);
    if (number.negative)
        *--first = '-';
    return std::string(first, end);
}

std::string fixedText(double value, int decimals)
{
    const std::optional<FixedDecimal> number = fixedDecimal(value, decimals);
    return number ? fixedDecimalText(*number, decimals) : printed(value, decimals);
}

std::string shortestText(double value) { return shortestIn(value, SHORTER_FORM); }

std::string readableText(double value)
{
    const double size = std::fabs(value);
    return shortestIn(value, value == 0 || (size >= 1e-6 && size < 1e15) ? FIXED_FORM : SCIENTIFIC_FORM);
}

std::string significantText(double value, int significant)
{
    const int length = std::snprintf(nullptr, 0, "%.*g", significant, value);
    std::string text(static_cast<size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*g", significant, value);
    return text;
}

} // namespace camdesign
