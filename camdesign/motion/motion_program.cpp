// The lift of a motion program over the turn: each segment's law scaled to its angle and lift, one after another.
// Angles in degrees outside, radians in the derivatives; lift in mm (or degrees of arm swing).
#include "camdesign/motion/motion_program.h"

#include <algorithm>
#include <cmath>

#include "camdesign/motion/law_characteristics.h"

namespace camdesign {

namespace {

const double RAD_PER_DEG = PI / 180;
// Less rest than this is none: the angles may add up to 360 within a rounding.
const double REST_TOLERANCE_DEG = 1e-9;
// An acceleration jump smaller than this share of the accelerations meeting at it is rounding, not a jump.
const double JUMP_TOLERANCE = 1e-9;

} // namespace

// Where a segment lies and the lift it starts from and ends at. Outside the file's private namespace: the program's
// places below, which its header names, hold it.
struct SegmentPlace {
    double startDeg, endDeg;
    double startLift, endLift;
};

// Every segment's place, then the rest of the turn's; the ends as a sorted array for the bisection.
struct ProgramPlaces {
    std::vector<SegmentPlace> places;  // segments.size() + 1
    std::vector<double> endDegs;       // places[k].endDeg for each segment, ascending
    double largestLift = 0;
    std::vector<PolySegment> polys;    // each poly segment's polynomial, solved once; empty for other kinds
    std::vector<SplineSegment> splines;  // each spline's or table's spline, solved once; empty for other kinds
    std::vector<TableFit> fits;          // each table's fit (its spline is also in splines)
    std::optional<Notice> polyFault;   // the first poly or spline whose conditions were refused
};

namespace {

// The lift after a segment that starts at `level`, before a return's end is snapped to zero.
double levelAfter(const MotionSegment& segment, double level)
{
    switch (segment.kind) {
    case RISE_SEGMENT:
    case CV_SEGMENT:
        return level + segment.lift;
    case RETURN_SEGMENT:
        return level - segment.lift;
    case POLY_SEGMENT:
    case SPLINE_SEGMENT:
    case TABLE_SEGMENT:
        return segment.lift;
    default:
        return level;
    }
}

double largestLift(const SegmentList& segments)
{
    double level = 0, highest = 0;
    for (const MotionSegment& segment : segments) {
        level = levelAfter(segment, level);
        highest = std::max(highest, level);
    }
    return highest;
}

void solvePolys(const SegmentList& segments, ProgramPlaces& table);

// The places x in 0..1 where a poly's or a spline's lift turns, with the lift there; none for another kind.
std::vector<std::pair<double, double>> turnsOf(const SegmentList& segments, const ProgramPlaces& table, int k)
{
    std::vector<std::pair<double, double>> turns;
    if (k >= static_cast<int>(segments.size()))
        return turns;
    if (segments[k].kind == POLY_SEGMENT && !table.polys[k].centred.empty())
        for (double x : table.polys[k].turningPoints())
            turns.push_back({x, table.polys[k].at(x).s});
    if (splineKind(segments[k].kind) && !table.splines[k].coefficients.empty())
        for (double x : table.splines[k].turningPoints())
            turns.push_back({x, table.splines[k].at(x).s});
    return turns;
}

// The lowest and highest lift over a segment's place: at its ends, or at a polynomial's or spline's turning points
// (every one, however close to an end or to another: a grid would miss a dip narrower than its step).
LiftExtremes extremesIn(const SegmentPlace& place, const std::vector<std::pair<double, double>>& turns)
{
    const auto angleOf = [&](double x) { return place.startDeg + x * (place.endDeg - place.startDeg); };
    LiftExtremes found = {place.startLift, place.startDeg, place.startLift, place.startDeg};
    const auto consider = [&](double x, double s) {
        if (s < found.lowest)
            found.lowest = s, found.lowestAtDeg = angleOf(x);
        if (s > found.highest)
            found.highest = s, found.highestAtDeg = angleOf(x);
    };
    consider(1, place.endLift);
    for (const auto& [x, s] : turns)
        consider(x, s);
    return found;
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
        place.endLift = levelAfter(segment, place.startLift);
        const bool falls = segment.kind == RETURN_SEGMENT || (segment.kind == CV_SEGMENT && segment.lift < 0);
        if (falls && std::fabs(place.endLift) <= snap)
            place.endLift = 0;
        table.places.push_back(place);
        table.endDegs.push_back(place.endDeg);
        place.startDeg = place.endDeg;
        place.startLift = place.endLift;
    }
    place.endDeg = std::max(place.startDeg, 360.0);
    place.endLift = place.startLift;
    table.places.push_back(place);
    solvePolys(segments, table);
    // A polynomial or a spline may overshoot its ends.
    for (size_t k = 0; k < segments.size(); k++)
        if (solvedKind(segments[k].kind))
            table.largestLift = std::max(
                table.largestLift, extremesIn(table.places[k], turnsOf(segments, table, static_cast<int>(k))).highest);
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

// A rise's or return's lift from its law's sample (a return plays its law backwards).
ProgramLift liftIn(const MotionSegment& segment, const SegmentPlace& place, const LawSample& law)
{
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

// Segment `index` (or the rest of the turn) at the fraction x of it, 0..1.
ProgramLift liftAt(const SegmentList& segments, const ProgramPlaces& table, int index, double x)
{
    const SegmentPlace& place = table.places[index];
    if (index == static_cast<int>(segments.size()))
        return {place.startLift, 0, 0, 0};
    const MotionSegment& segment = segments[index];
    switch (segment.kind) {
    case RISE_SEGMENT:
        return liftIn(segment, place, segmentLawAt(segment.law, x));
    case RETURN_SEGMENT:
        return liftIn(segment, place, segmentLawAt(segment.law, 1 - x));
    case POLY_SEGMENT: {
        const SegmentLift lift = table.polys[index].at(x);
        return {lift.s, lift.ds, lift.dds, lift.ddds};
    }
    case SPLINE_SEGMENT:
    case TABLE_SEGMENT: {
        if (table.splines[index].coefficients.empty())
            return {place.startLift, 0, 0, 0};
        const SegmentLift lift = table.splines[index].at(x);
        return {lift.s, lift.ds, lift.dds, lift.ddds};
    }
    case CV_SEGMENT: {
        const SegmentLift lift = constantVelocityLift(place.startLift, segment.lift, segment.angleDeg * RAD_PER_DEG, x);
        return {lift.s, lift.ds, lift.dds, lift.ddds};
    }
    default:
        return {place.startLift, 0, 0, 0};
    }
}

// The segment before and after segment k on the closed turn: the rest of the turn (index count) where there is
// one, else the last segment before the first.
int segmentBefore(int k, int count, bool rest) { return k > 0 ? k - 1 : rest ? count : count - 1; }
int segmentAfter(int k, int count, bool rest) { return k + 1 < count ? k + 1 : rest ? count : 0; }

// A poly's v1 and a1 where the next segment fixes them: a rise, return or dwell starts at rest, a cv at its velocity.
// Another poly fixes nothing: the joint takes the earlier one's v1 and a1, 0 unless given.
ProgramLift startFixedBy(const SegmentList& segments, int index)
{
    if (index < static_cast<int>(segments.size()) && segments[index].kind == CV_SEGMENT)
        return {0, segments[index].lift / (segments[index].angleDeg * RAD_PER_DEG), 0, 0};
    return {0, 0, 0, 0};
}

// The first refusal of a segment's conditions, keyed by the segment.
void noteFault(std::optional<Notice> refused, int k, ProgramPlaces& table)
{
    if (refused && !table.polyFault) {
        refused->segment = k;
        refused->key = "segments[" + std::to_string(k) + "]" + (refused->key.empty() ? "" : "." + refused->key);
        table.polyFault = refused;
    }
}

// A spline's conditions with its neighbours' values: after a poly or a spline it starts as the earlier one ends
// (a spline ends with the values the segment after it starts with: at rest before another); after any other
// segment it takes that segment's end velocity, acceleration and jerk.
void solveSpline(const SegmentList& segments, ProgramPlaces& table, int k, int before, int after)
{
    const MotionSegment& segment = segments[k];
    const int count = static_cast<int>(segments.size());
    SplineConditions conditions{segment.angleDeg, 0, table.places[k].startLift, 0, 0, 0, segment.lift, 0, 0, 0,
                                segment.spline.constraints, segment.spline.knots};
    const double order = segment.spline.order;
    // An order that is not a whole number is refused as one out of range.
    conditions.order = order == std::floor(order) && order >= MIN_SPLINE_ORDER && order <= MAX_SPLINE_ORDER
                           ? static_cast<int>(order)
                           : -1;
    if (before < count && segments[before].kind == POLY_SEGMENT) {
        conditions.v0 = segments[before].poly.v1.value_or(0);
        conditions.a0 = segments[before].poly.a1.value_or(0);
    } else if (!(before < count && splineKind(segments[before].kind))) {
        const ProgramLift end = liftAt(segments, table, before, 1);
        conditions.v0 = end.ds, conditions.a0 = end.dds, conditions.j0 = end.ddds;
    }
    const ProgramLift start = startFixedBy(segments, after);
    conditions.v1 = start.ds, conditions.a1 = start.dds;
    std::optional<Notice> refused = solveSplineSegment(conditions, table.splines[k]);
    // The order as given, not the stand-in for a fraction.
    if (refused && refused->code == NoticeCode::SPLINE_ORDER_OUT_OF_RANGE)
        refused->values[0] = order;
    noteFault(refused, k, table);
}

// A table's end conditions as a spline's (a table meets no jerk), its points fitted.
void solveTable(const SegmentList& segments, ProgramPlaces& table, int k, int before, int after)
{
    const MotionSegment& segment = segments[k];
    const int count = static_cast<int>(segments.size());
    TableConditions conditions{segment.angleDeg, table.places[k].startLift, 0, 0, 0, 0, segment.table.fit};
    if (before < count && segments[before].kind == POLY_SEGMENT) {
        conditions.v0 = segments[before].poly.v1.value_or(0);
        conditions.a0 = segments[before].poly.a1.value_or(0);
    } else if (!(before < count && splineKind(segments[before].kind))) {
        const ProgramLift end = liftAt(segments, table, before, 1);
        conditions.v0 = end.ds, conditions.a0 = end.dds;
    }
    const ProgramLift start = startFixedBy(segments, after);
    conditions.v1 = start.ds, conditions.a1 = start.dds;
    std::optional<Notice> refused = fitMotionTable(segment.table.table, conditions, table.fits[k]);
    if (!refused)
        table.splines[k] = table.fits[k].spline;
    noteFault(refused, k, table);
}

// Every poly's, spline's and table's conditions with its neighbours' defaults, solved once.
void solvePolys(const SegmentList& segments, ProgramPlaces& table)
{
    const int count = static_cast<int>(segments.size());
    const bool rest = table.places[count].startDeg < 360 - REST_TOLERANCE_DEG;
    table.polys.assign(count, PolySegment{});
    table.splines.assign(count, SplineSegment{});
    table.fits.assign(count, TableFit{});
    const auto isPoly = [&](int k) { return k < count && segments[k].kind == POLY_SEGMENT; };
    for (int k = 0; k < count; k++) {
        if (segments[k].kind == SPLINE_SEGMENT)
            solveSpline(segments, table, k, segmentBefore(k, count, rest), segmentAfter(k, count, rest));
        if (segments[k].kind == TABLE_SEGMENT)
            solveTable(segments, table, k, segmentBefore(k, count, rest), segmentAfter(k, count, rest));
        if (!isPoly(k))
            continue;
        const MotionSegment& segment = segments[k];
        const PolyGiven& given = segment.poly;
        const int before = segmentBefore(k, count, rest), after = segmentAfter(k, count, rest);
        PolyConditions conditions{segment.angleDeg, table.places[k].startLift, segment.lift, given.v0, given.a0,
                                  given.j0, given.v1, given.a1, given.j1, given.vias};
        // A poly after a poly starts with the values the earlier one ends with, after a spline at rest (as the
        // spline ends before it); any other segment is evaluated.
        if (isPoly(before)) {
            conditions.v0 = segments[before].poly.v1.value_or(0);
            conditions.a0 = segments[before].poly.a1.value_or(0);
        } else if (before < count && splineKind(segments[before].kind)) {
            conditions.v0 = given.v0.value_or(0);
            conditions.a0 = given.a0.value_or(0);
        } else {
            const ProgramLift end = liftAt(segments, table, before, 1);
            conditions.v0 = given.v0.value_or(end.ds);
            conditions.a0 = given.a0.value_or(end.dds);
        }
        const ProgramLift start = startFixedBy(segments, after);
        conditions.v1 = given.v1.value_or(start.ds);
        conditions.a1 = given.a1.value_or(start.dds);
        noteFault(solvePolySegment(conditions, table.polys[k]), k, table);
    }
}

// The law's pieces as bounds 0 = b[0] < ... < b[n] = 1, written to bounds; returns n (none but a rise's or
// return's).
int piecesOf(const MotionSegment& segment, double* bounds)
{
    return segment.kind == RISE_SEGMENT || segment.kind == RETURN_SEGMENT ? segmentLawBounds(segment.law, bounds) : 0;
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
    if (segment.kind == DWELL_SEGMENT || segment.kind == CV_SEGMENT)
        return {0, 0};
    const double beta = segment.angleDeg * RAD_PER_DEG;
    if (segment.kind == POLY_SEGMENT) {
        // The largest s'' the polynomial's terms can add to: sum of |c_i| i (i - 1) / beta^2.
        const PolySegment& poly = tableOf(program).polys[index];
        double scale = 0;
        for (size_t i = 2; i < poly.coefficients.size(); i++)
            scale += std::fabs(poly.coefficients[i]) * double(i) * double(i - 1);
        return {poly.at(atStart ? 0 : 1).dds, scale / (beta * beta)};
    }
    if (splineKind(segment.kind)) {
        const SplineSegment& spline = tableOf(program).splines[index];
        if (spline.coefficients.empty())
            return {0, 0};
        return {spline.at(atStart ? 0 : 1).dds, spline.accelerationBound()};
    }
    // A rise starts at T = 0; a return starts at T = 1 and runs back to 0.
    const bool lawStart = atStart == (segment.kind == RISE_SEGMENT);
    const LawSample law = segmentLawAt(segment.law, lawStart ? 0.0 : 1.0);
    double bounds[MAX_LAW_JOINTS + 2];
    const int pieces = piecesOf(segment, bounds);
    const double lo = lawStart ? bounds[0] : bounds[pieces - 1], hi = lawStart ? bounds[1] : bounds[pieces];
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
    if (index == static_cast<int>(program.segments.size()))
        return {placeOf(program, index).startLift, 0, 0, 0};
    const SegmentPlace& place = placeOf(program, index);
    // Clamped: the last bit of a division can carry x just outside 0..1 at a segment's end.
    const double x = std::clamp((thetaDeg - place.startDeg) / program.segments[index].angleDeg, 0.0, 1.0);
    return liftAt(program.segments, tableOf(program), index, x);
}

ProgramLift segmentLiftAt(const MotionProgram& program, int index, double x)
{
    const int count = static_cast<int>(program.segments.size());
    return liftAt(program.segments, tableOf(program), index >= 0 && index < count ? index : count, x);
}

bool segmentRises(const MotionProgram& program, int index)
{
    const MotionSegment& segment = program.segments[index];
    if (segment.kind == RISE_SEGMENT || segment.kind == RETURN_SEGMENT || segment.kind == DWELL_SEGMENT)
        return segment.kind == RISE_SEGMENT;
    return segmentEndLift(program, index) > segmentStartLift(program, index);
}

const PolySegment& programPoly(const MotionProgram& program, int index) { return tableOf(program).polys.at(index); }

const SplineSegment& programSpline(const MotionProgram& program, int index)
{
    return tableOf(program).splines.at(index);
}

const TableFit& programTableFit(const MotionProgram& program, int index) { return tableOf(program).fits.at(index); }

std::optional<Notice> programPolyFault(const MotionProgram& program) { return tableOf(program).polyFault; }

LiftExtremes segmentLiftExtremes(const MotionProgram& program, int index)
{
    const int count = static_cast<int>(program.segments.size());
    const int k = index >= 0 && index < count ? index : count;
    return extremesIn(placeOf(program, k), turnsOf(program.segments, tableOf(program), k));
}

std::vector<ProgramJoint> programJoints(const MotionProgram& program)
{
    const int count = static_cast<int>(program.segments.size());
    const bool rest = programHasRest(program);
    // A jump counts when it passes a share of the accelerations meeting there: the rounding of a law's formula
    // grows with the size of its terms, which a law-7 with points near its ends makes thousands of times h/beta^2.
    const auto joint = [&](int before, int after, double atDeg) {
        const EndAcceleration a = endAcceleration(program, before, false), b = endAcceleration(program, after, true);
        return ProgramJoint{atDeg, before, after, segmentLiftAt(program, before, 1), segmentLiftAt(program, after, 0),
                            std::fabs(b.value - a.value) > JUMP_TOLERANCE * std::max(a.scale, b.scale)};
    };
    std::vector<ProgramJoint> joints;
    for (int k = 0; k < count; k++)
        joints.push_back(joint(segmentBefore(k, count, rest), k, segmentStartDeg(program, k)));
    if (count > 0 && rest)
        joints.push_back(joint(count - 1, count, segmentEndDeg(program, count - 1)));
    return joints;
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

double programLiftTolerance(const MotionProgram& program)
{
    return ENDS_AT_ZERO_TOLERANCE * programLargestLift(program);
}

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
        if (program.segments[k].kind == SPLINE_SEGMENT)
            for (double knot : tableOf(program).splines[k].interiorKnots())
                angles.push_back(place.startDeg + knot * program.segments[k].angleDeg);
    }
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    return angles;
}

std::vector<double> infiniteJerkAngles(const MotionProgram& program)
{
    const int count = static_cast<int>(program.segments.size());
    std::vector<double> angles;
    // Between each segment and the one before it; the first meets the rest of the turn, or the last segment.
    for (const ProgramJoint& joint : programJoints(program))
        if (joint.jerkInfinite)
            angles.push_back(joint.atDeg);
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

} // namespace camdesign
