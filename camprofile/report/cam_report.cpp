// The cam check for a reader (text) and for a program (JSON, written with nlohmann-json, keys in a fixed order).
// Lengths in mm, angles in degrees.
#include "camprofile/report/cam_report.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "camdesign/design/vocabulary.h"
#include "camdesign/followers/follower.h"
#include "camdesign/text/notice_text.h"
#include "camdesign/text/number_text.h"
#include "camdesign/text/report_words.h"
#include "camprofile/input/arguments.h"
#include "camprofile/input/design_file.h"
#include "camprofile/report/dynamics_report.h"
#include "curves/law_names.h"

namespace camprofile {

using namespace camdesign;

namespace {

using Json = nlohmann::ordered_json;

// The report's pieces in one language (report_words.cpp).

// " at 12.50°": where a value is reached.
std::string at(const ReportWords& w, double deg)
{
    return w(ReportWord::AT) + fixedText(deg, 2) + w(ReportWord::AT_END);
}

// A law's name in the report: the law tables' English, the pictures' words in another language.
std::string lawName(int law, PictureLanguage language)
{
    return language == ENGLISH_PICTURE ? segmentLawName(law) : pictureLawWord(pictureWords(language), law);
}

std::string stretchList(const std::vector<AngleStretch>& stretches, const ReportWords& w)
{
    if (stretches.empty())
        return w(ReportWord::NONE);
    std::string list;
    for (const AngleStretch& s : stretches)
        list += (list.empty() ? "" : w(ReportWord::LIST_SEPARATOR)) + fixedText(s.fromDeg, 2) + w(ReportWord::STRETCH_TO) +
                fixedText(s.toDeg, 2) + "°";
    return list;
}

Json stretchArray(const std::vector<AngleStretch>& stretches)
{
    Json list = Json::array();
    for (const AngleStretch& s : stretches)
        list.push_back({s.fromDeg, s.toDeg});
    return list;
}

// The follower by its title (the pictures' own, "roller follower") and the dimensions it has beside the offset.
std::string followerText(const CamDesign& cam, const ReportWords& w)
{
    const Follower& follower = followerOf(cam);
    const PictureWords& words = pictureWords(w.language);
    std::string text = std::string(words.followerTitles[cam.follower]) + words.followerSuffix;
    if (follower.roller())
        text += w(ReportWord::OF_RADIUS) + fixedText(cam.rollerRadius, 3);
    if (follower.swings())
        text += w(ReportWord::PIVOT_AT) + fixedText(cam.pivotDistance, 3) + w(ReportWord::ARM_LENGTH) +
                fixedText(cam.armLength, 3);
    return follower.roller() || follower.swings() ? text + " mm" : text;
}

// The text filled with spaces to `width` characters: before it for a positive width, after it for a negative one.
std::string padded(const std::string& text, int width)
{
    const size_t size = static_cast<size_t>(std::abs(width));
    const std::string fill(text.size() < size ? size - text.size() : 0, ' ');
    return width > 0 ? fill + text : text + fill;
}

std::string segmentLines(const CamDesign& cam, const CamCheck& check, const ReportWords& w)
{
    const MotionProgram& program = cam.program;
    const std::string unit = followerOf(cam).swings() ? "°" : " mm";
    std::string text;
    for (size_t k = 0; k < program.segments.size(); k++) {
        const MotionSegment& segment = program.segments[k];
        const int index = static_cast<int>(k);
        const char* kind = w.language == ENGLISH_PICTURE ? SEGMENT_WORDS[segment.kind]
                                                          : pictureWords(w.language).segmentWords[segment.kind];
        text += "  " + std::to_string(k + 1) + " " + padded(kind, -6) + " " +
                padded(fixedText(segmentStartDeg(program, index), 2), 7) + w(ReportWord::STRETCH_TO) +
                padded(fixedText(segmentEndDeg(program, index), 2), 7) + "°";
        if (segment.kind == POLY_SEGMENT)
            text += w(ReportWord::TO_END) + fixedText(segment.lift, 3) + unit + w(ReportWord::POLY_DEGREE) +
                    std::to_string(programPoly(program, index).degree());
        else if (segment.kind == SPLINE_SEGMENT)
            text += w(ReportWord::TO_END) + fixedText(segment.lift, 3) + unit + w(ReportWord::SPLINE_ORDER) +
                    std::to_string(programSpline(program, index).order) + w(ReportWord::LIST_SEPARATOR) +
                    std::to_string(programSpline(program, index).coefficients.size()) +
                    w(ReportWord::SPLINE_CONTROLS);
        else if (segment.kind == TABLE_SEGMENT)
            text += w(ReportWord::TO_END) + fixedText(segment.lift, 3) + unit + w(ReportWord::TABLE_POINTS) +
                    std::to_string(segment.table.table.points.size()) + w(ReportWord::TABLE_RESIDUAL) +
                    fixedText(programTableFit(program, index).residualMax, 6) + w(ReportWord::TABLE_RMS) +
                    fixedText(programTableFit(program, index).residualRms, 6) + " mm";
        else if (segment.kind == CV_SEGMENT)
            text += w(ReportWord::CV_CHANGE) + fixedText(segment.lift, 3) + unit + w(ReportWord::CV_AT) +
                    fixedText(segmentLiftAt(program, index, 0).ds, 3) + unit + "/rad";
        else if (segment.kind != DWELL_SEGMENT)
            text += w(ReportWord::LIFT) + fixedText(segment.lift, 3) + unit + w(ReportWord::LAW) +
                    std::to_string(segment.law.id) + w(ReportWord::LAW_NAME_OPEN) +
                    lawName(segment.law.id, w.language) +
                    (lawTakesShape(segment.law.id)
                         ? w(ReportWord::LIST_SEPARATOR) + "B " + shortestText(segment.law.B) +
                               w(ReportWord::LIST_SEPARATOR) + "C " + shortestText(segment.law.C)
                         : std::string()) +
                    (w.language == ENGLISH_PICTURE ? ")" : "）");
        else
            text += w(ReportWord::DWELL_AT) + fixedText(segmentStartLift(program, index), 3) + unit;
        if (!followerOf(cam).flatFace())
            text += w(ReportWord::SEGMENT_PRESSURE) + fixedText(check.segmentMaxPressureAngle[k].value, 3) + "°" +
                    at(w, check.segmentMaxPressureAngle[k].atDeg);
        text += '\n';
    }
    if (programHasRest(program))
        text += w(ReportWord::REST_FROM) + fixedText(programAngleDeg(program), 2) + w(ReportWord::REST_DWELL);
    return text;
}

std::string flatLines(const CamCheck& check, const ReportWords& w)
{
    const double symmetric = 2 * std::max(std::fabs(check.contactMin.value), std::fabs(check.contactMax.value));
    return w(ReportWord::MIN_CONTOUR_RADIUS) + fixedText(check.minContourRadius.value, 3) + " mm" +
           at(w, check.minContourRadius.atDeg) + w(ReportWord::CUSPS) + stretchList(check.cusps, w) +
           w(ReportWord::CONTACT_POINT) + fixedText(check.contactMin.value, 3) + w(ReportWord::OPEN_AT) +
           fixedText(check.contactMin.atDeg, 2) + w(ReportWord::CLOSE_AT_TO) + fixedText(check.contactMax.value, 3) +
           w(ReportWord::OPEN_AT) + fixedText(check.contactMax.atDeg, 2) + w(ReportWord::CLOSE_AT_FACE) +
           fixedText(check.faceWidth, 3) + w(ReportWord::SYMMETRIC_FACE) + fixedText(symmetric, 3) + " mm\n";
}

Json segmentsJson(const CamDesign& cam, const CamCheck& check)
{
    Json list = Json::array();
    for (size_t k = 0; k < cam.program.segments.size(); k++) {
        const MotionSegment& segment = cam.program.segments[k];
        const int index = static_cast<int>(k);
        const bool moving = segment.kind == RISE_SEGMENT || segment.kind == RETURN_SEGMENT;
        Json entry;
        entry["kind"] = SEGMENT_WORDS[segment.kind];
        entry["from_deg"] = segmentStartDeg(cam.program, index);
        entry["to_deg"] = segmentEndDeg(cam.program, index);
        entry["lift"] = segment.kind != DWELL_SEGMENT ? segment.lift : 0.0;
        entry["law"] = moving ? Json(segment.law.id) : Json();
        entry["law_name"] = moving ? Json(segmentLawName(segment.law.id)) : Json();
        entry["points"] = moving && lawTakesPoints(segment.law.id) ? Json::array({segment.law.points.Ta, segment.law.points.Sa,
                                                                    segment.law.points.Tb, segment.law.points.Sb})
                                                     : Json();
        // Given for law 10 only, so that the other laws' reports stay as they were.
        if (moving && lawTakesShape(segment.law.id))
            entry["scca"] = Json::array({segment.law.B, segment.law.C});
        // A poly's polynomial in x = (theta - theta0) / beta, its coefficients lowest power first.
        if (segment.kind == POLY_SEGMENT) {
            entry["degree"] = programPoly(cam.program, index).degree();
            entry["coefficients"] = programPoly(cam.program, index).coefficients;
        }
        // A spline's order, its whole clamped knot vector in x and its control values (mm or degrees of swing).
        if (segment.kind == SPLINE_SEGMENT) {
            const SplineSegment& spline = programSpline(cam.program, index);
            entry["order"] = spline.order;
            entry["knots"] = spline.knots;
            entry["coefficients"] = spline.coefficients;
        }
        // A table's fit: how far it passes from the points, and where the farthest is.
        if (segment.kind == TABLE_SEGMENT) {
            const TableFit& fit = programTableFit(cam.program, index);
            entry["table_points"] = segment.table.table.points.size();
            entry["residual_max_mm"] = fit.residualMax;
            entry["residual_max_at_deg"] = segmentStartDeg(cam.program, index) + fit.residualMaxAtX * segment.angleDeg;
            entry["residual_rms_mm"] = fit.residualRms;
        }
        entry["max_pressure_angle_deg"] = check.segmentMaxPressureAngle[k].value;
        entry["max_pressure_angle_at_deg"] = check.segmentMaxPressureAngle[k].atDeg;
        list.push_back(entry);
    }
    return list;
}

Json valueIf(bool applies, double value) { return applies ? Json(value) : Json(); }

// The joint table: where segments meet (and the turn closes), the lift, and v, a, j just before and after.
std::string jointLines(const CamDesign& cam, const std::vector<ProgramJoint>& joints, const ReportWords& w)
{
    const std::string unit = followerOf(cam).swings() ? "°" : "mm";
    std::string text = w(ReportWord::JOINTS) + unit + w(ReportWord::JOINTS_PER_RADIAN) + unit + "/rad" +
                       w(ReportWord::LIST_SEPARATOR) + unit + "/rad²" + w(ReportWord::LIST_SEPARATOR) + unit +
                       w(ReportWord::JOINTS_INFINITE) + w(ReportWord::JOINT_COLUMNS);
    // A rounding below zero is written as zero: "0.000", not "-0.000".
    const auto column = [](double value, int width) {
        const std::string written = fixedText(value, 3);
        return padded(written == "-0.000" ? "0.000" : written, width);
    };
    for (const ProgramJoint& joint : joints) {
        // An infinite jerk as `laws` marks it: ∞, one column wide though three bytes.
        const auto jerk = [&](double j) { return joint.jerkInfinite ? std::string(10, ' ') + "∞" : column(j, 11); };
        text += padded(fixedText(joint.atDeg, 2), 7) + "°" + column(joint.right.s, 9) + column(joint.left.ds, 11) +
                column(joint.right.ds, 11) + column(joint.left.dds, 11) + column(joint.right.dds, 11) +
                jerk(joint.left.ddds) + jerk(joint.right.ddds) + "\n";
    }
    return text;
}

Json jointsJson(const std::vector<ProgramJoint>& joints)
{
    Json list = Json::array();
    for (const ProgramJoint& joint : joints)
        list.push_back({{"at_deg", joint.atDeg}, {"s", joint.right.s}, {"v_before", joint.left.ds},
                        {"v_after", joint.right.ds}, {"a_before", joint.left.dds}, {"a_after", joint.right.dds},
                        {"j_before", valueIf(!joint.jerkInfinite, joint.left.ddds)},
                        {"j_after", valueIf(!joint.jerkInfinite, joint.right.ddds)}});
    return list;
}

std::string grooveLines(const CamDesign& cam, const GrooveCheck& groove, const ReportWords& w)
{
    return w(ReportWord::GROOVE_TRACK) + fixedText(groove.trackWidth, 3) + w(ReportWord::GROOVE_ROLLER) +
           fixedText(2 * cam.rollerRadius, 3) + w(ReportWord::GROOVE_CLEARANCE) + fixedText(cam.groove->clearance, 3) +
           w(ReportWord::GROOVE_RIM) + fixedText(cam.groove->rim, 3) + w(ReportWord::GROOVE_INNER_RADIUS) +
           fixedText(groove.innerWallMinRadius.value, 3) + " mm" + at(w, groove.innerWallMinRadius.atDeg) +
           w(ReportWord::GROOVE_OUTER_RADIUS) + fixedText(groove.outerWallMinRadius.value, 3) + " mm" +
           at(w, groove.outerWallMinRadius.atDeg) + w(ReportWord::GROOVE_INNER_UNDERCUT) +
           stretchList(groove.innerUndercut, w) + w(ReportWord::GROOVE_OUTER_UNDERCUT) +
           stretchList(groove.outerUndercut, w) + '\n';
}

Json grooveJson(const CamDesign& cam, const GrooveCheck& groove)
{
    Json j;
    j["track_width"] = groove.trackWidth;
    j["clearance"] = cam.groove->clearance;
    j["rim"] = cam.groove->rim;
    j["inner_wall_min_radius"] = groove.innerWallMinRadius.value;
    j["inner_wall_min_radius_at_deg"] = groove.innerWallMinRadius.atDeg;
    j["outer_wall_min_radius"] = groove.outerWallMinRadius.value;
    j["outer_wall_min_radius_at_deg"] = groove.outerWallMinRadius.atDeg;
    j["inner_wall_undercut"] = stretchArray(groove.innerUndercut);
    j["outer_wall_undercut"] = stretchArray(groove.outerUndercut);
    return j;
}

// The disk's opening lines: the one-law form's dimensions, or the program's segments; its base circle.
std::string diskOpening(const CamRequest& request, const CamAnalysis& analysis, const ReportWords& w)
{
    const CamDesign& cam = analysis.design();
    const bool oscillating = followerOf(cam).swings();
    using W = ReportWord;
    if (request.shorthand) {
        const CamDimensions& d = *request.shorthand;
        return w(W::CAM_FOR_LAW) + std::to_string(d.law.id) + w(W::LAW_NAME_OPEN) + lawName(d.law.id, w.language) +
               w(W::LAW_NAME_CLOSE) + followerText(cam, w) + w(W::BASE_CIRCLE) + fixedText(cam.baseRadius, 3) +
               " mm" + w(W::LIFT) + fixedText(d.lift, 3) +
               (oscillating ? w(W::ARM_SWING) : " mm" + w(W::OFFSET) + fixedText(cam.offset, 3) + " mm") +
               w(W::RISE) + fixedText(d.riseDeg, 2) + w(W::OUTER_DWELL) + fixedText(d.dwellDeg, 2) + w(W::RETURN) +
               fixedText(d.returnDeg, 2) + w(W::INNER_DWELL) +
               fixedText(std::max(0.0, 360 - d.riseDeg - d.dwellDeg - d.returnDeg), 2) + "°\n";
    }
    return w(W::CAM_OF) + std::to_string(cam.program.segments.size()) + w(W::SEGMENTS) + followerText(cam, w) +
           w(W::BASE_CIRCLE) + fixedText(cam.baseRadius, 3) + w(W::LARGEST_LIFT) +
           fixedText(programLargestLift(cam.program), 3) + (oscillating ? w(W::ARM_SWING) : " mm") +
           (oscillating ? "" : w(W::OFFSET) + fixedText(cam.offset, 3) + " mm") + "\n" +
           segmentLines(cam, analysis.check, w);
}

// The disk's check: pressure angles and the pitch curve's radii, or a flat face's contour; undercut, the largest
// cutter and a grooved cam's walls.
std::string diskCheckLines(const CamDesign& cam, const CamCheck& check, const ReportWords& w)
{
    using W = ReportWord;
    std::string text;
    if (!followerOf(cam).flatFace())
        text += w(W::LARGEST_PRESSURE) + fixedText(check.riseMaxPressureAngleDeg, 3) + "°" +
                at(w, check.riseMaxPressureAngleAtDeg) + w(W::PRESSURE_RETURN) +
                fixedText(check.returnMaxPressureAngleDeg, 3) + "°" + at(w, check.returnMaxPressureAngleAtDeg) +
                w(W::SMALLEST_CONVEX) + fixedText(check.minConvexRadius, 3) + " mm" +
                at(w, check.minConvexRadiusAtDeg) + w(W::CONCAVE_PITCH) + stretchList(check.concave, w) + '\n';
    else
        text += w(W::FLAT_PRESSURE) + flatLines(check, w);
    if (followerOf(cam).roller())
        text += w(W::UNDERCUT) + stretchList(check.undercut, w) + '\n';
    if (const std::optional<AngleExtreme>& concave = check.minConcaveRadius)
        text += w(W::SMALLEST_CONCAVE) + fixedText(concave->value, 3) + " mm" + at(w, concave->atDeg) +
                w(W::LARGEST_CUTTER);
    if (check.groove)
        text += grooveLines(cam, *check.groove, w);
    return text;
}

// The barrel's opening lines: its roller, cylinder and groove, then the program's segments (the one-law form's
// too), each with its largest pressure angle at the groove's bottom.
std::string barrelOpening(const CamRequest&, const CamAnalysis& analysis, const ReportWords& w)
{
    const CamDesign& cam = analysis.design();
    using W = ReportWord;
    return w(W::BARREL_CAM_OF) + std::to_string(cam.program.segments.size()) + w(W::BARREL_SEGMENTS) +
           followerText(cam, w) + w(W::BARREL_RADIUS) + fixedText(cam.barrel.radius, 3) + w(W::BARREL_GROOVE) +
           fixedText(cam.barrel.grooveDepth, 3) + w(W::BARREL_DEEP) + fixedText(cam.barrel.clearance, 3) +
           w(W::BARREL_RIM) + fixedText(cam.barrel.rim, 3) + w(W::BARREL_LENGTH) + fixedText(barrelLength(cam), 3) +
           w(W::LARGEST_LIFT) + fixedText(programLargestLift(cam.program), 3) + " mm\n" +
           segmentLines(cam, analysis.check, w);
}

// The barrel's check on its development: the pressure angle judged at the bottom over the rises and returns, at
// the top, pitch and bottom; the pitch curve's smallest radius there and over the depth; the walls' undercut.
std::string barrelCheckLines(const CamDesign& cam, const CamCheck& check, const ReportWords& w)
{
    using W = ReportWord;
    const BarrelCheck& b = *check.barrel;
    return w(W::LARGEST_PRESSURE) + fixedText(check.riseMaxPressureAngleDeg, 3) + "°" +
           at(w, check.riseMaxPressureAngleAtDeg) + w(W::PRESSURE_RETURN) +
           fixedText(check.returnMaxPressureAngleDeg, 3) + "°" + at(w, check.returnMaxPressureAngleAtDeg) + "\n" +
           w(W::PRESSURE_ON_DEVELOPMENT) + fixedText(barrelTop(cam), 3) + w(W::DISTANCE_CLOSE) +
           fixedText(b.topPressureAngle.value, 3) + "°" + w(W::AT_PITCH) + fixedText(barrelPitch(cam), 3) +
           w(W::DISTANCE_CLOSE) + fixedText(b.pitchPressureAngle.value, 3) + "°" + w(W::AT_BOTTOM) +
           fixedText(barrelBottom(cam), 3) + w(W::DISTANCE_CLOSE) + fixedText(b.bottomPressureAngle.value, 3) +
           "°" + w(W::LARGEST_AT) + fixedText(b.bottomPressureAngle.atDeg, 2) + "°\n" +
           w(W::RADIUS_ON_DEVELOPMENT) + fixedText(b.topMinRadius.value, 3) + " mm" + at(w, b.topMinRadius.atDeg) +
           w(W::BOTTOM_RADIUS) + fixedText(b.bottomMinRadius.value, 3) + " mm" + at(w, b.bottomMinRadius.atDeg) +
           w(W::DEPTH_RADIUS) + fixedText(b.minRadius.value, 3) + " mm" + at(w, b.minRadius.atDeg) +
           w(W::FROM_AXIS_OPEN) + fixedText(b.minRadiusDistance, 3) + w(W::FROM_AXIS_CLOSE) +
           w(W::UPPER_UNDERCUT) + stretchList(b.upperUndercut, w) + w(W::LOWER_UNDERCUT) +
           stretchList(b.lowerUndercut, w) + '\n';
}

// The disk's check in the JSON report: the pitch curve's radii and stretches, a flat face's contour and contact.
void diskCheckJson(Json& report, const CamDesign& cam, const CamCheck& check)
{
    const bool flat = followerOf(cam).flatFace();
    report["min_convex_radius"] = check.minConvexRadius;
    report["min_convex_radius_at_deg"] = check.minConvexRadiusAtDeg;
    report["concave"] = stretchArray(check.concave);
    report["undercut"] = stretchArray(check.undercut);
    const std::optional<AngleExtreme>& concave = check.minConcaveRadius;
    report["min_concave_radius"] = concave ? Json(concave->value) : Json();
    report["min_concave_radius_at_deg"] = concave ? Json(concave->atDeg) : Json();
    report["cusps"] = flat ? stretchArray(check.cusps) : Json();
    report["min_contour_radius"] = valueIf(flat, check.minContourRadius.value);
    report["min_contour_radius_at_deg"] = valueIf(flat, check.minContourRadius.atDeg);
    report["contact_min"] = valueIf(flat, check.contactMin.value);
    report["contact_min_at_deg"] = valueIf(flat, check.contactMin.atDeg);
    report["contact_max"] = valueIf(flat, check.contactMax.value);
    report["contact_max_at_deg"] = valueIf(flat, check.contactMax.atDeg);
    report["face_width"] = valueIf(flat, check.faceWidth);
}

// The barrel's check in the JSON report, under "barrel": its cylinder and groove, the distances it is checked at,
// the pressure angles and radii there, and the walls' undercut.
void barrelCheckJson(Json& report, const CamDesign& cam, const CamCheck& check)
{
    const BarrelCheck& b = *check.barrel;
    Json j;
    j["radius"] = cam.barrel.radius;
    j["groove_depth"] = cam.barrel.grooveDepth;
    j["clearance"] = cam.barrel.clearance;
    j["rim"] = cam.barrel.rim;
    j["length"] = barrelLength(cam);
    j["half_width"] = b.halfWidth;
    j["top_distance"] = barrelTop(cam);
    j["pitch_distance"] = barrelPitch(cam);
    j["bottom_distance"] = barrelBottom(cam);
    j["top_max_pressure_angle_deg"] = b.topPressureAngle.value;
    j["pitch_max_pressure_angle_deg"] = b.pitchPressureAngle.value;
    j["bottom_max_pressure_angle_deg"] = b.bottomPressureAngle.value;
    j["max_pressure_angle_at_deg"] = b.bottomPressureAngle.atDeg;
    j["top_min_radius"] = b.topMinRadius.value;
    j["top_min_radius_at_deg"] = b.topMinRadius.atDeg;
    j["bottom_min_radius"] = b.bottomMinRadius.value;
    j["bottom_min_radius_at_deg"] = b.bottomMinRadius.atDeg;
    j["min_radius"] = b.minRadius.value;
    j["min_radius_at_deg"] = b.minRadius.atDeg;
    j["min_radius_distance"] = b.minRadiusDistance;
    j["upper_wall_undercut"] = stretchArray(b.upperUndercut);
    j["lower_wall_undercut"] = stretchArray(b.lowerUndercut);
    report["barrel"] = j;
}

// Each cam kind's parts of the reports, in CamKindId's order: its text's opening and check, its JSON check, and
// whether it has a base circle (and so the follower's offset and arm) for the JSON's keys.
struct KindReport {
    std::string (*opening)(const CamRequest& request, const CamAnalysis& analysis, const ReportWords& w);
    std::string (*checkLines)(const CamDesign& cam, const CamCheck& check, const ReportWords& w);
    void (*checkJson)(Json& report, const CamDesign& cam, const CamCheck& check);
    bool baseCircle;
};
const KindReport KIND_REPORTS[CAM_KIND_COUNT] = {{diskOpening, diskCheckLines, diskCheckJson, true},
                                                 {barrelOpening, barrelCheckLines, barrelCheckJson, false}};

} // namespace

std::string camReportText(const CamRequest& request, const CamAnalysis& analysis)
{
    const CamDesign& cam = analysis.design();
    const KindReport& kind = KIND_REPORTS[cam.kind];
    const ReportWords w{request.language};
    using W = ReportWord;
    std::string text = kind.opening(request, analysis, w);
    text += w(W::TURNING) + pictureWords(w.language).turnTitles[cam.turn] + w(W::PRESSURE_LIMIT) +
            fixedText(cam.maxPressureAngleDeg, 2) + "°\n";
    text += kind.checkLines(cam, analysis.check, w);
    if (analysis.dynamics)
        text += dynamicsReportText(*cam.running, *analysis.dynamics, w.language, cam.kind);
    if (analysis.vibration)
        text += vibrationReportText(*analysis.vibration, w.language);
    text += jointLines(cam, analysis.joints, w);
    text += analysis.warnings.empty() ? w(W::WARNINGS_NONE) : w(W::WARNINGS);
    for (const Notice& warning : analysis.warnings)
        text += "  " + noticeText(warning, w.language) + '\n';
    return text;
}

std::string camReportJson(const CamRequest& request, const CamAnalysis& analysis)
{
    const CamDesign& cam = analysis.design();
    const CamCheck& check = analysis.check;
    const std::optional<CamDynamics>& dynamics = analysis.dynamics;
    const std::optional<CamDimensions>& d = request.shorthand;
    const Follower& follower = followerOf(cam);
    const bool disk = KIND_REPORTS[cam.kind].baseCircle;
    Json report;
    report["law"] = d ? Json(d->law.id) : Json();
    report["base_radius"] = valueIf(disk, cam.baseRadius);
    report["lift"] = programLargestLift(cam.program);
    report["rise_deg"] = d ? Json(d->riseDeg) : Json();
    report["dwell_deg"] = d ? Json(d->dwellDeg) : Json();
    report["return_deg"] = d ? Json(d->returnDeg) : Json();
    report["rest_deg"] = d ? Json(std::max(0.0, 360 - d->riseDeg - d->dwellDeg - d->returnDeg)) : Json();
    report["follower"] = FOLLOWER_WORDS[cam.follower];
    report["roller_radius"] = follower.rollerRadius(cam);
    for (FollowerDimension d : {OFFSET, PIVOT_DISTANCE, ARM_LENGTH})
        report[FOLLOWER_DIMENSIONS[d].key] = valueIf(disk && follower.takes(d), cam.*FOLLOWER_DIMENSIONS[d].field);
    report["turn"] = TURN_WORDS[cam.turn];
    report["max_pressure_angle_limit_deg"] = cam.maxPressureAngleDeg;
    report["segments"] = segmentsJson(cam, check);
    report["rise_max_pressure_angle_deg"] = check.riseMaxPressureAngleDeg;
    report["rise_max_pressure_angle_at_deg"] = check.riseMaxPressureAngleAtDeg;
    report["return_max_pressure_angle_deg"] = check.returnMaxPressureAngleDeg;
    report["return_max_pressure_angle_at_deg"] = check.returnMaxPressureAngleAtDeg;
    KIND_REPORTS[cam.kind].checkJson(report, cam, check);
    report["infinite_jerk_at_deg"] = check.infiniteJerkAngles;
    report["joints"] = jointsJson(analysis.joints);
    // Only a grooved cam's report has the key, so that the others stay as they were.
    if (check.groove)
        report["groove"] = grooveJson(cam, *check.groove);
    if (dynamics)
        report["dynamics"] = dynamicsJson(cam.running, dynamics, cam.kind);
    if (dynamics && analysis.vibration)
        report["dynamics"]["vibration"] = vibrationJson(*analysis.vibration);
    report["warnings"] = noticeTexts(analysis.warnings, request.language);
    report["warning_codes"] = Json::array();
    for (const Notice& warning : analysis.warnings)
        report["warning_codes"].push_back(noticeCodeName(warning.code));
    report["design"] = designJson(cam);
    return report.dump(2) + '\n';
}

} // namespace camprofile
