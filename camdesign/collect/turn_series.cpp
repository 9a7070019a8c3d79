// The turn plot's series: the analysis' points on the plot's own grid, the follower at speed and the train's
// vibration there, each asked once.
#include "camdesign/collect/turn_series.h"

#include <algorithm>
#include <cmath>

#include "camdesign/sampling/turn_scan.h"

namespace camdesign {

namespace {

// Enough for a smooth curve on a page 790 pixels wide (0.55 pixel a sample).
constexpr int PLOT_PER_DEGREE = 4;
// The contour radius chart shows -CLIP..CLIP of this many times the cam's largest radius.
constexpr double RADIUS_CLIP_FACTOR = 1.5;
// Just past a break: the later segment's values.
constexpr double PAST_BREAK_DEG = 1e-9;
// A barrel's radius chart shows 0..CLIP of this many times the barrel's radius: its dwells are straight.
constexpr double BARREL_RADIUS_CLIP_FACTOR = 1.5;

std::vector<SeriesSegment> seriesSegments(const MotionProgram& program)
{
    std::vector<SeriesSegment> segments;
    const int count = static_cast<int>(program.segments.size());
    for (int i = 0; i < count; i++)
        segments.push_back({segmentStartDeg(program, i), segmentEndDeg(program, i), i,
                            program.segments[i].kind == POLY_SEGMENT ? programPoly(program, i).degree() : 0});
    if (programHasRest(program))
        segments.push_back({segmentStartDeg(program, count), 360, count, 0});
    return segments;
}

std::vector<AccelerationJump> accelerationJumps(const CamAnalysis& analysis)
{
    std::vector<AccelerationJump> jumps;
    for (double angle : analysis.check.infiniteJerkAngles) {
        const double before = analysis.turn.at(angle == 0 ? 360 : angle).dds;
        jumps.push_back({angle, analysis.turn.at(angle + PAST_BREAK_DEG).dds > before});
    }
    return jumps;
}

} // namespace

TurnSeries turnSeries(const CamAnalysis& analysis)
{
    const CamDesign& cam = analysis.design();
    const std::optional<CamRunning>& running = cam.running;
    const std::optional<CamVibration>& vibration = analysis.vibration;
    TurnSeries series;
    series.angles = turnGrid(cam.program, PLOT_PER_DEGREE, PAST_BREAKS);
    series.segments = seriesSegments(cam.program);
    series.atSpeed = running.has_value();
    series.forces = analysis.dynamics && analysis.dynamics->forces;
    series.vibration = vibration.has_value();
    series.accelerationJumps = accelerationJumps(analysis);
    series.concave = analysis.check.concave;
    series.undercut = analysis.check.undercut;
    series.cusps = analysis.check.cusps;
    if (series.forces)
        series.forceJumps = analysis.dynamics->forces->jumpStretches;
    if (vibration)
        series.vibrationJumps = vibration->jumpStretches;

    double largestRadius = cam.baseRadius;
    for (double theta : series.angles) {
        const CamPoint p = analysis.turn.at(theta);
        largestRadius = std::max(largestRadius, std::hypot(p.contourX, p.contourY));
        series.lift.push_back(p.s);
        series.pressure.push_back(p.pressureAngleDeg);
        // A straight stretch of contour has an infinite radius: drawn at the clip's edge.
        series.radius.push_back(std::isfinite(p.contourRadius) ? p.contourRadius : HUGE_VAL);
        if (!running) {
            series.first.push_back(p.ds);
            series.second.push_back(p.dds);
            series.third.push_back(p.ddds);
            continue;
        }
        const FollowerAtSpeed f = followerAtSpeed(*running, cam, p);
        series.first.push_back(f.velocity);
        series.second.push_back(f.acceleration);
        series.third.push_back(f.jerk);
        series.force.push_back(f.contactForce);
        series.torque.push_back(f.torque);
        if (vibration) {
            const OneMassSample mass = vibration->steady.at(theta);
            series.massLift.push_back(mass.position);
            series.massForce.push_back(lineNormalForce(mass.contactForce, p.pressureAngleDeg));
        }
    }
    series.radiusClip = RADIUS_CLIP_FACTOR * largestRadius;
    for (double& value : series.radius)
        value = std::clamp(value, -series.radiusClip, series.radiusClip);
    for (const std::vector<double>* values : {&series.lift, &series.first, &series.second, &series.third,
                                              &series.pressure, &series.radius})
        series.finite = series.finite && allFinite(*values);
    if (series.forces)
        series.finite = series.finite && allFinite(series.force) && allFinite(series.torque);
    return series;
}

TurnSeries barrelTurnSeries(const CamAnalysis& analysis)
{
    const CamDesign& cam = analysis.design();
    TurnSeries series = turnSeries(analysis);
    const BarrelCheck& check = *analysis.check.barrel;
    BarrelSeries barrel{barrelTop(cam), barrelPitch(cam), barrelBottom(cam), check.halfWidth, {}, {}, {}};
    series.radiusClip = BARREL_RADIUS_CLIP_FACTOR * barrel.top;
    // rho(t) = 1 / |kappa(t)|, a straight stretch's at the clip's edge.
    const auto radiusAt = [&series](double t, const CamPoint& p) {
        return std::min(1 / std::fabs(developmentCurvature(t, p.ds, p.dds)), series.radiusClip);
    };
    for (size_t i = 0; i < series.angles.size(); i++) {
        const CamPoint p = analysis.turn.at(series.angles[i]);
        // The point's own pressure angle is the bottom's, signed as s' on the cam at rest.
        barrel.topPressure.push_back(std::copysign(barrelPressureAngleDeg(barrel.top, p.ds), p.pressureAngleDeg));
        barrel.pitchPressure.push_back(std::copysign(barrelPressureAngleDeg(barrel.pitch, p.ds), p.pressureAngleDeg));
        barrel.topRadius.push_back(radiusAt(barrel.top, p));
        series.radius[i] = radiusAt(barrel.bottom, p);
    }
    series.undercut = check.upperUndercut;
    series.undercut.insert(series.undercut.end(), check.lowerUndercut.begin(), check.lowerUndercut.end());
    for (const std::vector<double>* values : {&barrel.topPressure, &barrel.pitchPressure, &barrel.topRadius,
                                              &series.radius})
        series.finite = series.finite && allFinite(*values);
    series.barrel = std::move(barrel);
    return series;
}

} // namespace camdesign
