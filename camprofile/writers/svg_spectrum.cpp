// SVG writer of the residual-vibration spectrum: one chart, a legend above it.
// Page coordinates are SVG user units (pixels), y downwards.
#include "camprofile/writers/svg_spectrum.h"

#include <algorithm>
#include <cmath>

#include "camdesign/text/number_text.h"
#include "camprofile/writers/svg_chart.h"
#include "camprofile/writers/svg_plot.h"
#include "camdesign/motion/segment_law.h"

namespace camprofile {

using namespace camdesign;

namespace {

constexpr double PAGE_WIDTH = 960;
constexpr double PAGE_HEIGHT = 600;
// The chart's plot area: room for the title and legend above, the scale labels left and below.
constexpr double LEFT = 90, TOP = 110, WIDTH = 840, HEIGHT = 430;
// Aimed-at number of grid intervals on the ratio axis.
constexpr double RATIO_INTERVALS = 10;

const char* const LAW_COLOURS[MAX_PLOTTED_LAWS] = {"red", "blue", "green"};

struct SpectrumArea {
    Scale ratios;
    double lowDecade, highDecade;  // log10 of the amplitude axis's ends

    double x(double r) const { return LEFT + (r - ratios.low) / (ratios.high - ratios.low) * WIDTH; }
    double y(double amplitude) const
    {
        const double decade = std::log10(std::max(amplitude, SPECTRUM_FLOOR));
        return TOP + HEIGHT - (decade - lowDecade) / (highDecade - lowDecade) * HEIGHT;
    }
};

std::string gridAndScales(const SpectrumArea& area, const PictureWords& words)
{
    std::string svg;
    const char* grid = "stroke=\"#d0d0d0\" stroke-width=\"1\"";
    const long first = std::lround(area.ratios.low / area.ratios.step);
    const long last = std::lround(area.ratios.high / area.ratios.step);
    for (long k = first; k <= last; k++) {
        const double r = static_cast<double>(k) * area.ratios.step;
        svg += svgLine(area.x(r), TOP, area.x(r), TOP + HEIGHT, grid);
        svg += svgText(area.x(r), TOP + HEIGHT + 18, significantText(r, 6), "middle");
    }
    // A line at every decade, labelled; fainter lines at 2 to 9 times it.
    for (int decade = static_cast<int>(area.lowDecade); decade <= static_cast<int>(area.highDecade); decade++) {
        const double amplitude = std::pow(10.0, decade);
        svg += svgLine(LEFT, area.y(amplitude), LEFT + WIDTH, area.y(amplitude), "stroke=\"#a0a0a0\" stroke-width=\"1\"");
        svg += svgText(LEFT - 6, area.y(amplitude) + 4, significantText(amplitude, 6), "end");
        if (decade < static_cast<int>(area.highDecade))
            for (int m = 2; m <= 9; m++)
                svg += svgLine(LEFT, area.y(m * amplitude), LEFT + WIDTH, area.y(m * amplitude),
                               "stroke=\"#e8e8e8\" stroke-width=\"1\"");
    }
    const char* axis = "stroke=\"black\" stroke-width=\"1.5\"";
    svg += svgLine(LEFT, TOP + HEIGHT, LEFT + WIDTH, TOP + HEIGHT, axis);
    svg += svgLine(LEFT, TOP, LEFT, TOP + HEIGHT, axis);
    svg += svgText(LEFT + WIDTH, TOP + HEIGHT + 40, words.ratioAxis, "end");
    svg += svgElement("text", {{"x", 22}, {"y", TOP + HEIGHT / 2}},
                      "text-anchor=\"middle\" transform=\"rotate(-90 22 " + fixedText(TOP + HEIGHT / 2, 2) + ")\"",
                      2, words.amplitudeAxis);
    return svg;
}

std::string curve(const SpectrumArea& area, const std::vector<double>& ratios, const SpectrumCurve& law,
                  const char* colour)
{
    std::vector<double> x, y;
    for (size_t i = 0; i < ratios.size(); i++) {
        x.push_back(area.x(ratios[i]));
        y.push_back(area.y(law.amplitudes[i]));
    }
    return "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"2\" points=\"" +
           svgPolylinePoints(x, y) + "\"/>\n";
}

std::string header(const std::vector<SpectrumCurve>& curves, double zeta, const PictureWords& words)
{
    std::string svg = svgText(20, 28, std::string("<tspan font-size=\"17\" font-weight=\"bold\">") + words.spectrumHeading +
                                          significantText(zeta, 6) + "</tspan>");
    for (size_t i = 0; i < curves.size(); i++) {
        const double y = 52 + 18 * i;
        svg += svgLine(24, y - 4, 54, y - 4, "stroke=\"" + std::string(LAW_COLOURS[i]) + "\" stroke-width=\"3\"");
        svg += svgText(62, y, std::string(words.colourNames[i]) + words.legendSeparator + pictureLawTitle(words, curves[i].law));
    }
    svg += svgText(520, 52, words.floorNote[0] + significantText(SPECTRUM_FLOOR, 6) + words.floorNote[1]);
    return svg;
}

}  // namespace

std::string spectrumSvg(const std::vector<double>& ratios, const std::vector<SpectrumCurve>& curves, double zeta,
                        const PictureWords& words)
{
    double largest = SPECTRUM_FLOOR;
    for (const SpectrumCurve& law : curves)
        for (double amplitude : law.amplitudes)
            largest = std::max(largest, amplitude);
    const double lowDecade = std::log10(SPECTRUM_FLOOR);
    const SpectrumArea area = {roundScale(ratios.front(), ratios.back(), RATIO_INTERVALS), lowDecade,
                               std::max(lowDecade + 1, std::ceil(std::log10(largest) - 1e-12))};
    std::string title;
    for (const SpectrumCurve& law : curves)
        title += (title.empty() ? "" : words.listSeparator) + pictureLawName(words, law.law);
    std::string svg = svgPageStart(PAGE_WIDTH, PAGE_HEIGHT, words.spectrumPageTitle + title);
    svg += header(curves, zeta, words);
    svg += gridAndScales(area, words);
    for (size_t i = 0; i < curves.size(); i++)
        svg += curve(area, ratios, curves[i], LAW_COLOURS[i]);
    return svg + "</svg>\n";
}

} // namespace camprofile
