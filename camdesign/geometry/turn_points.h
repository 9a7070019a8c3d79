// The cam's points on the analysis' grid, each computed once: the check and the dynamics scan a dozen figures over
// the same angles, and only the refinements between the samples need new points. Angles in degrees.
#pragma once

#include <vector>

#include "camdesign/geometry/cam_geometry.h"
#include "camdesign/sampling/turn_scan.h"

namespace camdesign {

// The cam's points at a list of angles, each computed once.
struct TurnPoints {
    CamDesign cam;
    std::vector<double> angles;     // ascending, degrees
    std::vector<CamPoint> points;   // points[i] = camPointAt(cam, angles[i])
    mutable size_t next = 0;        // the index after the last one found: a scan asks in ascending order

    TurnPoints(const CamDesign& cam, std::vector<double> ascendingAngles);
    // The index of theta among the angles, or -1 when it is not one of them.
    long indexOf(double theta) const;
    // The cam's point at theta: the stored one where theta is listed, else computed.
    CamPoint at(double theta) const;
};

// The analysis' grid: turnGrid at perDegree a degree but never under ten, every segment sampled MIN_SEGMENT_SAMPLES
// times at least, so that the check does not depend on the table's density beyond the refinement's tolerance.
std::vector<double> scanAngles(const CamDesign& cam, int perDegree);

} // namespace camdesign
