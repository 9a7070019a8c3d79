// A barrel cam's development as an SVG 1.1 picture at full size: one user unit a millimetre, u to the right and z
// upwards (the drawing flipped once by its group's transform), a margin round the barrel's ends.
#include <algorithm>
#include <cmath>
#include <string>

#include "camdesign/text/number_text.h"
#include "camprofile/writers/development_drawing.h"
#include "camprofile/writers/profile_marks.h"

namespace camprofile {

using namespace camdesign;

namespace {

const double MARGIN_MM = 5;

// An open chain of arcs as path data: the closed path's own, its closing Z left off.
std::string openPathData(const std::vector<DrawnArc>& arcs, int decimals)
{
    const std::string closed = svgArcPathData(arcs, decimals);
    return closed.substr(0, closed.size() - 2);
}

} // namespace

void developmentReach(const BarrelDevelopment& development, double& uMin, double& uMax)
{
    uMin = 0, uMax = 2 * PI * development.top.distance;
    for (const DevelopmentSection* section : {&development.top, &development.bottom})
        for (const std::vector<DrawnArc>* arcs : {&section->lowerWall, &section->upperWall, &section->pitch})
            for (const DrawnArc& arc : *arcs) {
                const double bow = std::hypot(arc.x1 - arc.x0, arc.y1 - arc.y0) / 4;
                uMin = std::min({uMin, arc.x0 - bow, arc.x1 - bow});
                uMax = std::max({uMax, arc.x0 + bow, arc.x1 + bow});
            }
}

void writeSvgDevelopment(std::ostream& out, const BarrelDevelopment& development, int decimals)
{
    const auto mm = [decimals](double value) { return fixedText(value, decimals); };
    double uMin, uMax;
    developmentReach(development, uMin, uMax);
    const double xMin = uMin - MARGIN_MM, xMax = uMax + MARGIN_MM;
    const double yMin = development.zFrom - MARGIN_MM, yMax = development.zTo + MARGIN_MM;
    const std::string width = mm(xMax - xMin), height = mm(yMax - yMin);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << width << "mm\" height=\"" << height
        << "mm\" viewBox=\"" << mm(xMin) << ' ' << mm(-yMax) << ' ' << width << ' ' << height << "\">\n"
        << "<g transform=\"scale(1,-1)\" fill=\"none\" stroke-linejoin=\"round\">\n";
    // The barrel's ends, across the top's development.
    for (double z : {development.zFrom, development.zTo})
        out << "<line stroke=\"#000000\" stroke-width=\"0.2\" x1=\"0\" y1=\"" << mm(z) << "\" x2=\""
            << mm(2 * PI * development.top.distance) << "\" y2=\"" << mm(z) << "\"/>\n";
    for (const DevelopmentSection* section : {&development.top, &development.bottom}) {
        const bool top = section == &development.top;
        const char* colour = top ? "#ff0000" : "#0000ff";
        for (const std::vector<DrawnArc>* wall : {&section->lowerWall, &section->upperWall})
            out << "<path class=\"" << (top ? "walls-top" : "walls-bottom") << "\" stroke=\"" << colour
                << "\" stroke-width=\"0.3\" d=\"" << openPathData(*wall, decimals) << "\"/>\n";
        out << "<path class=\"pitch\" stroke=\"#808080\" stroke-width=\"0.2\" stroke-dasharray=\"2,1\" d=\""
            << openPathData(section->pitch, decimals) << "\"/>\n";
    }
    out << "</g>\n</svg>\n";
}

} // namespace camprofile
