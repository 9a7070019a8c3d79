// The barrel cam: a cylinder turning about its axis z with a groove round it, a translating roller in the groove
// whose axis points at the cam's axis and which moves along z by the lift. Its point at an angle is the pitch curve
// on the development at the groove's half depth (u = t theta, z = s), with the figures the check takes at the
// distances t from the axis that the roller's axis spans. Lengths in mm, angles in degrees.
#include <algorithm>
#include <cmath>

#include "camdesign/cams/cam_kind.h"
#include "camdesign/design/design_rules.h"
#include "camdesign/design/vocabulary.h"
#include "camdesign/text/number_text.h"

namespace camdesign {

namespace {

constexpr double M_PER_MM = 1e-3;

// On the development at distance t the pressure angle is atan(|s'| / t), largest at the groove's bottom, where the
// point gives it (signed as s', mirrored with the turning sense). Its radius of curvature
// rho(t) = (t² + s'²)^(3/2) / (t |s''|) is smallest at t = |s'| / sqrt(2): the point's curvature is the tightest the
// roller's working length meets, over t in [R - D, R].
CamPoint barrelPointAt(const CamDesign& cam, double thetaDeg)
{
    const ProgramLift lift = programLiftAt(cam.program, thetaDeg);
    const double sense = cam.turn == CLOCKWISE ? 1 : -1;
    const double bottom = barrelBottom(cam), pitch = barrelPitch(cam);
    const double tightest = std::clamp(std::fabs(lift.ds) / std::sqrt(2.0), bottom, barrelTop(cam));
    CamPoint point{};
    point.s = lift.s, point.ds = lift.ds, point.dds = lift.dds, point.ddds = lift.ddds;
    point.pressureAngleDeg = sense * std::copysign(barrelPressureAngleDeg(bottom, lift.ds), lift.ds);
    point.pitchCurvature = developmentCurvature(tightest, lift.ds, lift.dds);
    point.contourRadius = 1 / point.pitchCurvature;
    point.pitchX = point.contourX = sense * pitch * thetaDeg * PI / 180;
    point.pitchY = point.contourY = lift.s;
    point.contourTangentX = sense * pitch;
    point.contourTangentY = lift.ds;
    return point;
}

// A barrel's running inputs: the groove holds the roller both ways, so no spring presses it on; the contact's
// length is the groove's depth, so no cam width; its follower is taken rigid, so no train stiffness.
std::optional<Notice> runningFault(const CamRunning& running)
{
    for (const auto& [key, value] : {std::pair{"running.spring_rate_N_mm", running.springRate},
                                     {"running.preload_N", running.preload}})
        if (value != 0)
            return Notice{NoticeCode::GROOVE_NEEDS_NO_SPRING, "", key, -1, {}, {shortestText(value)}};
    if (running.camWidth != 0)
        return Notice{NoticeCode::NOT_OF_CAM_KIND, "", "running.cam_width_mm", -1, {},
                      {"barrel", "the groove's depth (--groove-depth), the contact's length on each wall"}};
    if (running.trainStiffness != 0)
        return ruleNotice(NoticeCode::BARREL_RIGID, "running.stiffness_N_mm", -1);
    return std::nullopt;
}

// With radiusSought the barrel's radius is left to the size search: neither its range nor the groove's room below
// it is checked.
std::optional<Notice> barrelFault(const CamDesign& cam, bool radiusSought)
{
    if (cam.follower != ROLLER_FOLLOWER)
        return Notice{NoticeCode::BARREL_NEEDS_ROLLER, "", "follower", -1, {}, {FOLLOWER_WORDS[cam.follower]}};
    const CamBarrel& barrel = cam.barrel;
    for (const auto& [key, value] : {std::pair{"roller_radius", cam.rollerRadius},
                                     {"barrel.radius_mm", radiusSought ? MIN_LENGTH_MM : barrel.radius},
                                     {"barrel.groove_depth_mm", barrel.grooveDepth}})
        if (std::optional<Notice> found = lengthFault(key, value, false))
            return found;
    if (!(barrel.clearance >= 0 && barrel.clearance <= cam.rollerRadius))
        return ruleNotice(NoticeCode::BARREL_VALUE_OUT_OF_RANGE, "barrel.clearance_mm", -1,
                          {barrel.clearance, 0, cam.rollerRadius});
    const double h = barrelHalfWidth(cam);
    if (!radiusSought && !(barrel.grooveDepth < barrel.radius - h))
        return ruleNotice(NoticeCode::BARREL_GROOVE_TOO_DEEP, "barrel.groove_depth_mm", -1,
                          {barrel.grooveDepth, barrel.radius - h});
    if (!(barrel.rim >= 0 && barrel.rim <= MAX_LENGTH_MM))
        return ruleNotice(NoticeCode::BARREL_VALUE_OUT_OF_RANGE, "barrel.rim_mm", -1, {barrel.rim, 0, MAX_LENGTH_MM});
    if (barrel.length)
        if (std::optional<Notice> found = lengthFault("barrel.length_mm", *barrel.length, false))
            return found;
    if (std::optional<Notice> found = pressureLimitFault(cam))
        return found;
    if (std::optional<Notice> found = programFault(cam, false))
        return found;
    // The walls reach h beyond the pitch curve along the axis, which spans the lift's range.
    const double walls = programLargestLift(cam.program) + 2 * h, least = walls + 2 * barrel.rim;
    const double length = barrel.length.value_or(least);
    if (length < least)
        return ruleNotice(NoticeCode::BARREL_TOO_SHORT, "barrel.length_mm", -1, {length, least});
    if (length <= walls)
        return ruleNotice(NoticeCode::BARREL_WALLS_REACH_ENDS, "barrel.rim_mm", -1);
    if (cam.running)
        return runningFault(*cam.running);
    return std::nullopt;
}

// The groove holds the roller both ways.
bool heldBothWays(const CamDesign&) { return true; }

// The roller bears on the wall at the pitch: the contact normal leans by the pressure angle there,
// F_n = F / cos φ(R - D/2); the torque F s' by the power balance (s' in m/rad).
void barrelLoadsOf(const CamDesign& cam, double force, const CamPoint& point, double& contactForce, double& torque)
{
    contactForce = force / std::cos(std::atan(point.ds / barrelPitch(cam)));
    torque = force * point.ds * M_PER_MM;
}

// The walls' radii on the development at the pitch are ρ ± h, the pitch curve bending by κ towards +z. The wall
// towards -z pushes the follower forwards (+z): 1/R' = 1/RF - κ / (1 + h κ), so R' = RF (1 + h κ) / (1 + (h - RF) κ);
// the wall towards +z the same with κ -> -κ.
double barrelWallContactRadius(const CamDesign& cam, const CamPoint& point, bool backwards)
{
    const double rf = cam.rollerRadius, h = barrelHalfWidth(cam), t = barrelPitch(cam);
    const double bend = developmentCurvature(t, point.ds, point.dds);
    const double k = backwards ? bend : -bend;
    return rf * (1 - h * k) / (1 - (h - rf) * k);
}

// The roller touches each wall over the groove's depth.
double barrelContactLength(const CamDesign& cam, const CamRunning&) { return cam.barrel.grooveDepth; }

} // namespace

const CamKind& barrelCam()
{
    static const CamKind barrel = {"barrel", barrelPointAt, barrelFault, heldBothWays, barrelLoadsOf,
                                   barrelWallContactRadius, barrelContactLength};
    return barrel;
}

} // namespace camdesign
