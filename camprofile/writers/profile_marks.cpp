// The follower at theta = 0 drawn over the profile with the pitch curve, and the marks every drawing of the cam
// carries: a tick at theta = 0 and an arrow for the turning sense. Sizes scale with the base radius so that the
// picture reads the same for any cam. Millimetres, cam centre at the origin, y upwards, the cam at rest.
#include "camprofile/writers/profile_marks.h"

#include <algorithm>
#include <cmath>

#include "camdesign/design/vocabulary.h"
#include "camdesign/text/number_text.h"
#include "camprofile/writers/svg_chart.h"
#include "camprofile/writers/profile_drawing.h"

namespace camprofile {

using namespace camdesign;

namespace {

const char* const FOLLOWER_STYLE = "stroke=\"#006400\" stroke-width=\"0.4\" fill=\"none\"";

// The follower's drawing is a sketch: a micrometre is far below what it shows.
constexpr int SKETCH_DECIMALS = 6;

std::string mm(double value, int decimals = SKETCH_DECIMALS) { return fixedText(value, decimals); }

std::string line(double x1, double y1, double x2, double y2, const char* style)
{
    return svgLine(x1, y1, x2, y2, style, SKETCH_DECIMALS);
}

std::string circle(double x, double y, double r, const char* style)
{
    return svgElement("circle", {{"cx", x}, {"cy", y}, {"r", r}}, style, SKETCH_DECIMALS);
}

// One stroke of the follower's outline as an SVG element: a knife's tip as a closed path.
std::string followerPartSvg(const OutlinePart& part)
{
    const std::vector<double>& p = part.xy;
    switch (part.kind) {
    case OutlinePart::POLYGON: {
        std::string d = "M " + mm(p[0]) + " " + mm(p[1]);
        for (size_t i = 2; i + 1 < p.size(); i += 2)
            d += " L " + mm(p[i]) + " " + mm(p[i + 1]);
        return "<path d=\"" + d + " Z\" " + FOLLOWER_STYLE + "/>\n";
    }
    case OutlinePart::LINE:
        return line(p[0], p[1], p[2], p[3], FOLLOWER_STYLE);
    case OutlinePart::CIRCLE:
        return circle(p[0], p[1], part.radius, FOLLOWER_STYLE);
    }
    return "";
}

void cover(ProfileOverlay& overlay, double x, double y, double r = 0)
{
    overlay.xMin = std::min(overlay.xMin, x - r), overlay.xMax = std::max(overlay.xMax, x + r);
    overlay.yMin = std::min(overlay.yMin, y - r), overlay.yMax = std::max(overlay.yMax, y + r);
}

} // namespace

ProfileOverlay profileOverlay(const std::optional<FollowerOutline>& follower, double baseRadius)
{
    ProfileOverlay overlay;
    if (!follower)
        return overlay;
    cover(overlay, 0, 0, baseRadius);
    for (const OutlinePart& part : follower->parts)
        overlay.follower += followerPartSvg(part);
    if (!follower->parts.empty())
        cover(overlay, follower->xMin, follower->yMin), cover(overlay, follower->xMax, follower->yMax);
    return overlay;
}

std::string svgArcPathData(const std::vector<DrawnArc>& arcs, int decimals)
{
    // A counter-clockwise arc turns the positive way in the path's own coordinates: sweep flag 1.
    std::string d = "M " + mm(arcs.front().x0, decimals) + ' ' + mm(arcs.front().y0, decimals);
    for (const DrawnArc& arc : arcs) {
        const std::string end = mm(arc.x1, decimals) + ' ' + mm(arc.y1, decimals);
        const double radius = arc.radius;
        if (std::isfinite(radius))
            d += " A " + mm(radius, decimals) + ' ' + mm(radius, decimals) + " 0 0 " + (arc.sweep > 0 ? '1' : '0') +
                 ' ' + end;
        else
            d += " L " + end;
    }
    return d + " Z";
}

std::string profileOverlaySvg(const ProfileOutline& outline, const ProfileOverlay& overlay, int decimals)
{
    std::string svg;
    if (!outline.pitchArcs.empty()) {
        svg += "<path id=\"pitch-curve\" stroke=\"#808080\" stroke-width=\"0.2\" stroke-dasharray=\"2,1\" d=\"" +
               svgArcPathData(outline.pitchArcs, decimals) + "\"/>\n";
    } else if (!outline.pitchX.empty()) {
        svg += "<polygon id=\"pitch-curve\" stroke=\"#808080\" stroke-width=\"0.2\" stroke-dasharray=\"2,1\" points=\"";
        for (size_t i = 0; i < outline.pitchX.size(); i++)
            svg += (i ? " " : "") + mm(outline.pitchX[i], decimals) + ',' + mm(outline.pitchY[i], decimals);
        svg += "\"/>\n";
    }
    return svg + "<g id=\"follower\">\n" + overlay.follower + "</g>\n";
}

ProfileMarks profileMarks(const ProfileDrawing& drawing)
{
    ProfileMarks marks;
    const double r0 = drawing.baseRadius, reach = std::hypot(drawing.zeroX, drawing.zeroY);
    const double inward = reach > 0 ? 1 - r0 / 10 / reach : 1;
    marks.zeroFrom[0] = drawing.zeroX, marks.zeroFrom[1] = drawing.zeroY;
    marks.zeroTo[0] = inward * drawing.zeroX, marks.zeroTo[1] = inward * drawing.zeroY;
    marks.senseRadius = r0 / 2, marks.senseFromDeg = 60, marks.senseToDeg = 120;
    // The head points the way the cam turns, its two strokes 25° either side of the arc's tangent.
    const double tipDeg = drawing.clockwise ? 60 : 120, tip = tipDeg * M_PI / 180, head = r0 / 15;
    const double direction = tip + (drawing.clockwise ? -M_PI / 2 : M_PI / 2);
    marks.arrowTip[0] = marks.senseRadius * std::cos(tip), marks.arrowTip[1] = marks.senseRadius * std::sin(tip);
    for (int side = 0; side < 2; side++) {
        const double back = direction + M_PI + (side ? 1 : -1) * 25 * M_PI / 180;
        marks.arrowEnds[side][0] = marks.arrowTip[0] + head * std::cos(back);
        marks.arrowEnds[side][1] = marks.arrowTip[1] + head * std::sin(back);
    }
    return marks;
}

std::string profileMarksText(const ProfileDrawing& drawing)
{
    const double r0 = drawing.baseRadius, reach = std::hypot(drawing.zeroX, drawing.zeroY), size = 0.08 * r0;
    // Inside the cam beside the tick's inner end, clear of the follower outside and of the arrow further in.
    const double in = reach > 0 ? (reach - 0.25 * r0) / reach : 1;
    const std::string font = "font-family=\"sans-serif\" font-size=\"" + mm(size) + "\"";
    // Text stands outside the flipped group: its y is the model's -y. The sense is named under the arrow.
    return svgElement("text", {{"x", in * drawing.zeroX + 0.5 * size}, {"y", -in * drawing.zeroY}}, font,
                      SKETCH_DECIMALS, "θ = 0") +
           "<text x=\"0\" y=\"" + mm(-0.3 * r0) + "\" text-anchor=\"middle\" " + font + ">" +
           drawing.words->turns + drawing.words->turnTitles[drawing.clockwise ? CLOCKWISE : COUNTER_CLOCKWISE] +
           "</text>\n";
}

} // namespace camprofile
