// The disk cam as a solid to print: its plate, or a plate with a roller's track cut into it, as a closed triangle
// mesh whose edges stand within a tolerance of the exact curves. Lengths in mm; the cam at rest, centre at the origin,
// y upwards, the plate from z = 0 to its thickness.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "camdesign/geometry/arc_fit.h"
#include "camdesign/geometry/cam_outline.h"
#include "camdesign/text/notice.h"

namespace camdesign {

struct PlanePoint {
    double x, y;
};

// A closed, orientable triangle mesh: every edge belongs to exactly two triangles, run once each way, and each
// triangle's corners turn counter-clockwise seen from outside the solid (its normal points out).
struct TriangleMesh {
    std::vector<std::array<double, 3>> vertices;     // mm, every point once
    std::vector<std::array<uint32_t, 3>> triangles;  // indices into vertices
};

// The plate's size and how closely its facets follow the curves.
struct SolidShape {
    double thickness = 10;     // mm
    double boreDiameter = 0;   // a centred hole's diameter, mm; 0 for none
    double tolerance = 0.001;  // mm, the largest distance between a facet's edge and the curve it stands for
};

// The track a roller runs in, cut into the top of the plate, and the plate's margin beyond it.
struct GrooveShape {
    double clearance = 0;  // mm, the track's width less the roller's diameter
    double rim = 5;        // mm, the plate's radius beyond the outer wall's farthest point
    double depth = 5;      // mm, 0 < depth <= thickness; equal cuts through, leaving the island a shell of its own
};

// Points on the curve, every knot among them, whose chords lie within tolerance of the curve and it of them.
// A chord over a stretch of length S where |curvature| <= K stands at most K S^2 / 8 from it (the distance d from
// the chord's line has |d''| <= K by arc length and vanishes at both ends), and with K S <= 1 rad every tangent
// stays within 1 rad of the chord, so each point of either has its nearest partner within that distance. K and S
// are taken from nine samples of the closed forms per chord: the largest |curvature| plus the largest change
// between neighbouring samples, and the sampled chords' lengths each stretched by sec(K h) for the bend between.
// A point within 1e-6 of its size of the last one kept (float32 could not tell them apart) is left out. Where no
// chord fits (a corner or a cusp: the step falls below 1e-12 of the range), no points and the parameter there.
struct ChordPoints {
    std::vector<PlanePoint> points;
    std::optional<double> cornerAt;
};
ChordPoints chordPoints(const ClosedCurve& curve, double tolerance);

// A regular polygon about the origin, counter-clockwise, within tolerance of the circle of the radius: its edges
// touching the circle from outside when `around` (a hole never smaller than asked), else its corners on it.
std::vector<PlanePoint> circlePoints(double radius, double tolerance, bool around);

// Triangles covering the inside of `outer` less the inside of `hole` (empty: none), both simple, counter-clockwise
// and the hole strictly inside; indices count outer's points, then hole's; each triangle counter-clockwise, also
// once its corners are rounded to float32. Ear clipping with a bridge to the hole, for any such pair, the last
// triangle flipped with a neighbour where float32 would turn it over. Nothing when no ear, bridge or flip is found:
// the polygons are not simple, or cross once rounded to float32.
std::optional<std::vector<std::array<uint32_t, 3>>> triangulateRegion(const std::vector<PlanePoint>& outer,
                                                                      const std::vector<PlanePoint>& hole);

// A solid, or the fault that stops it: SOLID_CURVE_CORNER {at} (plateSolid and groovedPlateSolid give the curve's
// parameter, the cam's functions the cam angle in degrees) or SOLID_FACES_CROSS {tolerance mm}; the notice names
// no option (the caller's own).
struct SolidBuild {
    TriangleMesh mesh;
    std::optional<Notice> fault;
};

// The contour extruded to the thickness, less the bore (which the contour must hold with room to spare). Its
// volume differs from the exact contour's area (less the bore's) times the thickness by at most thickness x
// tolerance x the length of the boundary (the contour's, and the bore's on the circle of radius D/2 + tolerance):
// between a chord and its stretch of curve lies at most that stretch's length times the distance between them.
SolidBuild plateSolid(const ClosedCurve& contour, const SolidShape& shape);

// A round plate (radius: the outer wall's farthest point plus the rim, corners on its circle), less the bore,
// with the track between the walls cut `depth` deep from the top: the top is the ring outside the outer wall and
// the island inside the inner wall, the track's floor at thickness - depth. The volume's bound is the plate's with
// the rim's circle and the bore's over the thickness and both walls over the depth. A rim no wider than the
// tolerance gets its circle within half the rim, so that the circle's polygon stays clear of the outer wall's.
SolidBuild groovedPlateSolid(const ClosedCurve& innerWall, const ClosedCurve& outerWall, const SolidShape& shape,
                               const GrooveShape& groove);

// The cam's plate: its working contour extruded (the contour must not cross itself).
SolidBuild camPlateSolid(const CamDesign& cam, const SolidShape& shape);
// The grooved cam of a roller follower: the walls are the pitch curve moved in and out by the roller's radius plus
// half the clearance (neither may fold over). A track no wider than twice the tolerance gets its walls within a
// quarter of its width, so that their polygons cannot meet.
SolidBuild groovedCamSolid(const CamDesign& cam, const SolidShape& shape, const GrooveShape& groove);

} // namespace camdesign
