// The rules between a machine's followers, each checked at every machine angle with the one peak search.
// Lifts in mm (degrees of swing), machine angles in degrees.
#pragma once

#include "camdesign/machine/machine_analysis.h"

namespace camdesign {

// The rule's smallest margin, where, whether it holds and where it is broken, over the machine's grid (the cams
// analysed, the grid made).
MachineRuleCheck checkRule(const MachineAnalysis& machine, const MachineRule& rule);

// The warning of a broken rule: {smallest margin, at deg, then from, to of each violation}, words {a, b}.
Notice ruleWarning(const MachineRule& rule, const MachineRuleCheck& check);

} // namespace camdesign
