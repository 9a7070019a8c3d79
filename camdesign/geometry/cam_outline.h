// The disk cam's working contour and pitch curve as curves for the arc fit (closed-form tangents and curvature),
// the contour's radius seen from the centre. Lengths in mm, angles in degrees; the cam at rest, centre at the
// origin, y upwards.
#pragma once

#include <optional>
#include <vector>

#include "camdesign/geometry/arc_fit.h"
#include "camdesign/geometry/cam_geometry.h"

namespace camdesign {

enum CamCurveKind { WORKING_CONTOUR, PITCH_CURVE };

// The curve run counter-clockwise round the cam with its parameter t in degrees over [0, 360]: t = theta for a
// clockwise cam, 360 - theta for a counter-clockwise one (whose contour runs the other way as theta grows).
CurveFunction camCurve(const CamDesign& cam, CamCurveKind kind);
// The cam angle theta (degrees) at the curve's parameter t.
double camAngleAt(const CamDesign& cam, double t);
// A closed curve with the places its curvature may jump: run counter-clockwise over [knots.front(), knots.back()],
// knots ascending, the last returning to the first one's point.
struct ClosedCurve {
    CurveFunction curve;
    std::vector<double> knots;
};

// The cam's curve moved `offset` outwards (0: the curve itself), with a knot at every segment bound and law joint.
ClosedCurve camClosedCurve(const CamDesign& cam, CamCurveKind kind, double offset);

// Arcs within tolerance of camClosedCurve(cam, kind, offset) (a cutter's radius as the offset: the path of its
// centre).
ArcFit fitCamCurve(const CamDesign& cam, CamCurveKind kind, double offset, double tolerance);

// The contour's radius from the cam centre at polar angle phi (degrees from +y, counter-clockwise, where the
// follower stands at theta = 0), for phi = j / perDegree. Nothing where a ray from the centre meets the contour
// twice (the contour turns back round the centre somewhere).
std::optional<std::vector<double>> polarRadii(const CamDesign& cam, int perDegree);

} // namespace camdesign
