// The timing diagram's and table's values, each asked of the machine's analysis once.
#include "camdesign/machine/machine_timing.h"

#include <algorithm>

#include "camdesign/followers/follower.h"

namespace camdesign {

namespace {

// A stretch of cam angles moved by the phase onto the machine angle: one or two stretches within 0 ... 360.
void addOnShaft(std::vector<TimingSegment>& segments, double from, double to, double phase, SegmentKind kind)
{
    // The start is the stretch's first cam angle moved by the phase and brought by camAngleAt onto
    // the turn, while the end keeps the stretch's length, so it can pass 360; a start of 330 with
    // a stretch of 60° gives an end of 390.
    const double start = camAngleAt(from + phase, 0), end = start + (to - from);
    if (end <= 360) {
        segments.push_back({start, end, kind});
        return;
    }
    // Past 360 the stretch is cut in two: 330 to 390 becomes 330 to 360 and 0 to 30, both of the
    // same kind.
    segments.push_back({start, 360, kind});
    segments.push_back({0, end - 360, kind});
}

// The band's name and phase come from the machine's description and its lift from the analysis,
// taken at the same index, so the two cam lists must be in the same order.
TimingBand bandOf(const MachineAnalysis& machine, int index, const std::vector<double>& angles)
{
    const MachineCam& cam = machine.machine.cams[static_cast<size_t>(index)];
    const CamDesign& design = machine.cams[static_cast<size_t>(index)].design();
    TimingBand band{cam.name, cam.phaseDeg, followerOf(design).swings(), {}, programLargestLift(design.program), {}};
    for (double theta : angles)
        band.lift.push_back(liftOnShaft(machine, index, theta));
    const MotionProgram& program = design.program;
    const int count = static_cast<int>(program.segments.size());
    for (int k = 0; k < count; k++)
        addOnShaft(band.segments, segmentStartDeg(program, k), segmentEndDeg(program, k), cam.phaseDeg,
                   program.segments[static_cast<size_t>(k)].kind);
    // The rest of the turn after the program's last segment is drawn as a dwell, so the band's
    // segments cover the whole turn.
    if (programHasRest(program))
        addOnShaft(band.segments, programAngleDeg(program), 360, cam.phaseDeg, DWELL_SEGMENT);
    return band;
}

} // namespace

TimingDiagram timingDiagram(const MachineAnalysis& machine)
{
    TimingDiagram diagram;
    diagram.name = machine.machine.name;
    diagram.angles = machine.grid;
    // One non-finite lift in any band clears the flag for the whole diagram.
    for (size_t k = 0; k < machine.cams.size(); k++) {
        diagram.bands.push_back(bandOf(machine, static_cast<int>(k), diagram.angles));
        diagram.finite = diagram.finite && allFinite(diagram.bands.back().lift);
    }
    // The rule's description and its check are taken at the same index r, and its two cams are
    // turned into band indices by their names.
    for (size_t r = 0; r < machine.rules.size(); r++) {
        const MachineRule& rule = machine.machine.rules[r];
        const int a = machineCamIndex(machine.machine, rule.a), b = machineCamIndex(machine.machine, rule.b);
        for (const AngleStretch& broken : machine.rules[r].violations) {
            // A violation with fromDeg above toDeg runs through 0: 350 to 10 is given as 350 to
            // 360 and 0 to 10.
            if (broken.fromDeg <= broken.toDeg) {
                diagram.violations.push_back({broken.fromDeg, broken.toDeg, a, b});
            } else {
                diagram.violations.push_back({broken.fromDeg, 360, a, b});
                diagram.violations.push_back({0, broken.toDeg, a, b});
            }
        }
    }
    // Without a shaft, torqueNm stays empty and no torque band is drawn.
    diagram.torque = machine.shaft.has_value();
    if (diagram.torque)
        for (double theta : diagram.angles)
            diagram.torqueNm.push_back(shaftTorqueAt(machine, theta));
    diagram.finite = diagram.finite && allFinite(diagram.torqueNm);
    return diagram;
}

TimingTable timingTable(const MachineAnalysis& machine)
{
    TimingTable table;
    for (const MachineCam& cam : machine.machine.cams)
        table.names.push_back(cam.name);
    table.torque = machine.shaft.has_value();
    const int count = static_cast<int>(machine.cams.size());
    // Rows go from 0 to 360·perDegree − 1, so 360° itself, the same as 0°, is left out; a
    // perDegree of 2 gives 720 rows at 0, 0.5, ..., 359.5.
    for (int j = 0; j < 360 * machine.perDegree; j++) {
        std::vector<double> row = {static_cast<double>(j) / machine.perDegree};
        double torque = 0;
        for (int k = 0; k < count; k++) {
            const CamAnalysis& cam = machine.cams[static_cast<size_t>(k)];
            // Each cam's point comes from its own sampled turn at the angle camAngleOfRow gives
            // for row j, so no lift is interpolated here.
            const CamPoint point = cam.turn.at(camAngleOfRow(machine, k, j));
            row.push_back(point.s);
            // Only cams that drive the shaft add to the row's torque, each at its design's running
            // speed.
            if (table.torque && drivesShaft(cam))
                torque += followerAtSpeed(*cam.design().running, cam.design(), point).torque;
        }
        if (table.torque)
            row.push_back(torque);
        table.finite = table.finite && allFinite(row);
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace camdesign
