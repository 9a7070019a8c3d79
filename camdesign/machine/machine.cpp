// The machine's rules as a whole: its cams' names and phases, its speed and the rules' cams and levels.
#include "camdesign/machine/machine.h"

#include <cmath>
#include <set>

#include "camdesign/text/number_text.h"

namespace camdesign {

// Indexed by MachineRuleKind, in the enum's order.
const char* const MACHINE_RULE_WORDS[MACHINE_RULE_KIND_COUNT] = {"clearance", "keep_out", "before"};

namespace {

// The running speed's range, as --speed and the design's "running.speed_rpm" take it.
constexpr double LOWEST_SPEED_RPM = 0.001;
// machineFault accepts both ends of this range.
constexpr double HIGHEST_SPEED_RPM = 1e5;

// A notice tied to a machine file key alone, with no text in its second field and -1 in its
// fourth.
Notice keyNotice(NoticeCode code, const std::string& key, std::vector<double> values = {},
                 std::vector<std::string> words = {})
{
    return Notice{code, "", key, -1, std::move(values), std::move(words)};
}

// Keys such as "cams[2].name" and "rules[0].b".
std::string camKey(size_t index, const char* field) { return "cams[" + std::to_string(index) + "]." + field; }
std::string ruleKey(size_t index, const char* field) { return "rules[" + std::to_string(index) + "]." + field; }

// Checks in order (both names known, the names distinct, levels not negative) and returns only the
// first fault.
std::optional<Notice> ruleFault(const Machine& machine, const MachineRule& rule, size_t index)
{
    // Side 0 is a and side 1 is b, so an unknown a is reported before an unknown b.
    const std::string* names[] = {&rule.a, &rule.b};
    for (int side = 0; side < 2; side++)
        if (machineCamIndex(machine, *names[side]) < 0)
            return keyNotice(NoticeCode::RULE_UNKNOWN_CAM, ruleKey(index, side == 0 ? "a" : "b"), {},
                             {*names[side]});
    if (rule.a == rule.b)
        return keyNotice(NoticeCode::RULE_SAME_CAM, ruleKey(index, "b"), {}, {rule.b});
    // Levels that belong to other kinds read as 0 and always pass, so only the rule's own levels
    // are checked; a before rule has none.
    const std::pair<const char*, double> levels[] = {
        {"max_sum_mm", rule.kind == CLEARANCE_RULE ? rule.maxSum : 0},
        {"above_a_mm", rule.kind == KEEP_OUT_RULE ? rule.aboveA : 0},
        {"above_b_mm", rule.kind == KEEP_OUT_RULE ? rule.aboveB : 0}};
    // Written as !(>= 0) so that NaN fails too.
    for (const auto& level : levels)
        if (!(level.second >= 0))
            return keyNotice(NoticeCode::RULE_LEVEL_NEGATIVE, ruleKey(index, level.first), {level.second});
    return std::nullopt;
}

} // namespace

// Returns the first match; names are unique once machineFault has passed.
int machineCamIndex(const Machine& machine, const std::string& name)
{
    for (size_t k = 0; k < machine.cams.size(); k++)
        if (machine.cams[k].name == name)
            return static_cast<int>(k);
    return -1;
}

std::optional<Notice> machineFault(const Machine& machine)
{
    const size_t count = machine.cams.size();
    if (count < 1 || count > MAX_MACHINE_CAMS)
        return keyNotice(NoticeCode::MACHINE_CAM_COUNT, "cams", {static_cast<double>(count), MAX_MACHINE_CAMS});
    // Only a given speed is checked; the negated range also rejects NaN.
    if (machine.speedRpm && !(*machine.speedRpm >= LOWEST_SPEED_RPM && *machine.speedRpm <= HIGHEST_SPEED_RPM))
        return Notice{NoticeCode::RUNNING_OUT_OF_RANGE, "", "speed_rpm", -1,
                      {LOWEST_SPEED_RPM, HIGHEST_SPEED_RPM, 1, 1}, {shortestText(*machine.speedRpm)}};
    std::set<std::string> names;
    for (size_t k = 0; k < count; k++) {
        const MachineCam& cam = machine.cams[k];
        if (cam.name.empty())
            return keyNotice(NoticeCode::MACHINE_NAME_EMPTY, camKey(k, "name"));
        // The second cam with a name is the one reported.
        if (!names.insert(cam.name).second)
            return keyNotice(NoticeCode::MACHINE_NAME_REPEATED, camKey(k, "name"), {}, {cam.name});
        // Phase must lie in [0, 360); NaN fails.
        if (!(cam.phaseDeg >= 0 && cam.phaseDeg < 360))
            return keyNotice(NoticeCode::MACHINE_PHASE_OUT_OF_RANGE, camKey(k, "phase_deg"), {cam.phaseDeg});
    }
    // Rules are checked only after every cam passes, so their names are looked up among valid,
    // unique cams.
    for (size_t k = 0; k < machine.rules.size(); k++)
        if (std::optional<Notice> fault = ruleFault(machine, machine.rules[k], k))
            return fault;
    return std::nullopt;
}

// The design is copied and the index is not checked; the machine's speed then replaces the copy's
// own.
CamDesign designOnShaft(const Machine& machine, int index)
{
    CamDesign design = machine.cams[static_cast<size_t>(index)].design;
    if (machine.speedRpm) {
        if (!design.running)
            design.running = CamRunning{};
        design.running->speedRpm = *machine.speedRpm;
    }
    return design;
}

double camAngleAt(double machineDeg, double phaseDeg)
{
    // fmod keeps the dividend's sign, e.g. machine 10 with phase 30 gives -20, then 340.
    const double theta = std::fmod(machineDeg - phaseDeg, 360.0);
    return theta < 0 ? theta + 360 : theta;
}

} // namespace camdesign
