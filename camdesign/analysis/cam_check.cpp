// Extremes and stretches of the cam's pressure angle and curvature, found on a sample grid and refined between.
// Angles in degrees, lengths in mm, curvature in 1/mm.
#include "camdesign/analysis/cam_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "camdesign/geometry/turn_points.h"

namespace camdesign {

namespace {

using Sample = SearchPoint;

// A radius of curvature within this share of the lengths it is computed from is 0 (their rounding apart): a cusp,
// where the contour or wall has a point and no facet, arc or cutter fits.
constexpr double ZERO_RADIUS_SHARE = 1e-9;

// The stretches where a radius falls below 0; none, yet its smallest is 0 to its rounding (`reaches`): the place
// of that smallest alone.
std::vector<AngleStretch> withZeroRadius(std::vector<AngleStretch> stretches, bool reaches, double at)
{
    if (stretches.empty() && reaches)
        stretches.push_back({at, at});
    return stretches;
}

// The largest pressure angle over each segment, and over all rises and all returns.
void checkPressureAngles(const TurnPoints& turn, CamCheck& check)
{
    const CamDesign& cam = turn.cam;
    const std::vector<double>& angles = turn.angles;
    const RealFunction pressure = [&](double t) { return std::fabs(turn.at(t).pressureAngleDeg); };
    const int count = static_cast<int>(cam.program.segments.size());
    const bool face = followerOf(cam).flatFace();
    Sample rise = {-1, -1}, back = {-1, -1};
    for (int k = 0; k < count; k++) {
        const double from = segmentStartDeg(cam.program, k), to = segmentEndDeg(cam.program, k);
        const SegmentKind kind = cam.program.segments[k].kind;
        // A flat face's pressure angle is 0 everywhere: its largest is taken at the segment's start.
        if (face || !solvedKind(kind)) {
            const Sample best = face ? Sample{from, 0} : largestOver(pressure, angles, from, to);
            check.segmentMaxPressureAngle.push_back({best.value, best.x});
            Sample& phase = segmentRises(cam.program, k) ? rise : back;
            if (kind != DWELL_SEGMENT && clearlyAbove(best.value, phase.value))
                phase = best;
            continue;
        }
        // A poly or a spline may rise and fall: where it rises its pressure angles count with the rises',
        // elsewhere with the returns'.
        const auto during = [&](bool rising) {
            return largestOver([&, rising](double t) { return (turn.at(t).ds > 0) == rising ? pressure(t) : 0.0; },
                               angles, from, to);
        };
        const Sample up = during(true), down = during(false);
        const Sample& best = clearlyAbove(down.value, up.value) ? down : up;
        check.segmentMaxPressureAngle.push_back({best.value, best.x});
        for (const auto& [part, phase] : {std::pair{&up, &rise}, std::pair{&down, &back}})
            if (part->value > 0 && clearlyAbove(part->value, phase->value))
                *phase = *part;
    }
    check.riseMaxPressureAngleDeg = rise.value;
    check.riseMaxPressureAngleAtDeg = rise.x;
    check.returnMaxPressureAngleDeg = back.value;
    check.returnMaxPressureAngleAtDeg = back.x;
    const double limit = cam.maxPressureAngleDeg;
    if (rise.value > limit)
        check.warnings.push_back({NoticeCode::PRESSURE_ANGLE_RISE, "", "", -1, {rise.value, rise.x, limit}, {}});
    if (back.value > limit)
        check.warnings.push_back({NoticeCode::PRESSURE_ANGLE_RETURN, "", "", -1, {back.value, back.x, limit}, {}});
}

void checkFlatFace(const TurnPoints& turn, CamCheck& check)
{
    const std::vector<double>& angles = turn.angles;
    const RealFunction rho = [&](double t) { return turn.at(t).contourRadius; };
    const RealFunction contact = [&](double t) { return turn.at(t).contactOffset; };
    const Sample sharpest = largestOver([&](double t) { return -rho(t); }, angles, 0, 360);
    check.minContourRadius = {-sharpest.value, sharpest.x};
    check.minConvexRadius = -sharpest.value;
    check.minConvexRadiusAtDeg = sharpest.x;
    const CamPoint flattest = turn.at(sharpest.x);
    const double rounding =
        ZERO_RADIUS_SHARE * (std::fabs(turn.cam.baseRadius + flattest.s) + std::fabs(flattest.dds));
    check.cusps = withZeroRadius(positiveStretches([&](double t) { return -rho(t); }, angles),
                                 -sharpest.value <= rounding, sharpest.x);
    const Sample most = largestOver(contact, angles, 0, 360);
    const Sample least = largestOver([&](double t) { return -contact(t); }, angles, 0, 360);
    check.contactMax = {most.value, most.x};
    check.contactMin = {-least.value, least.x};
    check.faceWidth = most.value + least.value;
    for (const AngleStretch& cusp : check.cusps)
        check.warnings.push_back({NoticeCode::FLAT_FACE_CUSP, "", "", -1,
                                  {cusp.fromDeg, cusp.toDeg, -sharpest.value, sharpest.x}, {}});
}

// The largest value of f over a stretch, its ends and the grid's angles inside it sampled and every peak refined.
SearchPoint largestWithin(const RealFunction& f, const std::vector<double>& angles, double from, double to)
{
    // The ascending angles strictly inside, found by bisection: a turn of many concave stretches stays linear.
    std::vector<double> inside = {from};
    const auto last = std::lower_bound(angles.begin(), angles.end(), to);
    inside.insert(inside.end(), std::upper_bound(angles.begin(), last, from), last);
    inside.push_back(to);
    return largestOver(f, inside, from, to);
}

// The contour's tightest concave bend over the concave stretches of its pitch curve (the same stretches: rf moves
// the contour along the normal, keeping the sense of its bend where it does not undercut).
std::optional<AngleExtreme> tightestConcave(const TurnPoints& turn, const std::vector<AngleStretch>& concave)
{
    // The concave curvature, positive where the contour is concave.
    const RealFunction concavity = [&turn](double theta) { return -1 / turn.at(theta).contourRadius; };
    std::optional<SearchPoint> tightest;
    for (const AngleStretch& stretch : concave) {
        const std::vector<std::pair<double, double>> parts =
            stretch.fromDeg <= stretch.toDeg
                ? std::vector<std::pair<double, double>>{{stretch.fromDeg, stretch.toDeg}}
                : std::vector<std::pair<double, double>>{{0, stretch.toDeg}, {stretch.fromDeg, 360}};
        for (const auto& [from, to] : parts) {
            const SearchPoint peak = largestWithin(concavity, turn.angles, from, to);
            if (peak.value > 0 && (!tightest || clearlyAbove(peak.value, tightest->value)))
                tightest = peak;
        }
    }
    if (!tightest)
        return std::nullopt;
    return AngleExtreme{1 / tightest->value, tightest->x};
}

void checkPitchCurve(const TurnPoints& turn, CamCheck& check)
{
    const CamDesign& cam = turn.cam;
    const std::vector<double>& angles = turn.angles;
    const RealFunction curvature = [&](double t) { return turn.at(t).pitchCurvature; };
    const double rf = followerOf(cam).rollerRadius(cam);
    // A closed curve turning once always has a convex part, so the sharpest bend is positive.
    const Sample sharpest = largestOver(curvature, angles, 0, 360);
    check.minConvexRadius = 1 / sharpest.value - rf;
    check.minConvexRadiusAtDeg = sharpest.x;
    check.concave = positiveStretches([&](double t) { return -curvature(t); }, angles);
    // Undercut where rf exceeds the convex radius 1/kappa, i.e. where rf kappa - 1 > 0.
    if (rf > 0)
        check.undercut = withZeroRadius(positiveStretches([&](double t) { return rf * curvature(t) - 1; }, angles),
                                        rf * sharpest.value - 1 >= -ZERO_RADIUS_SHARE, sharpest.x);
    if (!check.undercut.empty() && !cam.groove)
        check.warnings.push_back(
            {NoticeCode::ROLLER_UNDERCUT, "", "", -1, {rf, 1 / sharpest.value, sharpest.x}, {}});
    else
        check.minConcaveRadius = tightestConcave(turn, check.concave);
}

// Both walls of a grooved cam's track: the inner wall folds where the pitch curve's convex radius falls below the
// half width w, the outer wall where its concave radius does.
void checkGroove(const TurnPoints& turn, CamCheck& check)
{
    const CamDesign& cam = turn.cam;
    const RealFunction curvature = [&](double t) { return turn.at(t).pitchCurvature; };
    const RealFunction concavity = [&](double t) { return -turn.at(t).pitchCurvature; };
    const double w = grooveHalfWidth(cam);
    const Sample convex = largestOver(curvature, turn.angles, 0, 360);
    const Sample concave = largestOver(concavity, turn.angles, 0, 360);
    GrooveCheck groove;
    groove.trackWidth = 2 * w;
    groove.innerWallMinRadius = {1 / convex.value - w, convex.x};
    groove.outerWallMinRadius = {1 / convex.value + w, convex.x};
    groove.minConcavePitchRadius = concave.value > 0 ? 1 / concave.value : HUGE_VAL;
    if (concave.value > 0) {
        if (1 / concave.value + w < groove.innerWallMinRadius.value)
            groove.innerWallMinRadius = {1 / concave.value + w, concave.x};
        if (1 / concave.value - w < groove.outerWallMinRadius.value)
            groove.outerWallMinRadius = {1 / concave.value - w, concave.x};
    }
    groove.innerUndercut =
        withZeroRadius(positiveStretches([&](double t) { return w * curvature(t) - 1; }, turn.angles),
                       w * convex.value - 1 >= -ZERO_RADIUS_SHARE, convex.x);
    groove.outerUndercut =
        withZeroRadius(positiveStretches([&](double t) { return w * concavity(t) - 1; }, turn.angles),
                       w * concave.value - 1 >= -ZERO_RADIUS_SHARE, concave.x);
    if (!groove.innerUndercut.empty())
        check.warnings.push_back({NoticeCode::GROOVE_INNER_UNDERCUT, "", "", -1, {w, 1 / convex.value, convex.x}, {}});
    if (!groove.outerUndercut.empty())
        check.warnings.push_back(
            {NoticeCode::GROOVE_OUTER_UNDERCUT, "", "", -1, {w, 1 / concave.value, concave.x}, {}});
    check.groove = groove;
}

// The disk: a flat face's contour, or the pitch curve with a roller's undercut, and a grooved cam's walls.
void checkDisk(const TurnPoints& turn, CamCheck& check)
{
    if (followerOf(turn.cam).flatFace())
        checkFlatFace(turn, check);
    else
        checkPitchCurve(turn, check);
    if (turn.cam.groove)
        checkGroove(turn, check);
}

// The barrel's groove on the development: the pressure angle at the top, pitch and bottom where |s'| is largest;
// rho at the top and the bottom, and over the depth from the points' tightest curvature; the wall on the concave
// side folds where h |kappa| > 1 there.
void checkBarrel(const TurnPoints& turn, CamCheck& check)
{
    const CamDesign& cam = turn.cam;
    const std::vector<double>& angles = turn.angles;
    BarrelCheck barrel;
    const double h = barrel.halfWidth = barrelHalfWidth(cam);
    const Sample steepest = largestOver([&](double t) { return std::fabs(turn.at(t).ds); }, angles, 0, 360);
    const auto pressureAt = [&](double t) {
        return AngleExtreme{barrelPressureAngleDeg(t, steepest.value), steepest.x};
    };
    barrel.topPressureAngle = pressureAt(barrelTop(cam));
    barrel.pitchPressureAngle = pressureAt(barrelPitch(cam));
    barrel.bottomPressureAngle = pressureAt(barrelBottom(cam));
    // rho(t) = (t² + s'²)^(3/2) / (t |s''|): its smallest is where the bend t |s''| / (t² + s'²)^(3/2) is largest.
    const auto smallestRadiusAt = [&](double t) {
        const Sample sharpest = largestOver(
            [&](double theta) {
                const CamPoint p = turn.at(theta);
                return std::fabs(developmentCurvature(t, p.ds, p.dds));
            },
            angles, 0, 360);
        return AngleExtreme{1 / sharpest.value, sharpest.x};
    };
    barrel.topMinRadius = smallestRadiusAt(barrelTop(cam));
    barrel.bottomMinRadius = smallestRadiusAt(barrelBottom(cam));
    const RealFunction bend = [&](double t) { return turn.at(t).pitchCurvature; };
    const Sample sharpest = largestOver([&](double t) { return std::fabs(bend(t)); }, angles, 0, 360);
    barrel.minRadius = {1 / sharpest.value, sharpest.x};
    barrel.minRadiusDistance =
        std::clamp(std::fabs(turn.at(sharpest.x).ds) / std::sqrt(2.0), barrelBottom(cam), barrelTop(cam));
    barrel.upperUndercut = positiveStretches([&](double t) { return h * bend(t) - 1; }, angles);
    barrel.lowerUndercut = positiveStretches([&](double t) { return -h * bend(t) - 1; }, angles);
    if (!barrel.upperUndercut.empty() || !barrel.lowerUndercut.empty())
        check.warnings.push_back({NoticeCode::BARREL_WALL_UNDERCUT, "", "", -1,
                                  {h, barrel.minRadius.value, barrel.minRadius.atDeg, barrel.minRadiusDistance}, {}});
    check.barrel = barrel;
}

// Each cam kind's own part of the check, in CamKindId's order.
using KindCheck = void (*)(const TurnPoints& turn, CamCheck& check);
const KindCheck KIND_CHECKS[CAM_KIND_COUNT] = {checkDisk, checkBarrel};

} // namespace

CamCheck checkCam(const CamDesign& cam, int perDegree) { return checkTurn(TurnPoints(cam, scanAngles(cam, perDegree))); }

CamCheck checkTurn(const TurnPoints& turn)
{
    const CamDesign& cam = turn.cam;
    CamCheck check;
    check.infiniteJerkAngles = infiniteJerkAngles(cam.program);
    checkPressureAngles(turn, check);
    KIND_CHECKS[cam.kind](turn, check);
    if (!check.infiniteJerkAngles.empty())
        check.warnings.push_back({NoticeCode::INFINITE_JERK, "", "", -1, check.infiniteJerkAngles, {}});
    // A fitted table whose jerk changes sign more often than its moves need: noise made into motion.
    for (size_t k = 0; k < cam.program.segments.size(); k++) {
        if (cam.program.segments[k].kind != TABLE_SEGMENT)
            continue;
        const TableFit& fit = programTableFit(cam.program, static_cast<int>(k));
        if (fit.jerkSignChanges > fit.jerkChangesAllowed())
            check.warnings.push_back({NoticeCode::TABLE_JERK_WAVERS, "", "segments[" + std::to_string(k) + "].table",
                                      static_cast<int>(k),
                                      {double(k + 1), double(fit.jerkSignChanges), double(fit.jerkChangesAllowed()),
                                       double(fit.moves)},
                                      {}});
    }
    return check;
}

} // namespace camdesign
