// The smallest cam that meets the limits: the base radius (and, if asked, the offset) found by bracketing and
// bisecting on the whole-turn check. Lengths in mm, angles in degrees.
#pragma once

#include <functional>
#include <optional>

#include "camdesign/analysis/cam_check.h"
#include "camdesign/design/design_rules.h"

namespace camdesign {

// What the cam must meet. A knife is bound by the pressure angle alone, a roller by the pressure angle and its
// pitch curve's bend, a flat face by its contour's radius of curvature; a grooved cam's pitch curve must bend no
// tighter than the factor x the track's half width, w = RF + clearance / 2, on either side (both walls).
struct SizingLimits {
    double maxPressureAngleDeg = 30;  // over the rises and returns
    double minRadiusFactor = 1;       // roller: smallest convex pitch radius >= factor x rf (1: no undercut);
                                      // grooved: convex and concave pitch radii >= factor x w
    double minRadius = 0.001;         // flat face: rho >= this (no cusp)
};

// A barrel is bound by the pressure angle at its groove's bottom and by its walls: the pitch curve on the
// development must bend no tighter than the factor x h at any distance the roller's axis spans (BARREL_WALL_LIMIT).
enum SizingLimit { PRESSURE_ANGLE_LIMIT, CURVATURE_LIMIT, CUSP_LIMIT, OUTER_WALL_LIMIT, BARREL_WALL_LIMIT };

struct CamSize {
    double baseRadius;    // the base radius (a barrel: its radius R, the groove's depth kept), in whole thousandths
                          // of a millimetre
    double offset;        // the design's, or the best one found (whole thousandths of a millimetre)
    SizingLimit binding;  // the limit that fails a step below
};

// The answers are rounded up to whole thousandths of a millimetre (k / 1000, the double a printed "x.xxx" reads
// back as), so that the radius as printed meets the limits itself.
constexpr double SIZE_STEPS_PER_MM = 1000;
// No radius beyond the largest length a design may have is tried.
constexpr double LARGEST_BASE_RADIUS_MM = MAX_LENGTH_MM;

// The smallest base radius (whole thousandths of a millimetre) meeting every limit that binds the cam's follower; with
// optimiseOffset (translating knife or roller) also the offset that gives the smallest such radius. The cam's
// own base radius is ignored. A barrel's radius instead, from just beyond D + h (the groove's depth and the wall's
// reach) up. Nothing when no radius up to LARGEST_BASE_RADIUS_MM meets them.
std::optional<CamSize> sizeCam(const CamDesign& cam, const SizingLimits& limits, bool optimiseOffset, int perDegree);

} // namespace camdesign
