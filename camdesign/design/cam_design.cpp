// The one-law shorthand as a motion program: rise, dwell at full lift (unless 0), return; the rest is a dwell. And
// a barrel's figures on its development at a distance from its axis.
#include "camdesign/design/cam_design.h"

#include <cmath>

namespace camdesign {

CamDesign camDesignFor(const CamDimensions& dimensions)
{
    CamDesign cam;
    const SegmentLaw& law = dimensions.law;
    cam.program.segments.push_back({RISE_SEGMENT, dimensions.riseDeg, dimensions.lift, law});
    if (dimensions.dwellDeg > 0)
        cam.program.segments.push_back({DWELL_SEGMENT, dimensions.dwellDeg, 0, law});
    cam.program.segments.push_back({RETURN_SEGMENT, dimensions.returnDeg, dimensions.lift, law});
    cam.baseRadius = dimensions.baseRadius;
    cam.follower = dimensions.rollerRadius > 0 ? ROLLER_FOLLOWER : KNIFE_FOLLOWER;
    cam.rollerRadius = dimensions.rollerRadius;
    cam.offset = dimensions.offset;
    return cam;
}

double barrelPressureAngleDeg(double t, double ds) { return std::atan(std::fabs(ds) / t) * 180 / PI; }

double developmentCurvature(double t, double ds, double dds) { return t * dds / std::pow(t * t + ds * ds, 1.5); }

} // namespace camdesign
