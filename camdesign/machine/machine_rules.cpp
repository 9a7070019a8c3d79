// The rules between followers: the two lifts' sum, the two levels kept out of together, and the order of two
// followers' motions, over the machine's turn.
#include "camdesign/machine/machine_rules.h"

#include <algorithm>
#include <cmath>

#include "camdesign/design/design_rules.h"

namespace camdesign {

namespace {

// The margin as the peak search finds it: the smallest margin is minus the largest breach. A breach within
// `tolerance` is the lifts' rounding (two dwells that just touch), not a collision.
MachineRuleCheck breachChecked(const RealFunction& breach, const std::vector<double>& grid, double tolerance)
{
    const SearchPoint worst = largestOver(breach, grid, 0, 360);
    MachineRuleCheck check{-worst.value, worst.x, !(worst.value > tolerance), {}};
    if (!check.holds)
        check.violations = positiveStretches(breach, grid);
    return check;
}

// A cam's motions (its segments that are not dwells) on the machine's turn, each [start, end] with its start
// brought into 0 ... 360 and its end after it (beyond 360 for a motion running on into the next turn).
std::vector<AngleStretch> motionsOnShaft(const MachineAnalysis& machine, int index)
{
    const MotionProgram& program = machine.cams[static_cast<size_t>(index)].design().program;
    const double phase = machine.machine.cams[static_cast<size_t>(index)].phaseDeg;
    std::vector<AngleStretch> motions;
    for (size_t k = 0; k < program.segments.size(); k++)
        if (program.segments[k].kind != DWELL_SEGMENT) {
            const int segment = static_cast<int>(k);
            const double from = segmentStartDeg(program, segment), to = segmentEndDeg(program, segment);
            const double start = camAngleAt(from + phase, 0);
            motions.push_back({start, start + (to - from)});
        }
    return motions;
}

// Every motion of a ends before b's first begins: the margin is the angle from a's last end to b's first start.
MachineRuleCheck orderChecked(const MachineAnalysis& machine, int a, int b)
{
    const std::vector<AngleStretch> motionsA = motionsOnShaft(machine, a), motionsB = motionsOnShaft(machine, b);
    double lastEnd = 0, firstStart = 360;
    for (const AngleStretch& motion : motionsA)
        lastEnd = std::max(lastEnd, motion.toDeg);
    for (const AngleStretch& motion : motionsB)
        firstStart = std::min(firstStart, motion.fromDeg);
    const double margin = firstStart - lastEnd;
    const double endOnTurn = lastEnd > 360 ? lastEnd - 360 : lastEnd;
    // Angles that add up to the same place within their rounding meet: a has ended as b begins.
    MachineRuleCheck check{margin, endOnTurn, margin >= -TURN_TOLERANCE_DEG, {}};
    if (!check.holds)
        check.violations.push_back({firstStart, endOnTurn});
    return check;
}

} // namespace

MachineRuleCheck checkRule(const MachineAnalysis& machine, const MachineRule& rule)
{
    const int a = machineCamIndex(machine.machine, rule.a), b = machineCamIndex(machine.machine, rule.b);
    const auto lift = [&machine](int index) {
        return [&machine, index](double theta) { return liftOnShaft(machine, index, theta); };
    };
    const RealFunction liftA = lift(a), liftB = lift(b);
    const double tolerance =
        ENDS_AT_ZERO_TOLERANCE * (programLargestLift(machine.cams[static_cast<size_t>(a)].design().program) +
                                  programLargestLift(machine.cams[static_cast<size_t>(b)].design().program));
    switch (rule.kind) {
    case CLEARANCE_RULE:
        return breachChecked([&](double theta) { return liftA(theta) + liftB(theta) - rule.maxSum; }, machine.grid,
                             tolerance);
    case KEEP_OUT_RULE:
        // Broken where both are above their levels: the smaller excess is then positive.
        return breachChecked(
            [&](double theta) { return std::min(liftA(theta) - rule.aboveA, liftB(theta) - rule.aboveB); },
            machine.grid, tolerance);
    default:
        return orderChecked(machine, a, b);
    }
}

Notice ruleWarning(const MachineRule& rule, const MachineRuleCheck& check)
{
    static const NoticeCode CODES[MACHINE_RULE_KIND_COUNT] = {
        NoticeCode::CLEARANCE_VIOLATED, NoticeCode::KEEP_OUT_VIOLATED, NoticeCode::BEFORE_VIOLATED};
    std::vector<double> values = {check.smallestMargin, check.atDeg};
    for (const AngleStretch& stretch : check.violations)
        values.insert(values.end(), {stretch.fromDeg, stretch.toDeg});
    return Notice{CODES[rule.kind], "", "", -1, values, {rule.a, rule.b}};
}

} // namespace camdesign
