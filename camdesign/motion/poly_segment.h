// A motion segment as the one polynomial that meets the conditions demanded at its ends and at points between,
// and the constant-velocity segment. Lift in mm (or degrees of arm swing); derivatives per radian of cam angle.
#pragma once

#include <optional>
#include <vector>

#include "camdesign/text/notice.h"

namespace camdesign {

// Most conditions a polynomial segment may take: its degree is one less.
constexpr int MAX_POLY_CONDITIONS = 15;

// A lift S demanded at the fraction F of the segment, 0 < F < 1.
struct ViaPoint {
    double F, S;
};

// What the polynomial must meet: the lift at both ends, any end derivative given (per radian: mm/rad, mm/rad^2,
// mm/rad^3), and any via points, each in any order with distinct F. Every value is finite and angleDeg > 0.
struct PolyConditions {
    double angleDeg;
    double s0, s1;
    std::optional<double> v0, a0, j0;
    std::optional<double> v1, a1, j1;
    std::vector<ViaPoint> vias;
};

// Lift and its first three derivatives by the cam angle in radians.
struct SegmentLift {
    double s, ds, dds, ddds;
};

// The polynomial s(x) = sum c[i] x^i in x = (theta - theta0) / beta, 0..1 over the segment.
struct PolySegment {
    std::vector<double> coefficients;  // c[0], c[1], ...: mm (or degrees of swing), lowest power first
    std::vector<double> centred;       // the same polynomial in t = 2x - 1, lowest power first: what at() sums
    double betaRad;                    // the segment's angle in radians

    // The polynomial's degree: one less than the number of its conditions.
    int degree() const { return static_cast<int>(coefficients.size()) - 1; }
    // s and its derivatives per radian at x in 0..1: d^k s/dtheta^k = (d^k s/dx^k) / beta^k.
    SegmentLift at(double x) const;
    // Every x inside 0..1 where s' is zero, ascending: where the lift may turn between the segment's ends.
    std::vector<double> turningPoints() const;
};

// The polynomial meeting every condition to 1e-9 of the largest demanded value, or the notice refusing them
// (`segment` untouched then): a via point's F outside 0 < F < 1 or repeated (key "via"), more than
// MAX_POLY_CONDITIONS conditions, a polynomial or derivative that overflows (keyed by the largest condition), or
// conditions that fix no single polynomial or fix it only to a few digits.
std::optional<Notice> solvePolySegment(const PolyConditions& conditions, PolySegment& segment);

// The places in the open interval (lo, hi) where sum c[i] t^i is zero, ascending; a double root counts once.
std::vector<double> polynomialZeros(const std::vector<double>& c, double lo, double hi);

// The lift at x in 0..1 over a constant-velocity segment of angle betaRad that changes it by `change` from s0.
SegmentLift constantVelocityLift(double s0, double change, double betaRad, double x);

} // namespace camdesign
