// SVG building blocks shared by the laws' plot and the cam's turn plot.
#include "camprofile/writers/svg_chart.h"

#include <algorithm>
#include <cmath>

#include "camdesign/text/number_text.h"

namespace camprofile {

using namespace camdesign;

// Builds SVG text pieces: roundScale picks a chart's bounds, svgElement is the one formatter that
// svgText and svgLine call, svgPolylinePoints thins a polyline on its printed tenths, and
// svgPageStart opens a page with its escaped title. No state is shared; each function returns a
// string for the caller to concatenate.
Scale roundScale(double low, double high, double intervals)
{
    // Widening to take in 0 keeps the axis on the scale; a span under 1e-12, such as all zeros,
    // becomes -1..1 so that log10 below never sees zero.
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    if (high - low < 1e-12) {
        low = -1;
        high = 1;
    }
    // For 0..37 in 5 intervals, rough is 7.4 and power 1; no factor of 1, 2 or 5 reaches 7.4, so
    // step stays 10 and the scale is 0..40. For 0..8, rough 1.6 picks factor 2, giving 0..8 in
    // steps of 2.
    const double rough = (high - low) / intervals;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * power;
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

std::string svgElement(const char* name, std::initializer_list<SvgNumber> numbers, const std::string& rest,
                       int decimals, const std::optional<std::string>& content)
{
    std::string element = std::string("<") + name;
    for (const SvgNumber& number : numbers)
        element += std::string(" ") + number.name + "=\"" + fixedText(number.value, decimals) + "\"";
    if (!rest.empty())
        element += " " + rest;
    return element + (content ? ">" + *content + "</" + name + ">\n" : "/>\n");
}

std::string svgText(double x, double y, const std::string& content, const char* anchor)
{
    return svgElement("text", {{"x", x}, {"y", y}}, std::string("text-anchor=\"") + anchor + "\"", 2, content);
}

namespace {

long long signedTenths(const FixedDecimal& number)
{
    // Turns the unsigned digit count and sign into one signed number of tenths, so -0.3 and 0.2
    // compare in order.
    const long long digits = static_cast<long long>(number.digits);
    return number.negative ? -digits : digits;
}

} // namespace

std::string svgPolylinePoints(const std::vector<double>& x, const std::vector<double>& y)
{
    // Each point as written, in whole tenths, so that "on the segment" is decided on what a reader sees.
    struct Written {
        std::optional<FixedDecimal> x, y;   // empty for a number printf writes otherwise (never left out)
        double xValue, yValue;
        long long xTenths() const { return signedTenths(*x); }
        long long yTenths() const { return signedTenths(*y); }
        bool exact() const { return x && y; }
    };
    const auto between = [](long long a, long long b, long long c) {
        return std::min(a, c) <= b && b <= std::max(a, c);
    };
    std::vector<Written> kept;
    // Stops at the shorter of the two vectors.
    for (size_t i = 0; i < x.size() && i < y.size(); i++) {
        Written next{fixedDecimal(x[i], 1), fixedDecimal(y[i], 1), x[i], y[i]};
        // b is dropped when the cross product of b - a and next - a is zero in tenths and b lies
        // between a and next on both axes: (0,0), (1,1), (2,2) give 1·2 = 2·1, so the middle point
        // goes. A run of collinear points thus collapses to its two ends, and a point without a
        // FixedDecimal is never dropped.
        if (kept.size() >= 2) {
            const Written &a = kept[kept.size() - 2], &b = kept.back();
            if (a.exact() && b.exact() && next.exact() &&
                (b.xTenths() - a.xTenths()) * (next.yTenths() - a.yTenths()) ==
                    (next.xTenths() - a.xTenths()) * (b.yTenths() - a.yTenths()) &&
                between(a.xTenths(), b.xTenths(), next.xTenths()) && between(a.yTenths(), b.yTenths(), next.yTenths()))
                kept.pop_back();
        }
        kept.push_back(next);
    }
    std::string points;
    for (const Written& p : kept) {
        points += p.x ? fixedDecimalText(*p.x, 1) : fixedText(p.xValue, 1);
        points += ',';
        points += p.y ? fixedDecimalText(*p.y, 1) : fixedText(p.yValue, 1);
        points += ' ';
    }
    return points;
}

std::string svgLine(double x1, double y1, double x2, double y2, const std::string& style, int decimals)
{
    return svgElement("line", {{"x1", x1}, {"y1", y1}, {"x2", x2}, {"y2", y2}}, style, decimals);
}

std::string svgPageStart(double width, double height, const std::string& title)
{
    // The same six-digit strings serve width, height and viewBox, so one user unit is one unit of
    // the page's size.
    const std::string w = significantText(width, 6), h = significantText(height, 6);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w + "\" height=\"" + h +
           "\" viewBox=\"0 0 " + w + " " + h + "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"12\">\n"
           "<title>" + svgEscaped(title) + "</title>\n"
           "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"white\"/>\n";
}

std::string svgEscaped(const std::string& text)
{
    std::string escaped;
    for (char c : text)
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    return escaped;
}

} // namespace camprofile
