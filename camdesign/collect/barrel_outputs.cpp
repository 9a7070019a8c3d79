// What the barrel cam collects for its files: its table (the lift, its derivatives and the pressure angle at the
// top, pitch and bottom), its turn plot's series, its development (the walls' sections at the top and the bottom
// and the pitch curve there, as arcs), its four-axis cutter path (the pitch curve at each depth, in chords) and its
// solid (the cylinder less its bore and the exact groove). Every other file asked of a barrel is refused when the options are read.
// Lengths in mm, angles in degrees.
#include "camdesign/collect/output_kinds.h"

#include <algorithm>
#include <cmath>

#include "camdesign/geometry/barrel_solid.h"
#include "camdesign/geometry/barrel_walls.h"

namespace camdesign {

namespace {

std::optional<Notice> collectTable(CamOutputs& outputs, const CamAnalysis& analysis, const CamOutputsAsked&)
{
    outputs.table = tableColumns(analysis, barrelColumns);
    return std::nullopt;
}

// One curve of the development within `tolerance`, open: the fit closes its chain on the first point, which the
// development's curve reaches only 2 pi t along u, so the last arc is given back its own end.
std::optional<Notice> fittedSection(std::vector<DrawnArc>& arcs, const CamDesign& cam, double t, int side,
                                    double tolerance)
{
    const ClosedCurve curve = barrelDevelopmentWall(cam, t, side);
    ArcFit fit = fitArcs(curve.curve, curve.knots, tolerance);
    if (fit.cornerAt)
        return Notice{NoticeCode::NO_ARCS_FIT, "--profile", "", -1,
                      {cam.turn == CLOCKWISE ? *fit.cornerAt : 360 - *fit.cornerAt}, {}};
    const CurveSample end = curve.curve(curve.knots.back());
    fit.arcs.back().x1 = end.x, fit.arcs.back().y1 = end.y;
    arcs = drawnArcs(fit.arcs);
    return std::nullopt;
}

// The turn plot: the lift and its derivatives (at speed the follower's, its forces and torque), the pressure
// angle at the top, pitch and bottom and the radius of curvature at the top and bottom on the development.
std::optional<Notice> collectPlot(CamOutputs& outputs, const CamAnalysis& analysis, const CamOutputsAsked&)
{
    outputs.plot = barrelTurnSeries(analysis);
    return std::nullopt;
}

// A wall that folds over itself anywhere over the depth has no section to draw at some distance.
std::optional<Notice> collectDevelopment(CamOutputs& outputs, const CamAnalysis& analysis,
                                         const CamOutputsAsked& asked)
{
    const CamDesign& cam = analysis.design();
    const BarrelCheck& check = *analysis.check.barrel;
    if (!check.upperUndercut.empty() || !check.lowerUndercut.empty())
        return Notice{NoticeCode::BARREL_WALLS_FOLD_NO_FILE, "--profile", "", -1, {}, {}};
    BarrelDevelopment development;
    // The groove stands in the middle of the barrel's length, about the lift's range.
    const double middle = programLargestLift(cam.program) / 2, length = barrelLength(cam);
    development.zFrom = middle - length / 2, development.zTo = middle + length / 2;
    for (DevelopmentSection* section : {&development.top, &development.bottom}) {
        section->distance = section == &development.top ? barrelTop(cam) : barrelBottom(cam);
        for (const auto& [arcs, side] : {std::pair{&section->lowerWall, int(LOWER_WALL)},
                                         {&section->upperWall, int(UPPER_WALL)}, {&section->pitch, 0}})
            if (std::optional<Notice> refusal = fittedSection(*arcs, cam, section->distance, side, asked.tolerance))
                return refusal;
    }
    outputs.development = std::move(development);
    return std::nullopt;
}

// An end mill of radius h on the pitch curve cuts both walls at once, each its envelope of the roller: only a
// cutter of exactly that radius (to a nanometre) does. Its tip steps down from the top to R - D; at each depth
// the pitch curve on the development there, (t theta, s), is cut in chords within the tolerance the G-code's
// rounding leaves, theta growing (the curve of a clockwise cam: a counter-clockwise one's is its mirror image, the
// same chords).
std::optional<Notice> collectToolpath(CamOutputs& outputs, const CamAnalysis& analysis, const CamOutputsAsked& asked)
{
    const CamDesign& cam = analysis.design();
    const double h = barrelHalfWidth(cam), rc = *asked.cutterRadius;
    if (std::fabs(rc - h) > 1e-6)
        return Notice{NoticeCode::BARREL_CUTTER_NOT_GROOVE, "--cutter-radius", "", -1, {rc, h}, {}};
    const BarrelCheck& check = *analysis.check.barrel;
    if (!check.upperUndercut.empty() || !check.lowerUndercut.empty())
        return Notice{NoticeCode::BARREL_WALLS_FOLD_NO_FILE, "--toolpath", "", -1, {}, {}};
    CamDesign clockwise = cam;
    clockwise.turn = CLOCKWISE;
    const double top = barrelTop(cam), depth = cam.barrel.grooveDepth, step = asked.stepDown.value_or(depth);
    BarrelCutterPath path{{}, rc, top, asked.xStart.value_or(0)};
    const int steps = std::max(1, int(std::ceil(depth / step - 1e-9)));
    for (int k = 1; k <= steps; k++) {
        const double t = top - std::min(k * step, depth);
        const ChordPoints chords = chordPoints(barrelDevelopmentWall(clockwise, t, 0), asked.toolpathTolerance);
        if (chords.cornerAt)
            return Notice{NoticeCode::NO_ARCS_FIT, "--toolpath", "", -1, {*chords.cornerAt}, {}};
        FourAxisPass pass{t, {}, {}};
        for (const PlanePoint& point : chords.points) {
            pass.angleDeg.push_back(point.x / t * 180 / PI);
            pass.lift.push_back(point.y);
        }
        pass.angleDeg.push_back(360);
        pass.lift.push_back(chords.points.front().y);
        path.passes.push_back(std::move(pass));
    }
    outputs.fourAxis = std::move(path);
    return std::nullopt;
}

// The bore must leave a wall of this much below the groove's floor, mm (as a disk's below its contour).
constexpr double LEAST_BORE_WALL_MM = 1;

// The barrel's length is its own (--barrel-length), not a plate's thickness; its bore stays below the groove's
// floor; its facets within the tolerance less the float32 rounding at its size; walls that fold have no solid.
std::optional<Notice> collectSolid(CamOutputs& outputs, const CamAnalysis& analysis, const CamOutputsAsked& asked)
{
    const CamDesign& cam = analysis.design();
    const SolidAsked& solid = *asked.solid;
    if (solid.thickness)
        return Notice{NoticeCode::NOT_OF_CAM_KIND, "--thickness", "", -1, {}, {"barrel", "--barrel-length"}};
    const double largestBore = 2 * (barrelBottom(cam) - LEAST_BORE_WALL_MM);
    if (solid.boreDiameter >= largestBore)
        return Notice{NoticeCode::BARREL_BORE_INTO_GROOVE, "--bore", "", -1, {solid.boreDiameter, largestBore}, {}};
    const BarrelCheck& check = *analysis.check.barrel;
    if (!check.upperUndercut.empty() || !check.lowerUndercut.empty())
        return Notice{NoticeCode::BARREL_WALLS_FOLD_NO_FILE, "--solid", "", -1, {}, {}};
    BarrelSolidShape shape;
    const double middle = programLargestLift(cam.program) / 2, length = barrelLength(cam);
    shape.zFrom = middle - length / 2, shape.zTo = middle + length / 2;
    const double rounding = stlRoundingMm(1.01 * std::max({barrelTop(cam), std::fabs(shape.zFrom), shape.zTo}));
    if (solid.tolerance < 2 * rounding)
        return Notice{NoticeCode::TOLERANCE_BELOW_STL_ROUNDING, "--tolerance", "", -1, {solid.tolerance, rounding}, {}};
    shape.tolerance = solid.tolerance - rounding;
    shape.boreDiameter = solid.boreDiameter;
    SolidBuild build = barrelSolid(cam, shape);
    if (build.fault) {
        build.fault->option = "--solid";
        return build.fault;
    }
    outputs.solid = CamSolid{std::move(build.mesh), true};
    return std::nullopt;
}

} // namespace

const CamKindFiles& barrelFiles()
{
    static const CamKindFiles barrel = {
        nullptr,
        nullptr,
        {collectTable, collectDevelopment, collectPlot, collectToolpath, nullptr, nullptr, collectSolid}};
    return barrel;
}

} // namespace camdesign
