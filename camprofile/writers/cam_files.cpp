// The cam's CSV table and its profile drawing at the table's angles, the analysis' points.
#include "camprofile/writers/cam_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "camprofile/report/dynamics_report.h"
#include "camdesign/text/number_text.h"

namespace {

bool inside(const AngleStretch& stretch, double theta)
{
    return stretch.fromDeg <= stretch.toDeg ? theta >= stretch.fromDeg && theta <= stretch.toDeg
                                            : theta >= stretch.fromDeg || theta <= stretch.toDeg;
}

} // namespace

std::optional<std::string> camTableCsv(const CamAnalysis& analysis)
{
    const CamDesign& cam = analysis.design();
    const int perDegree = analysis.perDegree;
    std::string csv = "theta_deg,s,pressure_angle_deg,pitch_curvature,x,y" +
                      (cam.running ? dynamicsCsvHeader(cam.follower) : "") +
                      (analysis.vibration ? VIBRATION_CSV_HEADER : "") + "\n";
    for (int j = 0; j < 360 * perDegree; j++) {
        const double theta = tableAngle(j, perDegree);
        const CamPoint point = analysis.turn.at(theta);
        const std::vector<double> row = {theta, point.s, point.pressureAngleDeg, point.pitchCurvature, point.contourX,
                                         point.contourY};
        if (!allFinite(row))
            return std::nullopt;
        for (int k = 0; k < 6; k++)
            csv += shortestText(row[k]) + (k < 5 ? "," : "");
        const std::optional<std::string> dynamics = cam.running ? dynamicsCsvColumns(*cam.running, cam.follower, point) : "";
        if (!dynamics)
            return std::nullopt;
        const std::optional<std::string> vibration =
            analysis.vibration ? vibrationCsvColumns(*analysis.vibration, theta) : "";
        if (!vibration)
            return std::nullopt;
        csv += *dynamics + *vibration + '\n';
    }
    return csv;
}

std::optional<ProfileDrawing> camProfileDrawing(const CamAnalysis& analysis)
{
    const CamDesign& cam = analysis.design();
    const CamCheck& check = analysis.check;
    const int perDegree = analysis.perDegree;
    ProfileDrawing drawing;
    drawing.baseRadius = cam.baseRadius;
    std::vector<CamPoint> turn;
    for (int j = 0; j < 360 * perDegree; j++)
        turn.push_back(analysis.turn.at(tableAngle(j, perDegree)));
    drawing.overlay = profileOverlay(cam, turn, contactReach(check));
    const CamPoint zero = analysis.turn.at(0);
    drawing.zeroX = zero.contourX, drawing.zeroY = zero.contourY;
    drawing.clockwise = cam.turn == CLOCKWISE;
    std::vector<AngleStretch> crossings = check.undercut;
    crossings.insert(crossings.end(), check.cusps.begin(), check.cusps.end());
    for (int j = 0; j < 360 * perDegree; j++) {
        const double theta = tableAngle(j, perDegree);
        const CamPoint& point = turn[static_cast<size_t>(j)];
        if (!allFinite({point.contourX, point.contourY}))
            return std::nullopt;
        drawing.x.push_back(point.contourX);
        drawing.y.push_back(point.contourY);
        drawing.crossing.push_back(
            std::any_of(crossings.begin(), crossings.end(), [&](const AngleStretch& s) { return inside(s, theta); }));
    }
    return drawing;
}

std::string profileFileText(ProfileFormat format, const ProfileDrawing& drawing)
{
    std::ostringstream text;
    if (format == DXF_PROFILE)
        writeDxfProfile(text, drawing);
    else
        writeSvgProfile(text, drawing);
    return text.str();
}
