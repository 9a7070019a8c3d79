// What a machine's timing diagram and timing table need, collected once from its analysis: every follower's lift
// on the machine's grid, its segments and phase on the machine angle, the rules' violations, the shaft's torque.
// Plain data: the writers only format it. Machine angles in degrees; lifts in mm (degrees of swing); N·m.
#pragma once

#include <string>
#include <vector>

#include "camdesign/machine/machine_analysis.h"

namespace camdesign {

// A segment of a cam's program (or the rest of its turn, a dwell) on the machine angle; one that runs through
// 360° is given as two, each within 0 ... 360.
struct TimingSegment {
    double fromDeg, toDeg;
    SegmentKind kind;
};

// One follower's band.
struct TimingBand {
    std::string name;
    double phaseDeg;
    bool swings;                 // an oscillating follower: the lift is its swing in degrees
    std::vector<double> lift;    // one a diagram angle
    double highest;              // the largest lift
    std::vector<TimingSegment> segments;
};

// Where a rule is broken, across the bands of its two cams; within 0 ... 360 (one through 0 given as two).
struct TimingViolation {
    double fromDeg, toDeg;
    int bandA, bandB;
};

struct TimingDiagram {
    std::string name;
    std::vector<double> angles;  // the machine's grid, 0 ... 360
    std::vector<TimingBand> bands;  // in the file's order
    std::vector<TimingViolation> violations;
    bool torque = false;         // the machine runs at a speed: the shaft's torque is drawn in a last band
    std::vector<double> torqueNm;  // one a diagram angle
    bool finite = true;          // every value drawn is finite
};

TimingDiagram timingDiagram(const MachineAnalysis& machine);

// The timing table: Theta = j / K for j = 0 ... 360 K - 1, then every follower's lift (each at its own table's
// angle where its phase is a whole number of rows: camAngleOfRow), and at speed the shaft's torque.
struct TimingTable {
    std::vector<std::string> names;  // the followers' columns
    bool torque = false;
    std::vector<std::vector<double>> rows;
    bool finite = true;
};

TimingTable timingTable(const MachineAnalysis& machine);

} // namespace camdesign
