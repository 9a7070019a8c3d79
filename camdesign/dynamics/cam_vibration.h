// The translating follower's train as a spring at the cam's steady speed: its steady vibration over the turn and
// what is left of it in every dwell. Units: N/mm, kg, N, mm, Hz; cam angles in degrees.
#pragma once

#include <optional>
#include <vector>

#include "camdesign/geometry/turn_points.h"
#include "camdesign/design/cam_running.h"
#include "camdesign/dynamics/one_mass.h"
#include "camdesign/text/notice.h"

namespace camdesign {

// The free vibration left at a dwell's start, and the time of the rise or return before it over the natural period.
struct DwellResidual {
    double fromDeg, toDeg;
    double residualMm;
    double ratio;  // NaN where no rise or return comes before the dwell
};

struct CamVibration {
    SteadyVibration steady;         // the mass over the turn, at any angle
    double naturalFrequencyHz, dampingRatio;
    AngleExtreme maxDeflection;     // largest |y - x|, mm
    AngleExtreme minContactForce, maxContactForce;  // F_c along the line of motion, N
    std::vector<AngleStretch> jumpStretches;        // F_c < 0: the follower leaves the cam
    std::vector<DwellResidual> dwells;              // every dwell, the rest of the turn too, in order
    std::vector<double> wallCrossovers;             // a grooved cam: where F_c changes sign (no jump there)
    std::optional<AngleExtreme> innerWallStress, outerWallStress;  // a grooved cam's, MPa, with a cam width
};

// The one-mass model of these running inputs (trainStiffness > 0, a mass).
OneMassModel oneMassModel(const CamRunning& running);

// The vibration over the turn's grid, each extreme and stretch end refined between its points, with its warnings
// (a jump the rigid model does not see when rigidJumps is false; a residual above 1 % of the lift before the
// dwell). Nothing, and a warning, when the undamped train resonates with a whole multiple of the turn.
std::optional<CamVibration> camVibration(const TurnPoints& turn, const CamRunning& running, bool rigidJumps,
                                         std::vector<Notice>& warnings);

} // namespace camdesign
