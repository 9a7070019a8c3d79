// The disk cam's plate mesh: the extent and the bore's wall checked, then the plate triangulated within the tolerance
// that float32 leaves. Lengths in mm.
#include "camdesign/collect/output_kinds.h"

#include <algorithm>
#include <cmath>

namespace camdesign {

namespace {

// The least material a bore must leave between itself and the contour, mm.
const double LEAST_BORE_WALL_MM = 1;
// The solid's thickness when neither --thickness nor the cam's width is given, mm.
const double DEFAULT_THICKNESS_MM = 10;
// Samples a turn for the contour's farthest point, which sets the float32 rounding.
const int EXTENT_SAMPLES = 3600;

// The point of the polygon nearest the origin.
PlanePoint nearestToCentre(const std::vector<PlanePoint>& polygon)
{
    PlanePoint nearest{HUGE_VAL, HUGE_VAL};
    for (size_t i = 0; i < polygon.size(); i++) {
        const PlanePoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
        const double u = length2 > 0 ? std::clamp(-(a.x * dx + a.y * dy) / length2, 0.0, 1.0) : 0;
        const PlanePoint p{a.x + u * dx, a.y + u * dy};
        if (std::hypot(p.x, p.y) < std::hypot(nearest.x, nearest.y))
            nearest = p;
    }
    return nearest;
}

} // namespace

double stlRoundingMm(double extent)
{
    // Below 2^(e+1) a float32 steps by 2^(e-23); rounding moves a coordinate by half a step at most.
    const int binade = std::ilogb(std::max(extent, 1.0));
    return std::sqrt(2.0) * std::ldexp(1.0, binade - 24);
}

std::optional<Notice> camSolid(std::optional<CamSolid>& solid, const CamAnalysis& analysis, const SolidAsked& asked)
{
    const CamDesign& cam = analysis.design();
    if (cam.groove) {
        if (std::optional<Notice> refusal = foldedWallRefusal(analysis, "--solid"))
            return refusal;
    } else if (contourCrossesItself(analysis.check)) {
        return Notice{NoticeCode::CONTOUR_CROSSES_NO_SOLID, "--solid", "", -1,
                      {analysis.check.cusps.empty() ? 0.0 : 1.0}, {}};
    }
    // A grooved cam's outline is its outer wall (the rim beyond it), its bore's neighbour the inner wall.
    const ClosedCurve contour = cam.groove ? grooveWall(cam, -1) : camClosedCurve(cam, WORKING_CONTOUR, 0);
    const ClosedCurve outline = cam.groove ? grooveWall(cam, 1) : contour;
    // The farthest sampled point, with a margin for the stretch between samples, sets the float32 rounding, which
    // the facets' tolerance gives up as the toolpath's does for its decimals.
    double extent = 0;
    for (int i = 0; i <= EXTENT_SAMPLES; i++) {
        const CurveSample p = outline.curve(360.0 * i / EXTENT_SAMPLES);
        extent = std::max(extent, std::hypot(p.x, p.y) + (cam.groove ? cam.groove->rim : 0));
    }
    const double rounding = stlRoundingMm(1.01 * extent);
    if (asked.tolerance < 2 * rounding)
        return Notice{NoticeCode::TOLERANCE_BELOW_STL_ROUNDING, "--tolerance", "", -1, {asked.tolerance, rounding}, {}};
    SolidShape shape;
    shape.tolerance = asked.tolerance - rounding;
    shape.boreDiameter = asked.boreDiameter;
    shape.thickness = asked.thickness           ? *asked.thickness
                      : cam.running && cam.running->camWidth > 0 ? cam.running->camWidth
                                                                  : DEFAULT_THICKNESS_MM;
    if (shape.boreDiameter > 0) {
        // The facets stand within the tolerance of the contour, and the bore's polygon within it of its circle:
        // the wall counted is the thinnest either could leave.
        const PlanePoint nearest = nearestToCentre(chordPoints(contour, shape.tolerance).points);
        const double wall = std::hypot(nearest.x, nearest.y) - shape.boreDiameter / 2 - 2 * shape.tolerance;
        if (wall < LEAST_BORE_WALL_MM)
            return Notice{NoticeCode::BORE_LEAVES_THIN_WALL, "--bore", "", -1,
                          {shape.boreDiameter, wall, LEAST_BORE_WALL_MM, nearest.x, nearest.y}, {}};
    }
    // The solid as built, or its fault refused under --solid.
    const auto built = [&solid](SolidBuild build, bool grooved) -> std::optional<Notice> {
        if (build.fault) {
            build.fault->option = "--solid";
            return build.fault;
        }
        solid = CamSolid{std::move(build.mesh), grooved};
        return std::nullopt;
    };
    if (!cam.groove)
        return built(camPlateSolid(cam, shape), false);
    GrooveShape groove;
    groove.clearance = cam.groove->clearance;
    groove.rim = cam.groove->rim;
    groove.depth = cam.groove->depth > 0 ? cam.groove->depth : shape.thickness / 2;
    if (groove.depth > shape.thickness)
        return Notice{NoticeCode::GROOVE_DEPTH_BEYOND_THICKNESS, "--groove-depth", "", -1,
                      {groove.depth, shape.thickness}, {}};
    return built(groovedCamSolid(cam, shape, groove), true);
}

} // namespace camdesign
