// Cam tables for servo drives (electronic cams): the cam's lift at N evenly spaced master positions with its first
// two derivatives, and how far a drive's interpolation between them strays from the cam, so that a designer can
// choose N. Master positions in degrees; lift in mm (degrees of swing); derivatives per degree of master.
#pragma once

#include <optional>
#include <vector>

#include "camdesign/machine/machine.h"
#include "camdesign/motion/motion_program.h"
#include "camdesign/sampling/turn_scan.h"

namespace camdesign {

// How a drive fills in between the table's points: straight lines (what most drives do), or cubic Hermite curves
// through each point's position and velocity.
enum EcamInterpolation { LINEAR_ECAM, HERMITE_ECAM, ECAM_INTERPOLATION_COUNT };
// "linear", "hermite", indexed by the interpolation.
extern const char* const ECAM_INTERPOLATION_WORDS[ECAM_INTERPOLATION_COUNT];

constexpr int MIN_ECAM_POINTS = 2;
constexpr int MAX_ECAM_POINTS = 1 << 20;

struct EcamTable {
    int points;
    // At master j * 360 / N, j = 0 ... N - 1: the lift, its velocity per degree and its acceleration per degree².
    std::vector<double> position, velocity, acceleration;
    // The largest distance from the cam of each interpolation between the points, and where (master degrees).
    AngleExtreme deviation[ECAM_INTERPOLATION_COUNT];
    bool finite;  // every number of the table is finite
};

// The master position of row j of a table of N points: j * 360 / N degrees.
inline double ecamMaster(int row, int points) { return 360.0 * row / points; }

// The program's table of `points` rows (MIN_ECAM_POINTS ... MAX_ECAM_POINTS), its master the machine angle of a
// cam turned by `phaseDeg` (the cam's own angle for 0), each deviation found with the one peak search between the
// points: every interval sampled at its quarters and at every break of the program, and those whose samples come
// within half of the largest refined. An interval's error is smooth between breaks, so its samples bracket its peak.
EcamTable ecamTable(const MotionProgram& program, int points, double phaseDeg = 0);

// The table of the smallest power of two N whose `interpolation` stays within `tolerance` of the cam; the table of
// MAX_ECAM_POINTS when none up to it does (its deviation then above the tolerance).
EcamTable ecamTableWithin(const MotionProgram& program, double tolerance, EcamInterpolation interpolation,
                          double phaseDeg = 0);

} // namespace camdesign
