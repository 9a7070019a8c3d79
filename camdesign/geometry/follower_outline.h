// The follower as a drawing shows it: its outline where it stands at theta = 0 (a knife's tip and stem, a roller
// and its stem or arm, a flat face and its stem), and how it has moved from there at any cam angle. Millimetres in
// the fixed frame: the cam's centre at the origin, y upwards; the follower stands where the design puts it (offset
// e, pivot (D, 0)) whichever way the cam turns. Sizes beside the follower's own scale with the base radius.
#pragma once

#include "camdesign/followers/outline_parts.h"
#include "camdesign/geometry/cam_geometry.h"

namespace camdesign {

// Where the follower of `cam` stands in the fixed frame when the cam has turned by thetaDeg and `point` is the
// cam's point there: the knife's tip, the roller's centre, or the flat face's point on its stem.
void followerStandingAt(const CamDesign& cam, const CamPoint& point, double thetaDeg, double& x, double& y);

// The outline of the follower of `cam` at theta = 0, `zero` being camPointAt(cam, 0); a flat face spans
// contactReach (the contact's largest distance from the stem over the turn, mm) either side, with a margin.
FollowerOutline followerOutline(const CamDesign& cam, const CamPoint& zero, double contactReach);

// How the follower of `outline` has moved from theta = 0 to thetaDeg (`point` the cam's point there): slid by
// (dx, dy), or for an arm turned by turnDeg (counter-clockwise positive) about its pivot.
struct FollowerPose {
    double dx = 0, dy = 0, turnDeg = 0;
};
FollowerPose followerPose(const CamDesign& cam, const FollowerOutline& outline, const CamPoint& point,
                          double thetaDeg);

} // namespace camdesign
