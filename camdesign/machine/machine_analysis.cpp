// The machine analysed once: its cams as they run on the shaft, its one grid, its rules and its shaft.
#include "camdesign/machine/machine_analysis.h"

#include <cmath>

#include "camdesign/followers/follower.h"
#include "camdesign/machine/machine_rules.h"
#include "camdesign/machine/machine_shaft.h"

namespace camdesign {

MachineAnalysis analyseMachine(const Machine& machine, int perDegree, std::optional<double> speedFluctuation)
{
    MachineAnalysis analysis{machine, {}, perDegree, {}, {}, std::nullopt, {}};
    std::vector<const MotionProgram*> programs;
    std::vector<double> phases;
    for (size_t k = 0; k < machine.cams.size(); k++) {
        // Each cam is analysed with the machine's speed in place of its design's own.
        analysis.cams.push_back(analyseCam(designOnShaft(machine, static_cast<int>(k)), perDegree));
        phases.push_back(machine.cams[k].phaseDeg);
    }
    // Pointers are taken in a second loop, after analysis.cams has stopped growing, so no
    // push_back reallocation can follow them.
    for (const CamAnalysis& cam : analysis.cams)
        programs.push_back(&cam.design().program);
    // As fine as each cam's own analysis: never coarser than 0.1°, every segment sampled enough.
    analysis.grid = phasedGrid(programs, phases, std::max(perDegree, 10), SEGMENT_SAMPLES);
    for (const MachineRule& rule : machine.rules) {
        analysis.rules.push_back(checkRule(analysis, rule));
        // A warning is added only for a broken rule, so warnings need not line up with rules by
        // index.
        if (!analysis.rules.back().holds)
            analysis.warnings.push_back(ruleWarning(rule, analysis.rules.back()));
    }
    // Torque needs a speed, so without one shaft stays empty.
    if (machine.speedRpm)
        analysis.shaft = shaftTorque(analysis, speedFluctuation);
    return analysis;
}

bool drivesShaft(const CamAnalysis& cam)
{
    const CamDesign& design = cam.design();
    // Counts only with running inputs and a positive inertia; otherwise camTorqueOnShaft gives 0.
    return design.running && followerOf(design).inertia(*design.running) > 0;
}

double liftOnShaft(const MachineAnalysis& machine, int index, double machineDeg)
{
    const size_t k = static_cast<size_t>(index);
    return programLiftAt(machine.cams[k].design().program, camAngleAt(machineDeg, machine.machine.cams[k].phaseDeg)).s;
}

double camTorqueOnShaft(const MachineAnalysis& machine, int index, double machineDeg)
{
    const CamAnalysis& cam = machine.cams[static_cast<size_t>(index)];
    if (!drivesShaft(cam))
        return 0;
    const double theta = camAngleAt(machineDeg, machine.machine.cams[static_cast<size_t>(index)].phaseDeg);
    // turn.at reuses a stored point where theta lies on the cam's grid and computes one elsewhere.
    return followerAtSpeed(*cam.design().running, cam.design(), cam.turn.at(theta)).torque;
}

double shaftTorqueAt(const MachineAnalysis& machine, double machineDeg)
{
    double sum = 0;
    for (size_t k = 0; k < machine.cams.size(); k++)
        sum += camTorqueOnShaft(machine, static_cast<int>(k), machineDeg);
    return sum;
}

double camAngleOfRow(const MachineAnalysis& machine, int index, int row)
{
    // Rows in one turn of the machine's table.
    const int rows = 360 * machine.perDegree;
    const double phase = machine.machine.cams[static_cast<size_t>(index)].phaseDeg;
    const double phaseRows = phase * machine.perDegree;
    // A phase between rows has no exact row of its own, so the angle is converted as a real
    // number.
    if (phaseRows != std::round(phaseRows))
        return camAngleAt(static_cast<double>(row) / machine.perDegree, phase);
    // Integer arithmetic keeps the angle exact; the double modulo handles negatives, e.g.
    // perDegree 10, phase 30, row 100: (100 - 300) % 3600 = -200, plus 3600 = 3400, giving 340°.
    const int own = ((row - static_cast<int>(std::round(phaseRows))) % rows + rows) % rows;
    return static_cast<double>(own) / machine.perDegree;
}

} // namespace camdesign
