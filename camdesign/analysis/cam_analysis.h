// The one analysis of a cam, computed once from its design and the sampling density: the sampled turn on one
// grid, every figure of the check with where it occurs, the dynamics where the design runs, and the warnings.
// Every report and file only formats this value. Lengths in mm, angles in degrees.
#pragma once

#include <optional>
#include <vector>

#include "camdesign/analysis/cam_check.h"
#include "camdesign/geometry/turn_points.h"
#include "camdesign/dynamics/cam_dynamics.h"
#include "camdesign/dynamics/cam_vibration.h"
#include "camdesign/text/notice.h"

namespace camdesign {

struct CamAnalysis {
    TurnPoints turn;                      // the design and its points on scanAngles' grid
    int perDegree;                        // the table's K: its rows are the angles j / K
    CamCheck check;                       // with the smallest concave radius; its warnings the check's own
    std::optional<CamDynamics> dynamics;  // with running inputs
    std::optional<CamVibration> vibration;  // with a train stiffness, and a steady state
    std::vector<Notice> warnings;         // the check's, then the dynamics'
    bool finite;                          // every figure is a finite number
    std::vector<ProgramJoint> joints = {};  // every joint of the program, the one at 0 first

    const CamDesign& design() const { return turn.cam; }
};

// Analyses the design once: its turn sampled at max(perDegree, 10) points a degree, every segment bound and law
// joint, and every segment MIN_SEGMENT_SAMPLES times at least; each extreme and stretch end refined between them.
CamAnalysis analyseCam(const CamDesign& design, int perDegree);

// True when every value is finite: the one test every report and file passes before it is written.
bool allFinite(const std::vector<double>& values);

} // namespace camdesign
