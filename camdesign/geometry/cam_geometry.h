// The cam at one angle, whatever its kind: lift, pitch point, working contour and its tangent, pressure angle,
// curvature (followers/cam_point.h). Lengths in mm; cam angle theta in degrees from theta = 0 of the program; the
// cam centre is the origin, y upwards, cam at rest.
#pragma once

#include "camdesign/cams/cam_kind.h"
#include "camdesign/followers/follower.h"

namespace camdesign {

// The design's point at theta, as its cam kind and follower find it.
inline CamPoint camPointAt(const CamDesign& cam, double thetaDeg) { return camKindOf(cam).pointAt(cam, thetaDeg); }

} // namespace camdesign
