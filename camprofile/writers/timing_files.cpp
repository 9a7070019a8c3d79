// The timing diagram and table of a machine, formatted from the collected values. Page coordinates in SVG user
// units, y downwards; the machine angle runs left to right.
#include "camprofile/writers/timing_files.h"

#include <algorithm>
#include <cmath>

#include "camdesign/machine/machine_words.h"
#include "camdesign/text/number_text.h"
#include "camprofile/writers/svg_chart.h"

namespace camprofile {

using namespace camdesign;

namespace {

// The page: bands of BAND_HEIGHT with BAND_GAP between them, under the title, over the angle axis.
constexpr double PAGE_WIDTH = 1000;
constexpr double LEFT = 150, RIGHT = 30, TOP = 50, BOTTOM = 50;
constexpr double BAND_HEIGHT = 80, BAND_GAP = 22;
constexpr double PLOT_WIDTH = PAGE_WIDTH - LEFT - RIGHT;
// A segment narrower than this many units has no room for its kind's word.
constexpr double WORD_ROOM = 36;

double xOf(double theta) { return LEFT + PLOT_WIDTH * theta / 360; }
double bandTop(size_t band) { return TOP + band * (BAND_HEIGHT + BAND_GAP); }

const char* const RULE_BROKEN_FILL = "fill=\"#e53935\" fill-opacity=\"0.28\"";
const char* const DWELL_FILL = "fill=\"#eeeeee\"";
const char* const FRAME = "fill=\"none\" stroke=\"#9e9e9e\" stroke-width=\"0.8\"";

std::string rect(double x, double y, double width, double height, const char* style)
{
    return svgElement("rect", {{"x", x}, {"y", y}, {"width", width}, {"height", height}}, style);
}

// One follower's band: dwells shaded, kinds named, the lift drawn to the band's own scale, its phase's zero.
std::string followerBand(const TimingDiagram& diagram, size_t index, PictureLanguage language)
{
    const TimingBand& band = diagram.bands[index];
    const double top = bandTop(index), bottom = top + BAND_HEIGHT;
    const double highest = band.highest > 0 ? band.highest : 1;
    const PictureWords& words = pictureWords(language);
    std::string svg;
    for (const TimingSegment& segment : band.segments) {
        const double from = xOf(segment.fromDeg), to = xOf(segment.toDeg);
        if (segment.kind == DWELL_SEGMENT)
            svg += rect(from, top, to - from, BAND_HEIGHT, DWELL_FILL);
        if (to - from >= WORD_ROOM)
            svg += svgElement("text", {{"x", (from + to) / 2}, {"y", top + 11}},
                              "text-anchor=\"middle\" font-size=\"10\" fill=\"#616161\"",
                              2, svgEscaped(words.segmentWords[segment.kind]));
    }
    std::vector<double> x, y;
    for (size_t i = 0; i < diagram.angles.size(); i++) {
        x.push_back(xOf(diagram.angles[i]));
        y.push_back(bottom - (BAND_HEIGHT - 16) * band.lift[i] / highest);
    }
    svg += "<polyline fill=\"none\" stroke=\"#1565c0\" stroke-width=\"1.5\" points=\"" + svgPolylinePoints(x, y) +
           "\"/>\n";
    svg += rect(LEFT, top, PLOT_WIDTH, BAND_HEIGHT, FRAME);
    // The phase's zero: where the cam's own angle 0 stands on the machine angle.
    const double phase = xOf(band.phaseDeg);
    svg += svgLine(phase, top, phase, bottom, "stroke=\"#2e7d32\" stroke-width=\"1.2\" stroke-dasharray=\"4,3\"");
    svg += svgElement("text", {{"x", phase + 3}, {"y", bottom - 3}}, "font-size=\"9\" fill=\"#2e7d32\"", 2,
                      svgEscaped(machineWord(MachineWord::PHASE_MARK, language, {fixedText(band.phaseDeg, 1)})));
    svg += svgElement("text", {{"x", LEFT - 8}, {"y", top + BAND_HEIGHT / 2 - 4}},
                      "text-anchor=\"end\" font-weight=\"bold\"", 2, svgEscaped(band.name));
    const std::string unit = machineWord(band.swings ? MachineWord::SWING_AXIS : MachineWord::LIFT_AXIS, language);
    svg += svgElement("text", {{"x", LEFT - 8}, {"y", top + BAND_HEIGHT / 2 + 12}},
                      "text-anchor=\"end\" font-size=\"10\" fill=\"#616161\"", 2,
                      svgEscaped(unit + " 0 … " + significantText(band.highest, 4)));
    return svg;
}

// The shaft's torque in the last band, with its zero line and its scale's ends.
std::string torqueBand(const TimingDiagram& diagram, size_t index, PictureLanguage language)
{
    const double top = bandTop(index), bottom = top + BAND_HEIGHT;
    const auto [lowest, highest] = std::minmax_element(diagram.torqueNm.begin(), diagram.torqueNm.end());
    const Scale scale = roundScale(*lowest, *highest, 4);
    const auto yOf = [&](double torque) { return bottom - BAND_HEIGHT * (torque - scale.low) / (scale.high - scale.low); };
    std::vector<double> x, y;
    for (size_t i = 0; i < diagram.angles.size(); i++) {
        x.push_back(xOf(diagram.angles[i]));
        y.push_back(yOf(diagram.torqueNm[i]));
    }
    std::string svg = svgLine(LEFT, yOf(0), LEFT + PLOT_WIDTH, yOf(0), "stroke=\"#9e9e9e\" stroke-width=\"0.8\"");
    svg += "<polyline fill=\"none\" stroke=\"#6a1b9a\" stroke-width=\"1.5\" points=\"" + svgPolylinePoints(x, y) +
           "\"/>\n";
    svg += rect(LEFT, top, PLOT_WIDTH, BAND_HEIGHT, FRAME);
    svg += svgElement("text", {{"x", LEFT - 8}, {"y", top + BAND_HEIGHT / 2 - 4}},
                      "text-anchor=\"end\" font-weight=\"bold\"", 2,
                      svgEscaped(machineWord(MachineWord::TORQUE_AXIS, language)));
    svg += svgElement("text", {{"x", LEFT - 8}, {"y", top + BAND_HEIGHT / 2 + 12}},
                      "text-anchor=\"end\" font-size=\"10\" fill=\"#616161\"", 2,
                      svgEscaped(significantText(scale.low, 4) + " … " + significantText(scale.high, 4)));
    return svg;
}

// The machine angle's axis under the bands, its grid lines through them every 30 degrees.
std::string angleAxis(double bottom, PictureLanguage language)
{
    std::string svg;
    for (int theta = 0; theta <= 360; theta += 30) {
        svg += svgLine(xOf(theta), TOP, xOf(theta), bottom, "stroke=\"#bdbdbd\" stroke-width=\"0.5\"");
        svg += svgText(xOf(theta), bottom + 14, std::to_string(theta), "middle");
    }
    return svg + svgText(LEFT + PLOT_WIDTH / 2, bottom + 34,
                         svgEscaped(machineWord(MachineWord::MACHINE_ANGLE, language)), "middle");
}

// A CSV field: quoted, its quotes doubled, where it holds a comma, a quote or a line break.
std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

} // namespace

std::string timingSvg(const TimingDiagram& diagram, PictureLanguage language)
{
    const size_t bands = diagram.bands.size() + (diagram.torque ? 1 : 0);
    const double plotBottom = bandTop(bands) - BAND_GAP;
    const std::string title = machineWord(MachineWord::TIMING_TITLE, language, {diagram.name});
    std::string svg = svgPageStart(PAGE_WIDTH, plotBottom + BOTTOM, title);
    svg += svgElement("text", {{"x", LEFT}, {"y", 28}}, "font-size=\"16\" font-weight=\"bold\"", 2,
                      svgEscaped(title));
    for (size_t k = 0; k < diagram.bands.size(); k++)
        svg += followerBand(diagram, k, language);
    if (diagram.torque)
        svg += torqueBand(diagram, diagram.bands.size(), language);
    svg += angleAxis(plotBottom, language);
    // The rules' violations over everything else, across the bands of both cams.
    for (const TimingViolation& broken : diagram.violations)
        for (int band : {broken.bandA, broken.bandB})
            svg += rect(xOf(broken.fromDeg), bandTop(static_cast<size_t>(band)),
                        xOf(broken.toDeg) - xOf(broken.fromDeg), BAND_HEIGHT, RULE_BROKEN_FILL);
    if (!diagram.violations.empty()) {
        svg += rect(PAGE_WIDTH - RIGHT - 120, 16, 14, 14, RULE_BROKEN_FILL);
        svg += svgText(PAGE_WIDTH - RIGHT - 100, 27, svgEscaped(machineWord(MachineWord::RULE_BROKEN_KEY, language)));
    }
    return svg + "</svg>\n";
}

std::string timingCsv(const TimingTable& table)
{
    std::string csv = "theta_deg";
    for (const std::string& name : table.names)
        csv += "," + csvField(name);
    csv += table.torque ? ",torque_Nm\n" : "\n";
    for (const std::vector<double>& row : table.rows) {
        for (size_t k = 0; k < row.size(); k++)
            csv += (k ? "," : "") + shortestText(row[k]);
        csv += '\n';
    }
    return csv;
}

} // namespace camprofile
