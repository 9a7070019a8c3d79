// A function of the cam angle over the whole turn: sampled on a grid that holds every segment bound and law joint,
// its largest value and the stretches where it is positive refined between the samples. Angles in degrees.
#pragma once

#include <vector>

#include "camdesign/motion/motion_program.h"
#include "camdesign/search/angle_search.h"

namespace camdesign {

// From fromDeg to toDeg in the direction of growing theta; a stretch through 0 degrees has fromDeg > toDeg.
struct AngleStretch {
    double fromDeg;
    double toDeg;
};

// A value and the cam angle where it is reached.
struct AngleExtreme {
    double value;
    double atDeg;
};

// Refinement stops when the bracket is this narrow: far below what any report prints.
constexpr double ANGLE_TOLERANCE_DEG = 1e-10;
// However narrow a segment (or a stretch between law joints), the grid samples it at least this often, so that
// its extremes and stretches are bracketed whatever the grid's density.
constexpr int MIN_SEGMENT_SAMPLES = 16;
// Two places whose values agree within this share are equal: the smallest angle of them is the one reported.
constexpr double EQUAL_VALUE_SHARE = 1e-9;

// What a grid holds beside its regular angles j / perDegree and the program's breaks.
enum GridExtras {
    BREAKS_ONLY,        // nothing more
    SEGMENT_SAMPLES,    // MIN_SEGMENT_SAMPLES evenly in every stretch between breaks the regular angles leave sparser
    PAST_BREAKS,        // each break again just after it, so that a plot draws a jump as a step
};
// The turn's one grid over [0, 360], ascending: j / perDegree, every segment bound and law joint (where the lift's
// second derivative can jump and an extreme can sit on a kink), and the extras asked for.
std::vector<double> turnGrid(const MotionProgram& program, int perDegree, GridExtras extras);
// One grid for several programs on one shaft, each turned by its phase (its angle 0 at the shaft's phase, degrees):
// the shaft's angles j / perDegree over [0, 360] and, moved by its phase into 0 ... 360, whatever else each
// program's turnGrid holds (its breaks and the extras asked for). Ascending.
std::vector<double> phasedGrid(const std::vector<const MotionProgram*>& programs, const std::vector<double>& phases,
                               int perDegree, GridExtras extras);
// Whether a exceeds b by more than EQUAL_VALUE_SHARE of their size: a later place must, to be reported instead.
bool clearlyAbove(double a, double b);

// The largest value of f over [from, to] of the ascending angles and where: every local peak of the samples refined
// between its neighbours. NaN for both when f is NaN everywhere.
SearchPoint largestOver(const RealFunction& f, const std::vector<double>& angles, double from, double to);

// The stretches of the turn where f > 0. A peak that rises above zero between two samples that do not is found by
// refining every sampled peak first; a stretch running through 360 and on from 0 becomes one, from > to.
std::vector<AngleStretch> positiveStretches(const RealFunction& f, const std::vector<double>& angles);
// The angles where f changes sign over the turn, ascending and each once (0° for 360°): the ends of
// positiveStretches' stretches.
std::vector<double> signChanges(const RealFunction& f, const std::vector<double>& angles);

} // namespace camdesign
