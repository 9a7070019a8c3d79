// A motion segment as a B-spline of order K through any number of conditions: the lift, velocity and acceleration
// demanded at its ends and at places between. Lift in mm (or degrees of arm swing); derivatives per radian of cam
// angle; the spline's own variable is x = (theta - theta0) / beta on 0..1.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "camdesign/motion/poly_segment.h"

namespace camdesign {

// The orders a spline may have (order K: pieces of degree K - 1), and the one it has unless told.
constexpr int MIN_SPLINE_ORDER = 4;
constexpr int MAX_SPLINE_ORDER = 10;
constexpr int DEFAULT_SPLINE_ORDER = 6;
// Most conditions (and so control values) a spline may take.
constexpr int MAX_SPLINE_CONDITIONS = 200;
// From this order on, a spline also meets the jerk at both ends (the neighbour's at the start, 0 at the end).
constexpr int SPLINE_JERK_ORDER = 8;

// The lift S demanded at the fraction F of the segment, 0 < F < 1, and its velocity (per radian) and acceleration
// (per radian squared) there where given.
struct SplineConstraint {
    double F, S;
    std::optional<double> V, A;
};

// What the spline must meet: its order, both ends' lift, velocity and acceleration (and jerk from
// SPLINE_JERK_ORDER on), and every constraint; the whole clamped knot vector, or none for the averaged one.
struct SplineConditions {
    double angleDeg;
    int order;
    double s0, v0, a0, j0;
    double s1, v1, a1, j1;
    std::vector<SplineConstraint> constraints;
    std::vector<double> knots;
};

// The spline s(x) = sum c[i] N[i,K](x) over its clamped knots, as solved.
struct SplineSegment {
    int order = 0;
    std::vector<double> knots;         // n + order values from 0 to 1, order zeros first and order ones last
    std::vector<double> coefficients;  // the n control values c[i], mm (or degrees of swing)
    double betaRad = 0;                // the segment's angle in radians

    // s and its derivatives per radian at x in 0..1.
    SegmentLift at(double x) const;
    // Every x inside 0..1 where s' is zero, ascending: where the lift may turn between the segment's ends.
    std::vector<double> turningPoints() const;
    // The distinct knots strictly inside 0..1, ascending: where the pieces meet.
    std::vector<double> interiorKnots() const;
    // A bound on |s''| per radian squared over the segment: the largest control value of the second derivative.
    double accelerationBound() const;
};

// The basis functions of `order` on `knots` nonzero at x in 0..1 and their derivative of order `derivative` (at
// most order - 1) by x there, written to values[0 .. order - 1]; returns the first one's index.
int splineBasisAt(const std::vector<double>& knots, int order, double x, int derivative, double* values);

// How many conditions a spline of this order with these constraints meets: both ends and each constraint's values.
int splineConditionCount(int order, const std::vector<SplineConstraint>& constraints);

// The knots the averaging rule gives the conditions' places `sites` (ascending, one per condition, n >= order):
// order zeros, each interior knot the mean of order - 1 consecutive sites after the first, order ones.
std::vector<double> averagedKnots(const std::vector<double>& sites, int order);

// The spline meeting every condition to 1e-9 of the largest demanded value, or the notice refusing them (`segment`
// untouched then): an order outside MIN..MAX_SPLINE_ORDER (key "order"); a constraint's F outside 0 < F < 1 or
// repeated (key "constraints[j]"); fewer conditions than the order or more than MAX_SPLINE_CONDITIONS; knots not
// n + K non-decreasing values clamped at 0 and 1 (key "knots"); knots that leave a condition without the support of
// its basis function (keyed by that condition); a solution that overflows or misses a condition.
std::optional<Notice> solveSplineSegment(const SplineConditions& conditions, SplineSegment& segment);

} // namespace camdesign
