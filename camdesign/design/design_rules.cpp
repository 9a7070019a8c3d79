// The rules of a cam design, checked in the order a reader fixes them: the numbers alone, then the program,
// then the follower on the cam.
#include "camdesign/design/design_rules.h"

#include "camdesign/design/vocabulary.h"

#include <algorithm>
#include <cmath>

#include "camdesign/motion/scca_law.h"
#include "camdesign/text/number_text.h"

namespace camdesign {

Notice ruleNotice(NoticeCode code, const std::string& key, int segment, std::vector<double> values)
{
    return Notice{code, "", key, segment, std::move(values), {}};
}

std::optional<Notice> pressureLimitFault(const CamDesign& cam)
{
    if (!(cam.maxPressureAngleDeg >= MIN_PRESSURE_LIMIT_DEG && cam.maxPressureAngleDeg <= MAX_PRESSURE_LIMIT_DEG))
        return ruleNotice(NoticeCode::PRESSURE_LIMIT_OUT_OF_RANGE, "max_pressure_angle_limit_deg", -1,
                          {cam.maxPressureAngleDeg, MIN_PRESSURE_LIMIT_DEG, MAX_PRESSURE_LIMIT_DEG});
    return std::nullopt;
}

std::optional<Notice> lengthFault(const std::string& key, double value, bool signedLength, int segment,
                                  bool zeroAllowed)
{
    const double length = signedLength ? std::fabs(value) : value;
    if (length >= MIN_LENGTH_MM && length <= MAX_LENGTH_MM)
        return std::nullopt;
    if (signedLength)
        return ruleNotice(NoticeCode::SIGNED_LENGTH_OUT_OF_RANGE, key, segment,
                          {value, MIN_LENGTH_MM, MAX_LENGTH_MM, zeroAllowed ? 1.0 : 0.0});
    return ruleNotice(NoticeCode::LENGTH_OUT_OF_RANGE, key, segment, {value, MIN_LENGTH_MM, MAX_LENGTH_MM});
}

namespace {

std::optional<Notice> fault(NoticeCode code, const std::string& key, int segment, std::vector<double> values = {})
{
    return ruleNotice(code, key, segment, std::move(values));
}

// A poly's end lift and a cv's change within the follower's range; a poly after a poly leaves v0 and a0 to the
// joint.
std::optional<Notice> conditionsFault(const CamDesign& cam, int k, bool swing)
{
    const MotionSegment& segment = cam.program.segments[k];
    const double most = swing ? MAX_SWING_DEG : MAX_LENGTH_MM;
    const NoticeCode range = swing ? NoticeCode::SWING_OUT_OF_RANGE : NoticeCode::LENGTH_OUT_OF_RANGE;
    if (segment.kind == CV_SEGMENT) {
        if (segment.lift == 0)
            return fault(NoticeCode::CV_CHANGE_ZERO, segmentKey(k, "lift"), k);
        // Any change but 0 (refused above) up to the most either way, as a range the refusal quotes.
        if (!(std::fabs(segment.lift) <= most))
            return fault(range, segmentKey(k, "lift"), k, {segment.lift, -most, most});
        return std::nullopt;
    }
    if (!(segment.lift >= 0 && segment.lift <= most))
        return fault(range, segmentKey(k, "lift"), k, {segment.lift, 0, most});
    const int count = static_cast<int>(cam.program.segments.size());
    const int before = k > 0 ? k - 1 : programHasRest(cam.program) ? -1 : count - 1;
    if (before >= 0 && cam.program.segments[before].kind == POLY_SEGMENT)
        for (const auto& [key, given] : {std::pair{"v0", segment.poly.v0}, std::pair{"a0", segment.poly.a0}})
            if (given)
                return fault(NoticeCode::POLY_START_AFTER_POLY, segmentKey(k, key), k);
    return std::nullopt;
}

// Every poly's lift within zero (less the lift's tolerance) and the most the follower takes: at its ends, its
// turning points (a polynomial may overshoot its ends) and its via points, which it meets only to a rounding.
std::optional<Notice> polyLiftFault(const CamDesign& cam, bool swing)
{
    const MotionProgram& program = cam.program;
    const double most = swing ? MAX_SWING_DEG : MAX_LENGTH_MM;
    const double below = programLiftTolerance(program);
    for (int k = 0; k < static_cast<int>(program.segments.size()); k++) {
        const MotionSegment& segment = program.segments[k];
        if (!solvedKind(segment.kind))
            continue;
        LiftExtremes range = segmentLiftExtremes(program, k);
        std::vector<ViaPoint> demanded = segment.poly.vias;
        for (const SplineConstraint& constraint : segment.spline.constraints)
            demanded.push_back({constraint.F, constraint.S});
        for (const ViaPoint& via : demanded) {
            const double atDeg = segmentStartDeg(program, k) + via.F * segment.angleDeg;
            if (via.S < range.lowest)
                range.lowest = via.S, range.lowestAtDeg = atDeg;
            if (via.S > range.highest)
                range.highest = via.S, range.highestAtDeg = atDeg;
        }
        const bool low = !(range.lowest >= -below);
        if (low || !(range.highest <= most)) {
            Notice out = *fault(NoticeCode::SEGMENT_LIFT_OUT_OF_RANGE, segmentKey(k, ""), k,
                                {low ? range.lowest : range.highest, low ? range.lowestAtDeg : range.highestAtDeg, 0,
                                 most});
            out.words = {swing ? "°" : " mm"};
            return out;
        }
    }
    return std::nullopt;
}

// The velocity continuous at every joint where polys and cvs meet other segments (each poly solved).
std::optional<Notice> velocityFault(const CamDesign& cam, bool swing)
{
    const MotionProgram& program = cam.program;
    const int count = static_cast<int>(program.segments.size());
    // Rest-to-rest laws end at a velocity of a rounding of h / beta, a solved poly meets its neighbour's to a
    // rounding of the velocities: a jump is more than a share of the lift per radian and of the velocities meeting.
    const double lift = programLargestLift(program);
    for (const ProgramJoint& joint : programJoints(program))
        if (std::fabs(joint.right.ds - joint.left.ds) >
            1e-9 * std::max({lift, std::fabs(joint.left.ds), std::fabs(joint.right.ds)})) {
            const int k = joint.after < count ? joint.after : joint.before;
            Notice jump = *fault(NoticeCode::VELOCITY_JUMP, segmentKey(k, ""), k,
                                 {joint.left.ds, joint.right.ds, joint.atDeg});
            jump.words = {swing ? "°/rad" : "mm/rad"};
            return jump;
        }
    return std::nullopt;
}

std::optional<Notice> segmentFault(const CamDesign& cam, int k, bool swing)
{
    const MotionSegment& segment = cam.program.segments[k];
    if (!(segment.angleDeg >= MIN_SEGMENT_DEG && segment.angleDeg <= 360 + TURN_TOLERANCE_DEG))
        return fault(NoticeCode::SEGMENT_ANGLE_OUT_OF_RANGE, segmentKey(k, "angle_deg"), k,
                     {segment.angleDeg, MIN_SEGMENT_DEG, 360});
    if (segment.kind == DWELL_SEGMENT)
        return std::nullopt;
    if (solvedKind(segment.kind) || segment.kind == CV_SEGMENT)
        return conditionsFault(cam, k, swing);
    if (swing && !(segment.lift >= MIN_SWING_DEG && segment.lift <= MAX_SWING_DEG))
        return fault(NoticeCode::SWING_OUT_OF_RANGE, segmentKey(k, "lift"), k,
                     {segment.lift, MIN_SWING_DEG, MAX_SWING_DEG});
    if (!swing)
        if (std::optional<Notice> found = lengthFault(segmentKey(k, "lift"), segment.lift, false, k))
            return found;
    if (segment.law.id < 0 || segment.law.id >= SEGMENT_LAW_COUNT)
        return fault(NoticeCode::LAW_OUT_OF_RANGE, segmentKey(k, "law"), k, {SEGMENT_LAW_COUNT - 1.0});
    if (lawTakesShape(segment.law.id) && !sccaShapeValid(segment.law.B, segment.law.C))
        return fault(NoticeCode::SCCA_SHAPE_OUT_OF_RANGE, segmentKey(k, "scca"), k, {segment.law.B, segment.law.C});
    const TwoPoints& points = segment.law.points;
    if (lawTakesPoints(segment.law.id) && !twoPointsKeepRising(points))
        return fault(NoticeCode::POINTS_NOT_RISING, segmentKey(k, "points"), k,
                     {points.Ta, points.Sa, points.Tb, points.Sb});
    return std::nullopt;
}

} // namespace

std::optional<Notice> programFault(const CamDesign& cam, bool swing)
{
    const MotionProgram& program = cam.program;
    const int count = static_cast<int>(program.segments.size());
    for (int k = 0; k < count; k++)
        if (std::optional<Notice> found = segmentFault(cam, k, swing))
            return found;
    if (std::optional<Notice> refused = programPolyFault(program))
        return refused;
    // The lift before and after each segment, before asking whether any segment lifts at all: a program that goes
    // below zero first is refused for that. A return may end a rounding below zero, and then ends at zero.
    const double tolerance = programLiftTolerance(program);
    double level = 0;
    for (int k = 0; k < count; k++) {
        const MotionSegment& segment = program.segments[k];
        level = solvedKind(segment.kind) ? segment.lift
                : segment.kind == DWELL_SEGMENT ? level
                : level + (segment.kind == RETURN_SEGMENT ? -segment.lift : segment.lift);
        if (level < -tolerance)
            return fault(NoticeCode::BELOW_ZERO_LIFT, segmentKey(k, "lift"), k, {level});
        if (swing && level > MAX_SWING_DEG)
            return fault(NoticeCode::SWING_TOO_LARGE, segmentKey(k, "lift"), k, {level, MAX_SWING_DEG});
    }
    if (std::optional<Notice> found = polyLiftFault(cam, swing))
        return found;
    // Some segment lifts the follower: a rise, a cv or a poly (which may rise and fall within itself).
    if (!(programLargestLift(program) > 0))
        return fault(NoticeCode::NO_RISE, "segments", -1);
    const double total = programAngleDeg(program);
    if (total > 360 + TURN_TOLERANCE_DEG)
        return fault(NoticeCode::OVER_ONE_TURN, "segments", -1, {total});
    if (std::fabs(level) > tolerance)
        return fault(NoticeCode::NOT_BACK_AT_ZERO, "segments", -1, {level});
    return velocityFault(cam, swing);
}

std::string segmentKey(int segment, const std::string& field)
{
    return "segments[" + std::to_string(segment) + "]" + (field.empty() ? "" : "." + field);
}

} // namespace camdesign
