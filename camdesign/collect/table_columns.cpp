// The cam's table: the analysis' points at the table's angles, the follower at speed and the train's vibration
// there, each asked once.
#include "camdesign/collect/table_columns.h"

#include <cmath>

#include "camdesign/followers/follower.h"

namespace camdesign {

std::vector<double> diskColumns(const CamDesign&, const CamPoint& point, double theta)
{
    return {theta, point.s, point.pressureAngleDeg, point.pitchCurvature, point.contourX, point.contourY};
}

// The pressure angle atan(|s'| / t) at the top, pitch and bottom, from the lift's derivatives the point holds.
std::vector<double> barrelColumns(const CamDesign& cam, const CamPoint& point, double theta)
{
    const auto pressure = [&point](double t) { return barrelPressureAngleDeg(t, point.ds); };
    return {theta,      point.s, point.ds, point.dds, point.ddds, pressure(barrelTop(cam)),
            pressure(barrelPitch(cam)), pressure(barrelBottom(cam))};
}

TableColumns tableColumns(const CamAnalysis& analysis, CamColumns camColumns)
{
    const CamDesign& cam = analysis.design();
    const int perDegree = analysis.perDegree;
    TableColumns table;
    table.kind = cam.kind;
    table.atSpeed = cam.running.has_value();
    table.forces = cam.running && followerOf(cam).inertia(*cam.running) > 0;
    table.vibration = analysis.vibration.has_value();
    for (int j = 0; j < 360 * perDegree; j++) {
        const double theta = tableAngle(j, perDegree);
        const CamPoint point = analysis.turn.at(theta);
        std::vector<double> row = camColumns(cam, point, theta);
        table.camColumns = static_cast<int>(row.size());
        table.finite = table.finite && allFinite(row);
        if (cam.running) {
            const FollowerAtSpeed f = followerAtSpeed(*cam.running, cam, point);
            row.insert(row.end(), {f.velocity, f.acceleration, f.jerk, f.contactForce, f.torque});
            table.finite = table.finite && allFinite({f.velocity, f.acceleration, f.jerk}) &&
                           (!table.forces || allFinite({f.contactForce, f.torque}));
        }
        if (analysis.vibration) {
            const OneMassSample sample = analysis.vibration->steady.at(theta);
            row.insert(row.end(), {sample.position, sample.deflection, sample.contactForce});
            table.finite = table.finite && allFinite({sample.position, sample.deflection, sample.contactForce});
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace camdesign
