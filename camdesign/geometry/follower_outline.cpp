// The follower's outline at theta = 0 and its move to any cam angle, in the fixed frame (mm, y upwards).
#include "camdesign/geometry/follower_outline.h"

#include <cmath>

#include "camdesign/design/vocabulary.h"
#include "camdesign/followers/follower.h"

namespace camdesign {

namespace {

constexpr double RAD_PER_DEG = PI / 180;

} // namespace

void followerStandingAt(const CamDesign& cam, const CamPoint& point, double thetaDeg, double& x, double& y)
{
    // The pitch point turns with the cam (clockwise, or counter-clockwise mirrored); turned back by theta it is
    // where the follower stands, which the turning sense does not move.
    const bool mirrored = cam.turn == COUNTER_CLOCKWISE;
    const double back = (mirrored ? thetaDeg : -thetaDeg) * RAD_PER_DEG, c = std::cos(back), s = std::sin(back);
    x = point.pitchX * c - point.pitchY * s;
    y = point.pitchX * s + point.pitchY * c;
    // A flat face's pitch point is its contact, contactOffset (the clockwise twin's sign) from the stem.
    if (followerOf(cam).flatFace())
        x -= mirrored ? -point.contactOffset : point.contactOffset;
}

FollowerOutline followerOutline(const CamDesign& cam, const CamPoint& zero, double contactReach)
{
    FollowerOutline outline;
    outline.xMin = outline.yMin = INFINITY, outline.xMax = outline.yMax = -INFINITY;
    followerStandingAt(cam, zero, 0, outline.restX, outline.restY);
    followerOf(cam).drawOutline(outline, cam, contactReach);
    return outline;
}

FollowerPose followerPose(const CamDesign& cam, const FollowerOutline& outline, const CamPoint& point,
                          double thetaDeg)
{
    double x = 0, y = 0;
    followerStandingAt(cam, point, thetaDeg, x, y);
    FollowerPose pose;
    if (outline.swings)
        pose.turnDeg = (std::atan2(y - outline.pivotY, x - outline.pivotX) -
                        std::atan2(outline.restY - outline.pivotY, outline.restX - outline.pivotX)) / RAD_PER_DEG;
    else
        pose.dx = x - outline.restX, pose.dy = y - outline.restY;
    return pose;
}

} // namespace camdesign
