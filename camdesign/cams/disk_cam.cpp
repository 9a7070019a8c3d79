// The disk cam: a plate turning about its centre with the follower standing above it. Its point at an angle is its
// follower's on the clockwise cam, mirrored x -> -x for a counter-clockwise one; its rules are the base radius's,
// the pressure angle limit's, the program's and the follower's. Lengths in mm, angles in degrees.
#include <cmath>

#include "camdesign/cams/cam_kind.h"
#include "camdesign/design/design_rules.h"
#include "camdesign/followers/follower.h"

namespace camdesign {

namespace {

// A counter-clockwise cam is the clockwise cam with e -> -e and D -> -D, mirrored x -> -x: the x coordinates,
// the signed pressure angle and the contact offset change sign.
CamPoint diskPointAt(const CamDesign& cam, double thetaDeg)
{
    const Follower& follower = followerOf(cam);
    const bool mirrored = cam.turn == COUNTER_CLOCKWISE;
    const ProgramLift lift = programLiftAt(cam.program, thetaDeg);
    const double turn = thetaDeg * (PI / 180), c = std::cos(turn), s = std::sin(turn);
    CamPoint point = follower.pointAt(cam, lift, mirrored, c, s);
    point.s = lift.s;
    point.ds = lift.ds;
    point.dds = lift.dds;
    point.ddds = lift.ddds;
    if (mirrored) {
        point.pitchX = -point.pitchX;
        point.contourX = -point.contourX;
        point.contourTangentX = -point.contourTangentX;
        if (follower.signedPressureAngle())
            point.pressureAngleDeg = -point.pressureAngleDeg;
    }
    return point;
}

std::optional<Notice> diskFault(const CamDesign& cam, bool baseRadiusSought)
{
    if (!baseRadiusSought)
        if (std::optional<Notice> found = lengthFault("base_radius", cam.baseRadius, false))
            return found;
    if (std::optional<Notice> found = pressureLimitFault(cam))
        return found;
    const Follower& follower = followerOf(cam);
    if (std::optional<Notice> found = programFault(cam, follower.swings()))
        return found;
    return follower.fault(cam, baseRadiusSought);
}

bool diskHeldBothWays(const CamDesign& cam) { return cam.groove.has_value(); }

void diskLoadsOf(const CamDesign& cam, double force, const CamPoint& point, double& contactForce, double& torque)
{
    followerOf(cam).loadsOf(force, point, contactForce, torque);
}

// A grooved disk's walls: 1/R' = 1/RF + 1/ρ gives R' = RF (1 - w κ) / (1 - (w - RF) κ) for the inner wall (which
// pushes the follower outwards), κ -> -κ for the outer: with no clearance (w = RF) the inner wall's is the plain
// contour's RF (1 - RF κ).
double diskWallContactRadius(const CamDesign& cam, const CamPoint& point, bool backwards)
{
    const double rf = cam.rollerRadius, w = grooveHalfWidth(cam);
    const double k = backwards ? -point.pitchCurvature : point.pitchCurvature;
    return rf * (1 - w * k) / (1 - (w - rf) * k);
}

// The contact runs across the plate, as wide as the cam.
double diskContactLength(const CamDesign&, const CamRunning& running) { return running.camWidth; }

} // namespace

const CamKind& diskCam()
{
    static const CamKind disk = {"disk", diskPointAt, diskFault, diskHeldBothWays, diskLoadsOf,
                                 diskWallContactRadius, diskContactLength};
    return disk;
}

} // namespace camdesign
