// The one analysis of a machine: every cam analysed as it runs on the shaft, the rules between its followers
// checked at every machine angle, and the shaft's torque at speed. Every report and file of a machine only formats
// this value. Machine angles Theta in degrees; lifts in mm (an oscillating follower's in degrees of swing); N·m, J,
// kg·m².
#pragma once

#include <optional>
#include <vector>

#include "camdesign/analysis/cam_analysis.h"
#include "camdesign/machine/machine.h"

namespace camdesign {

// One rule's outcome over the turn.
struct MachineRuleCheck {
    double smallestMargin;  // clearance: max_sum - (lift_a + lift_b); keep_out: the larger of (above_a - lift_a)
                            // and (above_b - lift_b); before: b's first start less a's last end, degrees
    double atDeg;           // where the margin is smallest (before: where a's last motion ends)
    bool holds;             // the margin is never below 0 (beyond the lifts' rounding: 1e-9 of the two lifts,
                            // or of a degree for before)
    std::vector<AngleStretch> violations;  // machine angles where it is broken; from > to through 0
};

// The shaft's torque at the machine's speed: the sum of every cam's camshaft torque, each from its own dynamics.
struct ShaftTorque {
    AngleExtreme peak;          // the torque of largest size, signed, N·m
    double meanNm;              // over the turn
    double rmsNm;
    double energyFluctuationJ;  // ΔE: the largest swing of the integral of (T - T_mean) over the machine angle
    std::optional<double> flywheelInertia;  // I = ΔE / (Cs ω²), kg·m², for a coefficient of speed fluctuation
    std::vector<int> cams;      // the cams whose torque it holds: those with a mass (arm inertia)
};

struct MachineAnalysis {
    Machine machine;
    std::vector<CamAnalysis> cams;  // each cam's design on the shaft (designOnShaft), in the file's order
    int perDegree;
    std::vector<double> grid;       // the machine's one grid: phasedGrid of every cam's program
    std::vector<MachineRuleCheck> rules;  // one a rule, in the file's order
    std::optional<ShaftTorque> shaft;     // with the machine's speed
    std::vector<Notice> warnings;         // the rules' violations, in the rules' order
};

// The highest coefficient of speed fluctuation a flywheel is sized for: beyond it the shaft hardly turns evenly.
constexpr double MAX_SPEED_FLUCTUATION = 1;

// Analyses the machine once (machineFault has passed): each cam by analyseCam at perDegree, its rules over the
// machine's grid with the one peak search, and with a speed the shaft, its flywheel for speedFluctuation where given.
MachineAnalysis analyseMachine(const Machine& machine, int perDegree, std::optional<double> speedFluctuation);

// Whether the cam's torque counts on the shaft: it runs with a mass (arm inertia).
bool drivesShaft(const CamAnalysis& cam);
// Cam `index`'s lift at machine angle Theta.
double liftOnShaft(const MachineAnalysis& machine, int index, double machineDeg);
// Cam `index`'s camshaft torque at machine angle Theta, N·m; 0 for a cam without a mass (arm inertia).
double camTorqueOnShaft(const MachineAnalysis& machine, int index, double machineDeg);
// The shaft's torque at machine angle Theta: the sum over the cams that drive it, N·m.
double shaftTorqueAt(const MachineAnalysis& machine, double machineDeg);
// Cam `index`'s own angle at the machine's table row j (Theta = j / perDegree): where its phase is a whole number
// of rows, exactly its own table's angle, so that the two tables agree row for row.
double camAngleOfRow(const MachineAnalysis& machine, int index, int row);

} // namespace camdesign
