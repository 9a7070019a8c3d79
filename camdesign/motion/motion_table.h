// A motion table read in: points (x, lift) from a CSV of two named columns, and the quintic spline through them or,
// given a tolerance, the smoothest one within it. x in degrees from the segment's start (deg,lift) or as fractions
// 0..1 of it (t,s); lift in mm (or degrees of arm swing); derivatives per radian of cam angle.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "camdesign/motion/spline_segment.h"

namespace camdesign {

// Fewest and most points a table may hold.
constexpr int MIN_TABLE_POINTS = 4;
constexpr int MAX_TABLE_POINTS = 100000;

// How a table gives its x: degrees from the segment's start ("deg,lift") or fractions of it ("t,s").
enum TableAxis { TABLE_DEGREES, TABLE_FRACTIONS };

struct MotionTable {
    TableAxis axis = TABLE_DEGREES;
    std::vector<std::array<double, 2>> points;  // x, lift as given
};

// The table in a CSV text: the header deg,lift or t,s, then one x,lift a line (blank lines skipped), each a finite
// decimal number and x strictly increasing; a notice whose first value is the file's line otherwise, or when the
// table holds fewer than MIN_TABLE_POINTS or more than MAX_TABLE_POINTS points.
std::optional<Notice> readMotionTable(const std::string& text, MotionTable& table);

// What a table's spline must meet besides its points: the segment's angle, the lift, velocity and acceleration it
// starts with (per radian), the velocity and acceleration it ends with, and the largest root-mean-square residual
// allowed, mm (0: through every point).
struct TableConditions {
    double angleDeg;
    double s0, v0, a0, v1, a1;
    double fit;
};

// A fitted jerk's sign changes over the segment are counted without its lobes (stretches of one sign) whose
// largest |jerk| is below this share of the largest over the segment: ringing, not motion.
constexpr double JERK_LOBE_SHARE = 0.25;
// The lift rises or falls when it moves by more than this share of the table's range from its last turn.
constexpr double TABLE_MOVE_SHARE = 0.02;
// A rise or fall from rest to rest has a jerk that changes sign twice; this many a move leaves room for a motion
// that slows down once between its ends. More, and the points are likely noisy.
constexpr int JERK_CHANGES_PER_MOVE = 4;

// The fitted spline (order 6, in x = (theta - theta0) / beta), how far it passes from the points, and how often its
// jerk changes sign against how often the table's moves would have it change.
struct TableFit {
    SplineSegment spline;
    double residualMax = 0, residualMaxAtX = 0, residualRms = 0;
    int jerkSignChanges = 0;  // counted as JERK_LOBE_SHARE says
    int moves = 0;            // the table's rises and falls, as TABLE_MOVE_SHARE says
    // The most sign changes the moves allow: JERK_CHANGES_PER_MOVE a move (one move for a table that barely moves).
    int jerkChangesAllowed() const { return JERK_CHANGES_PER_MOVE * std::max(moves, 1); }
};

// The quintic spline that passes through the table's first and last points exactly, meets the end conditions, and
// either every point (fit 0) or, smoothest by the integral of its jerk squared, keeps the residuals' root mean
// square within the fit. Refused: x not spanning the segment (0 to the angle, or 0 to 1) {first x, last x, end},
// a first lift that does not meet s0 {lift, s0}, a fit below 0 {fit}, or a solve that fails.
std::optional<Notice> fitMotionTable(const MotionTable& table, const TableConditions& conditions, TableFit& fit);

} // namespace camdesign
