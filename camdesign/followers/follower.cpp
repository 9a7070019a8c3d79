// The followers' table, indexed by FollowerKind, and what the kinds share: the pitch point of a reference point
// running a path, and the translating follower's dynamics and rules. Lengths in mm, angles in radians inside.
#include "camdesign/followers/follower.h"

#include <algorithm>
#include <cmath>

#include "camdesign/design/design_rules.h"
#include "camdesign/followers/follower_kinds.h"

namespace camdesign {

const FollowerDimensionKey FOLLOWER_DIMENSIONS[FOLLOWER_DIMENSION_COUNT] = {
    {"roller_radius", &CamDesign::rollerRadius},
    {"offset", &CamDesign::offset},
    {"pivot_distance", &CamDesign::pivotDistance},
    {"arm_length", &CamDesign::armLength},
};

// Each kind's one instance, from its own file.
namespace followers {
const Follower& knifeFollower();
const Follower& rollerFollower();
const Follower& flatFaceFollower();
const Follower& oscillatingRollerFollower();
} // namespace followers

const Follower& followerOf(FollowerKind kind)
{
    static const Follower* const FOLLOWERS[FOLLOWER_KIND_COUNT] = {
        &followers::knifeFollower(), &followers::rollerFollower(), &followers::flatFaceFollower(),
        &followers::oscillatingRollerFollower()};
    return *FOLLOWERS[kind];
}

namespace followers {

namespace {

constexpr double M_PER_MM = 1e-3;

} // namespace

void cover(FollowerOutline& outline, double x, double y, double r)
{
    outline.xMin = std::min(outline.xMin, x - r), outline.xMax = std::max(outline.xMax, x + r);
    outline.yMin = std::min(outline.yMin, y - r), outline.yMax = std::max(outline.yMax, y + r);
}

CamPoint pathPoint(const FollowerPath& path, double rf, double c, double s, double armLength, bool unsignedAngle)
{
    const Vec q = path.q, dq = path.dq, ddq = path.ddq;
    const Vec a = {-q.y + dq.x, q.x + dq.y};
    const Vec b = {-q.x - 2 * dq.y + ddq.x, -q.y + 2 * dq.x + ddq.y};
    const double speed = std::sqrt(a.x * a.x + a.y * a.y);
    const double kappa = (a.x * b.y - a.y * b.x) / (speed * speed * speed);
    // The outward normal of a curve run counter-clockwise; a roller's contour lies rf inside along it.
    const Vec normal = {a.y / speed, -a.x / speed};
    const Vec pitch = rotated(q, c, s);
    const Vec contour = rotated({q.x - rf * normal.x, q.y - rf * normal.y}, c, s);
    const Vec tangent = rotated({(1 - rf * kappa) * a.x, (1 - rf * kappa) * a.y}, c, s);
    CamPoint point;
    const double along = normal.x * path.motion.x + normal.y * path.motion.y;
    const double across = normal.x * path.motion.y - normal.y * path.motion.x;
    // Translating: signed, positive where the normal leans towards +x. Oscillating: 0..90 degrees.
    point.pressureAngleDeg = unsignedAngle ? std::atan2(std::fabs(across), std::fabs(along)) / (PI / 180)
                                           : std::atan2(across, along) / (PI / 180);
    point.pitchCurvature = kappa;
    point.contourRadius = 1 / kappa - rf;
    point.pitchX = pitch.x;
    point.pitchY = pitch.y;
    point.contourX = contour.x;
    point.contourY = contour.y;
    point.contourTangentX = tangent.x;
    point.contourTangentY = tangent.y;
    point.contactOffset = 0;
    // Moment arms are the same in the follower's frame as on the cam at rest. The push on the cam, -n at q, turns it
    // by q x (-n) counter-clockwise, against its clockwise turning; about the pivot the push swings the arm by its
    // component along the motion, L (n . motion).
    point.centreArm = normal.x * q.y - normal.y * q.x;
    point.pivotArm = armLength * along;
    return point;
}

double TranslatingFollower::liftScale() const { return M_PER_MM; }

double TranslatingFollower::inertia(const CamRunning& running) const { return running.massKg; }

double TranslatingFollower::springPerLift(const CamRunning& running) const { return running.springRate; }

void TranslatingFollower::loadsOf(double force, const CamPoint& point, double& contactForce, double& torque) const
{
    contactForce = lineNormalForce(force, point.pressureAngleDeg);
    torque = force * point.ds * M_PER_MM;
}

FollowerPath TranslatingFollower::linePath(const CamDesign& cam, double e, const ProgramLift& lift)
{
    const double rp = pitchRadius(cam);
    return {{e, std::sqrt(rp * rp - e * e) + lift.s}, {0, lift.ds}, {0, lift.dds}, {0, 1}};
}

std::optional<Notice> TranslatingFollower::offsetFault(const CamDesign& cam, bool baseRadiusSought,
                                                       std::optional<NoticeCode> offCircle)
{
    if (cam.offset != 0)
        if (std::optional<Notice> found = lengthFault("offset", cam.offset, true, -1, true))
            return found;
    // The knife or roller must stand on the base circle: |e| < rp. A flat face touches it anywhere; a radius
    // still to be found is found large enough.
    if (offCircle && !baseRadiusSought && std::fabs(cam.offset) >= pitchRadius(cam))
        return ruleNotice(*offCircle, "offset", -1, {pitchRadius(cam), cam.offset});
    return std::nullopt;
}

std::optional<Notice> rollerRadiusFault(const CamDesign& cam)
{
    return lengthFault("roller_radius", cam.rollerRadius, false);
}

} // namespace followers

} // namespace camdesign
