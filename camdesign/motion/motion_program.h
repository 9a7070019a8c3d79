// A cam's motion program: rises, dwells and returns in order from theta = 0, each with its own law, and the lift
// over the turn with its derivatives. Angles in degrees; lift in mm (degrees of arm swing for an oscillating
// follower); derivatives per radian of cam angle.
#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "camdesign/motion/poly_segment.h"
#include "camdesign/motion/motion_table.h"
#include "camdesign/motion/segment_law.h"
#include "camdesign/motion/spline_segment.h"

namespace camdesign {

enum SegmentKind {
    RISE_SEGMENT,
    DWELL_SEGMENT,
    RETURN_SEGMENT,
    POLY_SEGMENT,
    CV_SEGMENT,
    SPLINE_SEGMENT,
    TABLE_SEGMENT,
    SEGMENT_KIND_COUNT
};

// Whether a segment of this kind is solved from conditions (a poly, a spline or a table): its lift ends at its own
// END, may rise and fall within it, and takes v0, a0 from the segment before it.
inline bool solvedKind(SegmentKind kind)
{
    return kind == POLY_SEGMENT || kind == SPLINE_SEGMENT || kind == TABLE_SEGMENT;
}
// Whether a segment's lift is a B-spline once solved: a spline's or a table's.
inline bool splineKind(SegmentKind kind) { return kind == SPLINE_SEGMENT || kind == TABLE_SEGMENT; }

// A polynomial segment's conditions besides its two end lifts: each end derivative where given (per radian: mm/rad,
// mm/rad^2, mm/rad^3) and its via points. v0/a0 and v1/a1 left out take their neighbours' values.
struct PolyGiven {
    std::optional<double> v0, a0, j0, v1, a1, j1;
    std::vector<ViaPoint> vias;
};

// A spline segment's order as given (checked when it is solved), its constraints and its whole clamped knot
// vector, or none for the knots the averaging rule gives.
struct SplineGiven {
    double order = DEFAULT_SPLINE_ORDER;
    std::vector<SplineConstraint> constraints;
    std::vector<double> knots;
};

// A motion table's points as given and the largest root-mean-square residual its fit may leave, mm (0: through
// every point).
struct TableGiven {
    MotionTable table;
    double fit = 0;
};

struct MotionSegment {
    SegmentKind kind;
    double angleDeg;        // > 0, cam angle the segment takes
    double lift;            // mm (degrees of arm swing for an oscillating follower): a rise's or return's change,
                            // 0 for a dwell, a poly's or spline's lift at its end, a cv's signed change
    SegmentLaw law;         // a rise's or return's only
    PolyGiven poly = {};    // a poly's only
    SplineGiven spline = {};  // a spline's only
    TableGiven table = {};    // a table's only; its lift is its last point's
};

struct ProgramPlaces;

// A program's segments in order. They are read by index and changed only through push_back, set or assignment,
// so that where each segment lies is worked out once, at the first evaluation after a change, and every later one
// finds its segment by bisection. That first evaluation fills a cache: one program is not to be evaluated for the
// first time from two threads at once.
class SegmentList {
public:
    SegmentList() = default;
    SegmentList(std::initializer_list<MotionSegment> segments) : items(segments) {}
    explicit SegmentList(std::vector<MotionSegment> segments) : items(std::move(segments)) {}

    size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    const MotionSegment& operator[](size_t k) const { return items[k]; }
    std::vector<MotionSegment>::const_iterator begin() const { return items.begin(); }
    std::vector<MotionSegment>::const_iterator end() const { return items.end(); }
    void push_back(const MotionSegment& segment)
    {
        items.push_back(segment);
        places.reset();
    }
    // Puts `segment` in place of segment k.
    void set(size_t k, const MotionSegment& segment)
    {
        items[k] = segment;
        places.reset();
    }

private:
    std::vector<MotionSegment> items;
    // Every segment's bounds and end lifts, made from items when first asked for; shared by copies.
    mutable std::shared_ptr<const ProgramPlaces> places;
    friend const ProgramPlaces& placesOf(const SegmentList& segments);
};

// From theta = 0, in order; the rest of the turn (if the angles add up to less than 360) is a dwell at zero lift.
struct MotionProgram {
    SegmentList segments;
};

// Lift and its derivatives by the cam angle in RADIANS: s (mm or deg), ds (per rad), dds (per rad^2), ddds (per rad^3).
struct ProgramLift {
    double s, ds, dds, ddds;
};

// A return plays its law backwards. A return that ends within ENDS_AT_ZERO_TOLERANCE times the largest lift of
// zero ends exactly at zero. A boundary belongs to the earlier segment.
ProgramLift programLiftAt(const MotionProgram& program, double thetaDeg);

// Rises and returns that cancel within this share of the largest lift bring the follower back to zero.
constexpr double ENDS_AT_ZERO_TOLERANCE = 1e-9;

// A segment's bounds and the lift before and after it; index segments.size() is the rest of the turn.
double segmentStartDeg(const MotionProgram& program, int index);
double segmentEndDeg(const MotionProgram& program, int index);
double segmentStartLift(const MotionProgram& program, int index);
double segmentEndLift(const MotionProgram& program, int index);
// Sum of the segments' angles, degrees.
double programAngleDeg(const MotionProgram& program);
// The highest lift the follower reaches (mm or degrees).
double programLargestLift(const MotionProgram& program);
// The lift's one tolerance, ENDS_AT_ZERO_TOLERANCE times the highest lift (mm or degrees): a lift or via point
// lower than minus this is below zero, whatever the program's size.
double programLiftTolerance(const MotionProgram& program);
// True when the segments leave a dwell at zero lift to the end of the turn (more than 1e-9 degree of it).
bool programHasRest(const MotionProgram& program);

// True when the follower ends the segment higher than it started (a rise, a poly or cv that gains lift).
bool segmentRises(const MotionProgram& program, int index);
// The lift and its derivatives in segment `index` at the fraction x in 0..1 of it; index segments.size() is the
// rest of the turn. At x = 0 this is the value just after the segment's start, at x = 1 just before its end.
ProgramLift segmentLiftAt(const MotionProgram& program, int index, double x);
// A poly segment's polynomial as solved when the program was first evaluated; empty coefficients for another kind
// or for conditions the solver refused.
const PolySegment& programPoly(const MotionProgram& program, int index);
// A spline segment's spline as solved when the program was first evaluated; empty coefficients for another kind
// or for conditions the solver refused.
const SplineSegment& programSpline(const MotionProgram& program, int index);
// A table segment's fit (its spline and residuals) as solved; an empty spline for another kind or a refused table.
const TableFit& programTableFit(const MotionProgram& program, int index);
// The first poly or spline segment whose conditions fix no curve, as the solver's notice with the segment and its
// key (segments[K], segments[K].via, segments[K].constraints[J]...); nothing when every one was solved.
std::optional<Notice> programPolyFault(const MotionProgram& program);

// The lowest and highest lift over a segment and where they are (degrees); a poly's or spline's found at its
// turning points.
struct LiftExtremes {
    double lowest, lowestAtDeg, highest, highestAtDeg;
};
LiftExtremes segmentLiftExtremes(const MotionProgram& program, int index);

// A joint between two segments, where the rest of the turn counts as one: each segment's start, and the last's end
// when the rest follows it. The lift and its derivatives just before and just after; s'' may jump (infinite jerk).
struct ProgramJoint {
    double atDeg;
    int before, after;            // the segments meeting there; segments.size() for the rest of the turn
    ProgramLift left, right;      // just before and just after
    bool jerkInfinite;            // s'' jumps here
};
// The joints in the order of their angles, the one at 0 (where the turn closes) first.
std::vector<ProgramJoint> programJoints(const MotionProgram& program);

// Segment boundaries, law joints and spline knots inside segments, ascending, in degrees: where s'' (at a knot,
// a higher derivative) may jump.
std::vector<double> programBreakAngles(const MotionProgram& program);
// Places where s'' jumps (infinite jerk), in degrees; a jump where the rest of the turn meets theta = 0 is at 0.
std::vector<double> infiniteJerkAngles(const MotionProgram& program);

} // namespace camdesign
