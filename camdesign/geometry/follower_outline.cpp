// The follower's outline at theta = 0 and its move to any cam angle, in the fixed frame (mm, y upwards).
#include "camdesign/geometry/follower_outline.h"

#include <algorithm>
#include <cmath>

#include "camdesign/design/vocabulary.h"

namespace camdesign {

namespace {

// The stem above a translating follower, and a knife's tip, as shares of the base radius.
constexpr double STEM_SHARE = 0.6, TIP_SHARE = 0.08;
// A flat face reaches this share of the base radius beyond the contact's travel, either side.
constexpr double FACE_MARGIN_SHARE = 0.4;
constexpr double RAD_PER_DEG = PI / 180;

void cover(FollowerOutline& outline, double x, double y, double r = 0)
{
    outline.xMin = std::min(outline.xMin, x - r), outline.xMax = std::max(outline.xMax, x + r);
    outline.yMin = std::min(outline.yMin, y - r), outline.yMax = std::max(outline.yMax, y + r);
}

OutlinePart line(double x1, double y1, double x2, double y2)
{
    return {OutlinePart::LINE, {x1, y1, x2, y2}};
}

OutlinePart circle(double x, double y, double r)
{
    return {OutlinePart::CIRCLE, {x, y}, r};
}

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
    if (cam.follower == FLAT_FOLLOWER)
        x -= mirrored ? -point.contactOffset : point.contactOffset;
}

FollowerOutline followerOutline(const CamDesign& cam, const CamPoint& zero, double contactReach)
{
    FollowerOutline outline;
    outline.xMin = outline.yMin = INFINITY, outline.xMax = outline.yMax = -INFINITY;
    followerStandingAt(cam, zero, 0, outline.restX, outline.restY);
    const double px = outline.restX, py = outline.restY;
    const double r0 = cam.baseRadius, stem = STEM_SHARE * r0, rf = cam.rollerRadius;
    switch (cam.follower) {
    case KNIFE_FOLLOWER: {
        const double w = TIP_SHARE * r0;
        outline.parts = {{OutlinePart::POLYGON, {px, py, px - w, py + 2 * w, px + w, py + 2 * w}},
                         line(px, py + 2 * w, px, py + stem)};
        cover(outline, px - w, py + stem), cover(outline, px + w, py);
        break;
    }
    case ROLLER_FOLLOWER:
        outline.parts = {circle(px, py, rf), line(px, py, px, py + rf + stem)};
        cover(outline, px, py, rf), cover(outline, px, py + rf + stem);
        break;
    case FLAT_FOLLOWER: {
        // The face spans the contact's travel either side of the stem, with a margin.
        const double half = std::fabs(contactReach) + FACE_MARGIN_SHARE * r0;
        outline.parts = {line(px - half, py, px + half, py), line(px, py, px, py + stem)};
        cover(outline, px - half, py), cover(outline, px + half, py + stem);
        break;
    }
    case OSCILLATING_ROLLER_FOLLOWER: {
        outline.swings = true;
        outline.pivotX = cam.pivotDistance;
        outline.parts = {circle(px, py, rf), line(outline.pivotX, 0, px, py),
                         circle(outline.pivotX, 0, TIP_SHARE * r0 / 2)};
        cover(outline, px, py, rf), cover(outline, outline.pivotX, 0, TIP_SHARE * r0);
        break;
    }
    case FOLLOWER_KIND_COUNT:  // not a follower
        break;
    }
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
