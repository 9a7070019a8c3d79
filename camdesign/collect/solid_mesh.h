// The disk cam's plate as a mesh for a 3-D printer, as the STL writer receives it, and what is asked of it; the
// mesh is collected once (camSolid, output_kinds.h): the contour's extent that sets the float32 rounding, the
// bore's wall, and the mesh of the plate or of the plate with its track. Lengths in mm; the cam at rest, centre
// at the origin, y upwards, the plate from z = 0 to its thickness.
#pragma once

#include <optional>

#include "camdesign/analysis/cam_analysis.h"
#include "camdesign/geometry/cam_solid.h"
#include "camdesign/text/notice.h"

namespace camdesign {

// The solid's plate as asked: the arcs' tolerance, its thickness (nothing: the cam's width when given, else 10 mm)
// and its centred bore (0 for none).
struct SolidAsked {
    double tolerance;
    std::optional<double> thickness;
    double boreDiameter = 0;
};

struct CamSolid {
    TriangleMesh mesh;
    bool grooved;  // a plate with a roller's track cut into it
};

// The farthest a plane point within `extent` mm of the origin moves when its two coordinates are rounded to
// float32: half a unit in the last place of the largest binade reached, in each coordinate.
double stlRoundingMm(double extent);

} // namespace camdesign
