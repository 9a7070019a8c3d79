// A function of the cam angle over the whole turn: sampled on a grid that holds every segment bound and law joint,
// its largest value and the stretches where it is positive refined between the samples. Angles in degrees.
#pragma once

#include <vector>

#include "camdesign/analysis/angle_search.h"
#include "camdesign/analysis/cam_check.h"

// Refinement stops when the bracket is this narrow: far below what any report prints.
constexpr double ANGLE_TOLERANCE_DEG = 1e-10;
// However narrow a segment (or a stretch between law joints), the grid samples it at least this often, so that
// its extremes and stretches are bracketed whatever the grid's density.
constexpr int MIN_SEGMENT_SAMPLES = 16;
// Two places whose values agree within this share are equal: the smallest angle of them is the one reported.
constexpr double EQUAL_VALUE_SHARE = 1e-9;

// The cam's points at a list of angles, each computed once: the check and the dynamics scan a dozen figures over
// the same angles, and only the refinements between the samples need new points.
struct TurnPoints {
    CamDesign cam;
    std::vector<double> angles;     // ascending, degrees
    std::vector<CamPoint> points;   // points[i] = camPointAt(cam, angles[i])
    mutable size_t next = 0;        // the index after the last one found: a scan asks in ascending order

    TurnPoints(const CamDesign& cam, std::vector<double> ascendingAngles);
    // The index of theta among the angles, or -1 when it is not one of them.
    long indexOf(double theta) const;
    // The cam's point at theta: the stored one where theta is listed, else computed.
    CamPoint at(double theta) const;
};

// What a grid holds beside its regular angles j / perDegree and the program's breaks.
enum GridExtras {
    BREAKS_ONLY,        // nothing more
    SEGMENT_SAMPLES,    // MIN_SEGMENT_SAMPLES evenly in every stretch between breaks the regular angles leave sparser
    PAST_BREAKS,        // each break again just after it, so that a plot draws a jump as a step
};
// The turn's one grid over [0, 360], ascending: j / perDegree, every segment bound and law joint (where the lift's
// second derivative can jump and an extreme can sit on a kink), and the extras asked for.
std::vector<double> turnGrid(const MotionProgram& program, int perDegree, GridExtras extras);
// The analysis' grid: turnGrid at perDegree a degree but never under ten, every segment sampled MIN_SEGMENT_SAMPLES
// times at least, so that the check does not depend on the table's density beyond the refinement's tolerance.
std::vector<double> scanAngles(const CamDesign& cam, int perDegree);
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
