// A machine: several cams on one shaft, each turned by its phase, and the rules its followers must keep between
// them. The machine angle Theta runs 0 ... 360 degrees; cam i stands at its own angle Theta - phase_i. Lifts in mm
// (an oscillating follower's in degrees of swing), angles in degrees, speed in rev/min.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "camdesign/design/cam_design.h"
#include "camdesign/text/notice.h"

namespace camdesign {

// The most cams one machine file holds: far more than any shaft carries.
constexpr int MAX_MACHINE_CAMS = 100;

// One cam on the shaft: its name, its phase (where its own angle 0 lies on the machine angle) and its design.
struct MachineCam {
    std::string name;
    double phaseDeg = 0;  // 0 <= phase < 360
    CamDesign design;
    std::string designFile;  // the file it came from, "" for a design given inline
};

// The rules between two followers: how they may share the machine's turn.
enum MachineRuleKind {
    CLEARANCE_RULE,  // two tools entering one space from opposite sides: lift_a + lift_b <= maxSum
    KEEP_OUT_RULE,   // never a above aboveA while b is above aboveB
    BEFORE_RULE,     // every motion of a ends before b's first motion begins, going round from Theta = 0
    MACHINE_RULE_KIND_COUNT
};
// "clearance", "keep_out", "before": the machine file's and the report's names, indexed by the kind.
extern const char* const MACHINE_RULE_WORDS[MACHINE_RULE_KIND_COUNT];

struct MachineRule {
    MachineRuleKind kind = CLEARANCE_RULE;
    std::string a, b;      // the cams' names
    double maxSum = 0;     // clearance: the largest lift_a + lift_b
    double aboveA = 0;     // keep_out: a's level
    double aboveB = 0;     // keep_out: b's level
};

struct Machine {
    std::string name;
    std::optional<double> speedRpm;  // every cam's speed on the shaft, replacing each design's own
    std::vector<MachineCam> cams;
    std::vector<MachineRule> rules;
};

// The index of the cam named `name`, -1 for none.
int machineCamIndex(const Machine& machine, const std::string& name);

// The first rule the machine breaks as a whole, as a notice naming the machine file's key ("cams[2].phase_deg",
// "rules[0].b"): a count of cams outside 1 ... MAX_MACHINE_CAMS, an empty or repeated name, a phase outside
// 0 ... 360, a speed outside the running speed's range, a rule naming an unknown cam or one cam twice, a negative
// level. The cams' own designs are checked where they are read.
std::optional<Notice> machineFault(const Machine& machine);

// The design of cam `index` as it runs on the shaft: the machine's speed, where it has one, in place of the
// design's own (a design without running inputs is given that speed alone).
CamDesign designOnShaft(const Machine& machine, int index);

// The cam's own angle at machine angle Theta: Theta - phase, brought into 0 ... 360.
double camAngleAt(double machineDeg, double phaseDeg);

} // namespace camdesign
