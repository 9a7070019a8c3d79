// The lift of a motion program over the turn: each segment's law scaled to its angle and lift, one after another.
// Angles in degrees outside, radians in the derivatives; lift in mm (or degrees of arm swing).
#include "camdesign/motion/motion_program.h"

#include <algorithm>
#include <cmath>

#include "camdesign/motion/law_characteristics.h"

namespace {

const double RAD_PER_DEG = PI / 180;
// Less rest than this is none: the angles may add up to 360 within a rounding.
const double REST_TOLERANCE_DEG = 1e-9;
// An acceleration jump smaller than this share of the accelerations meeting at it is rounding, not a jump.
const double JUMP_TOLERANCE = 1e-9;

// Where a segment lies and the lift it starts from and ends at.
struct SegmentPlace {
    double startDeg, endDeg;
    double startLift, endLift;
};

} // namespace

// Every segment's place, then the rest of the turn's; the ends as a sorted array for the bisection.
struct ProgramPlaces {
    std::vector<SegmentPlace> places;  // segments.size() + 1
    std::vector<double> endDegs;       // places[k].endDeg for each segment, ascending
    double largestLift = 0;
};

namespace {

double largestLift(const SegmentList& segments)
{
    double level = 0, highest = 0;
    for (const MotionSegment& segment : segments) {
        level += segment.kind == RISE_SEGMENT ? segment.lift : segment.kind == RETURN_SEGMENT ? -segment.lift : 0;
        highest = std::max(highest, level);
    }
    return highest;
}

// One walk over the segments, summing their angles and lifts in order, so that every bound is the same double
// whichever segment is asked for.
ProgramPlaces placesFrom(const SegmentList& segments)
{
    ProgramPlaces table;
    table.largestLift = largestLift(segments);
    const double snap = ENDS_AT_ZERO_TOLERANCE * table.largestLift;
    SegmentPlace place = {0, 0, 0, 0};
    for (const MotionSegment& segment : segments) {
        place.endDeg = place.startDeg + segment.angleDeg;
        place.endLift = place.startLift + (segment.kind == RISE_SEGMENT     ? segment.lift
                                           : segment.kind == RETURN_SEGMENT ? -segment.lift
                                                                            : 0);
        if (segment.kind == RETURN_SEGMENT && std::fabs(place.endLift) <= snap)
            place.endLift = 0;
        table.places.push_back(place);
        table.endDegs.push_back(place.endDeg);
        place.startDeg = place.endDeg;
        place.startLift = place.endLift;
    }
    place.endDeg = std::max(place.startDeg, 360.0);
    place.endLift = place.startLift;
    table.places.push_back(place);
    return table;
}

const ProgramPlaces& tableOf(const MotionProgram& program) { return placesOf(program.segments); }

// A segment's place; any index outside the segments is the rest of the turn.
const SegmentPlace& placeOf(const MotionProgram& program, int index)
{
    const std::vector<SegmentPlace>& places = tableOf(program).places;
    const int count = static_cast<int>(program.segments.size());
    return places[index >= 0 && index < count ? index : count];
}

// The first segment that ends at or after thetaDeg (a boundary belongs to the earlier segment), or the rest of the
// turn after the last; a NaN angle falls in the rest, where no comparison holds.
int segmentHolding(const MotionProgram& program, double thetaDeg)
{
    const std::vector<double>& ends = tableOf(program).endDegs;
    if (std::isnan(thetaDeg))
        return static_cast<int>(ends.size());
    return static_cast<int>(std::lower_bound(ends.begin(), ends.end(), thetaDeg) - ends.begin());
}

// The law's normalized time at theta: u over a rise, 1 - u over a return (its law played backwards).
double lawTime(const MotionSegment& segment, const SegmentPlace& place, double thetaDeg)
{
    // Clamped: the last bit of a division can carry T just outside 0..1 at a segment's end.
    const double u = std::clamp((thetaDeg - place.startDeg) / segment.angleDeg, 0.0, 1.0);
    return segment.kind == RISE_SEGMENT ? u : 1 - u;
}

ProgramLift liftIn(const MotionSegment& segment, const SegmentPlace& place, const LawSample& law)
{
    if (segment.kind == DWELL_SEGMENT)
        return {place.startLift, 0, 0, 0};
    const double beta = segment.angleDeg * RAD_PER_DEG;
    if (segment.kind == RISE_SEGMENT) {
        const double h = segment.lift;
        return {place.startLift + h * law.S, h * law.V / beta, h * law.A / (beta * beta),
                h * law.J / (beta * beta * beta)};
    }
    // s = end + h S(1 - u): the velocity and jerk change sign, the acceleration does not.
    const double h = place.startLift - place.endLift;
    return {place.endLift + h * law.S, -h * law.V / beta, h * law.A / (beta * beta),
            -h * law.J / (beta * beta * beta)};
}

// The law's pieces as bounds 0 = b[0] < ... < b[n] = 1, written to bounds; returns n (none for a dwell).
int piecesOf(const MotionSegment& segment, double* bounds)
{
    return segment.kind == DWELL_SEGMENT ? 0 : segmentLawBounds(segment.law, bounds);
}

// s'' just inside a segment at its start (atStart) or its end, as a law's one-sided value there, and the scale of
// the accelerations of the law's piece there (h / beta^2 times its largest |A|).
struct EndAcceleration {
    double value, scale;
};

EndAcceleration endAcceleration(const MotionProgram& program, int index, bool atStart)
{
    if (index >= static_cast<int>(program.segments.size()))
        return {0, 0};
    const MotionSegment& segment = program.segments[index];
    if (segment.kind == DWELL_SEGMENT)
        return {0, 0};
    // A rise starts at T = 0; a return starts at T = 1 and runs back to 0.
    const bool lawStart = atStart == (segment.kind == RISE_SEGMENT);
    const LawSample law = segmentLawAt(segment.law, lawStart ? 0.0 : 1.0);
    double bounds[MAX_LAW_JOINTS + 2];
    const int pieces = piecesOf(segment, bounds);
    const double lo = lawStart ? bounds[0] : bounds[pieces - 1], hi = lawStart ? bounds[1] : bounds[pieces];
    const double beta = segment.angleDeg * RAD_PER_DEG;
    return {liftIn(segment, placeOf(program, index), law).dds,
            segment.lift / (beta * beta) * segmentLawPieceScale(segment.law, lo, hi)};
}

// A joint at law time T inside a segment, as a cam angle.
double jointAngle(const MotionSegment& segment, const SegmentPlace& place, double T)
{
    return place.startDeg + (segment.kind == RISE_SEGMENT ? T : 1 - T) * segment.angleDeg;
}

} // namespace

const ProgramPlaces& placesOf(const SegmentList& segments)
{
    if (!segments.places)
        segments.places = std::make_shared<const ProgramPlaces>(placesFrom(segments));
    return *segments.places;
}

ProgramLift programLiftAt(const MotionProgram& program, double thetaDeg)
{
    const int index = segmentHolding(program, thetaDeg);
    const SegmentPlace& place = placeOf(program, index);
    if (index == static_cast<int>(program.segments.size()))
        return {place.startLift, 0, 0, 0};
    const MotionSegment& segment = program.segments[index];
    if (segment.kind == DWELL_SEGMENT)
        return {place.startLift, 0, 0, 0};
    return liftIn(segment, place, segmentLawAt(segment.law, lawTime(segment, place, thetaDeg)));
}

double segmentStartDeg(const MotionProgram& program, int index) { return placeOf(program, index).startDeg; }
double segmentEndDeg(const MotionProgram& program, int index) { return placeOf(program, index).endDeg; }
double segmentStartLift(const MotionProgram& program, int index) { return placeOf(program, index).startLift; }
double segmentEndLift(const MotionProgram& program, int index) { return placeOf(program, index).endLift; }

double programAngleDeg(const MotionProgram& program)
{
    return placeOf(program, static_cast<int>(program.segments.size())).startDeg;
}

double programLargestLift(const MotionProgram& program) { return tableOf(program).largestLift; }

bool programHasRest(const MotionProgram& program) { return programAngleDeg(program) < 360 - REST_TOLERANCE_DEG; }

std::vector<double> programBreakAngles(const MotionProgram& program)
{
    std::vector<double> angles;
    const int count = static_cast<int>(program.segments.size());
    for (int k = 0; k < count; k++) {
        const SegmentPlace& place = placeOf(program, k);
        angles.push_back(place.startDeg);
        angles.push_back(place.endDeg);
        double bounds[MAX_LAW_JOINTS + 2];
        const int pieces = piecesOf(program.segments[k], bounds);
        for (int j = 1; j < pieces; j++)
            angles.push_back(jointAngle(program.segments[k], place, bounds[j]));
    }
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    return angles;
}

std::vector<double> infiniteJerkAngles(const MotionProgram& program)
{
    const int count = static_cast<int>(program.segments.size());
    const bool rest = programHasRest(program);
    std::vector<double> angles;
    // A jump counts when it passes a share of the accelerations meeting there: the rounding of a law's formula
    // grows with the size of its terms, which a law-7 with points near its ends makes thousands of times h/beta^2.
    const auto jumps = [](const EndAcceleration& before, const EndAcceleration& after) {
        return std::fabs(after.value - before.value) > JUMP_TOLERANCE * std::max(before.scale, after.scale);
    };
    // Between each segment and the one before it; the first meets the rest of the turn, or the last segment.
    for (int k = 0; k < count; k++) {
        const int before = k > 0 ? k - 1 : rest ? count : count - 1;
        if (jumps(endAcceleration(program, before, false), endAcceleration(program, k, true)))
            angles.push_back(segmentStartDeg(program, k));
    }
    if (count > 0 && rest && jumps(endAcceleration(program, count - 1, false), {0, 0}))
        angles.push_back(segmentEndDeg(program, count - 1));
    // Inside a law, at its own joints, against the two pieces meeting there (h / beta^2 is common to both).
    for (int k = 0; k < count; k++) {
        const MotionSegment& segment = program.segments[k];
        double bounds[MAX_LAW_JOINTS + 2];
        const int pieces = piecesOf(segment, bounds);
        for (int j = 1; j < pieces; j++) {
            const SegmentLaw& law = segment.law;
            const double scale = std::max(segmentLawPieceScale(law, bounds[j - 1], bounds[j]),
                                          segmentLawPieceScale(law, bounds[j], bounds[j + 1]));
            if (std::fabs(segmentLawAccelerationJump(law, bounds[j])) > JUMP_TOLERANCE * scale)
                angles.push_back(jointAngle(segment, placeOf(program, k), bounds[j]));
        }
    }
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    return angles;
}
