// The checks every cam course teaches, over the whole turn: largest pressure angles, smallest convex radius,
// concave and undercut stretches, a flat face's cusps and contact travel, jumps of the acceleration, and
// warnings as coded notices. Angles in degrees, lengths in mm.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "camdesign/geometry/turn_points.h"
#include "camdesign/text/notice.h"

namespace camdesign {

// A grooved cam's track, both walls over the whole turn. The inner wall (the island's edge) lies half the width
// inside the pitch curve, the outer wall (the ring's edge) half the width outside it.
struct GrooveCheck {
    double trackWidth;                        // 2 RF + clearance, mm
    // Each wall's smallest radius of curvature, mm: the inner wall's 1/k - w where the pitch curve is convex, and
    // 1/|k| + w where concave; the outer wall's 1/k + w and 1/|k| - w. Negative where the wall folds over.
    AngleExtreme innerWallMinRadius, outerWallMinRadius;
    double minConcavePitchRadius;             // the pitch curve's, mm; infinite where it is nowhere concave
    std::vector<AngleStretch> innerUndercut;  // the pitch curve bends tighter than w on its convex side
    std::vector<AngleStretch> outerUndercut;  // ... on its concave side
};

// A barrel's groove on the development at the distances t from the axis that the roller's axis spans: the top
// t = R, the pitch t = R - D / 2 and the bottom t = R - D.
struct BarrelCheck {
    double halfWidth;  // h = RF + clearance / 2, mm
    // The largest pressure angle atan(|s'| / t) at the top, the pitch and the bottom, degrees: all where |s'| is
    // largest.
    AngleExtreme topPressureAngle, pitchPressureAngle, bottomPressureAngle;
    // The pitch curve's smallest radius of curvature on the development at the top and at the bottom, and over
    // every t in [R - D, R] with the distance where it is met, mm.
    AngleExtreme topMinRadius, bottomMinRadius, minRadius;
    double minRadiusDistance;
    // Where the wall on the concave side folds (rho < h somewhere over the depth): the wall towards +z (the curve
    // bends towards it, s'' > 0) and the wall towards -z.
    std::vector<AngleStretch> upperUndercut, lowerUndercut;
};

struct CamCheck {
    double riseMaxPressureAngleDeg;    // largest |pressure angle| over every rise (0 for a flat face)
    double riseMaxPressureAngleAtDeg;
    double returnMaxPressureAngleDeg;  // over every return
    double returnMaxPressureAngleAtDeg;
    std::vector<AngleExtreme> segmentMaxPressureAngle;  // one per program segment, dwells included
    // Smallest radius of the working contour where it is convex: the pitch curve's radius less rf, taken where
    // the pitch curve bends most. Negative when the roller is larger than that radius, i.e. when it undercuts.
    // For a flat face: the contour's smallest radius of curvature rho, as minContourRadius.
    double minConvexRadius = 0;
    double minConvexRadiusAtDeg = 0;
    std::vector<AngleStretch> concave;   // the pitch curve is concave (never for a flat face)
    // The working contour's smallest concave radius of curvature over the concave stretches (the largest cutter
    // that fits it); nothing where it is nowhere concave or crosses itself.
    std::optional<AngleExtreme> minConcaveRadius;
    std::vector<AngleStretch> undercut;  // a roller's radius reaches the pitch curve's convex radius
    // Flat face only (zero otherwise): rho = r0 + s + s'' at its smallest, the cusps where rho <= 0 (to its
    // rounding), and the contact point's signed distance from the stem's axis at its smallest and largest.
    AngleExtreme minContourRadius{0, 0};
    std::vector<AngleStretch> cusps;
    AngleExtreme contactMin{0, 0}, contactMax{0, 0};
    double faceWidth = 0;                // contactMax - contactMin
    std::vector<double> infiniteJerkAngles;  // where the acceleration jumps
    std::vector<Notice> warnings;
    std::optional<GrooveCheck> groove;   // a grooved cam's walls
    std::optional<BarrelCheck> barrel;   // a barrel's groove (then the disk's radii above are not given)
};

// True when the working contour crosses itself (a roller's undercut, a flat face's cusp): no machine can cut it.
inline bool contourCrossesItself(const CamCheck& check) { return !check.undercut.empty() || !check.cusps.empty(); }

// A flat face's contact's largest distance from the stem's axis over the turn, mm (0 for other followers).
inline double contactReach(const CamCheck& check)
{
    return std::max(std::fabs(check.contactMin.value), std::fabs(check.contactMax.value));
}

// True when either wall of a grooved cam's track folds over itself: no track can be cut.
inline bool grooveWallCrosses(const CamCheck& check)
{
    return check.groove && (!check.groove->innerUndercut.empty() || !check.groove->outerUndercut.empty());
}

struct TurnPoints;
// The check over the turn's points (scanAngles' grid): each extreme and each stretch end refined between them.
CamCheck checkTurn(const TurnPoints& turn);
// The same, sampling the turn at perDegree points a degree (at least ten), every segment boundary and law joint.
CamCheck checkCam(const CamDesign& cam, int perDegree);

} // namespace camdesign
