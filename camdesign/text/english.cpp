// Every notice's stable name and English sentence, one table indexed by its code.
#include "camdesign/text/english.h"

#include <cmath>
#include <cstdlib>

#include "camdesign/text/number_text.h"
#include "camdesign/text/table_order.h"

namespace camdesign {

namespace {

using Sentence = std::string (*)(const Notice&);

// "12.50°, 40.00°": angles as the reports give them.
std::string angleList(const std::vector<double>& angles)
{
    std::string list;
    for (double angle : angles)
        list += (list.empty() ? "" : ", ") + fixedText(angle, 2) + "°";
    return list;
}

// A word of the notice, "" when it has none there.
std::string word(const Notice& n, size_t k) { return k < n.words.size() ? n.words[k] : std::string(); }

// "ANGLE ": the name of one of an option's several values, when the notice gives one.
std::string valueName(const Notice& n) { return word(n, 1).empty() ? "" : word(n, 1) + " "; }

// "'abc'": the text as typed.
std::string typed(const Notice& n) { return "'" + word(n, 0) + "'"; }

// The numbers of messages: the shortest text that reads back as the value, without an exponent for everyday sizes
// (100000, not 1e+05) and never "-0".
std::string number(double value)
{
    std::string written = readableText(value == 0 ? 0.0 : value);
    // An exponent as typed: 1e200 and 1e-7, not 1e+200 and 1e-07.
    const size_t e = written.find('e');
    if (e != std::string::npos) {
        size_t digits = e + 1 + (written[e + 1] == '-' || written[e + 1] == '+');
        const size_t first = written.find_first_not_of('0', digits);
        written = written.substr(0, e + 1) + (written[e + 1] == '-' ? "-" : "") + written.substr(first);
    }
    return written;
}

std::string value(const Notice& n, size_t k) { return k < n.values.size() ? number(n.values[k]) : "?"; }

// A value to three places without trailing zeros: "0", "19.099".
std::string thousandths(const Notice& n, size_t k)
{
    return k < n.values.size() ? number(std::strtod(fixedText(n.values[k], 3).c_str(), nullptr)) : "?";
}

// A value to three places, or to two digits where three places would show none of its own: "-0.084", "-1.6e-7".
std::string placesOrDigits(const Notice& n, size_t k)
{
    const bool shows = k < n.values.size() && std::fabs(n.values[k]) >= 0.0005;
    return shows ? thousandths(n, k) : number(std::strtod(significantText(n.values.at(k), 2).c_str(), nullptr));
}

std::string runningRange(const Notice& n)
{
    return englishRange(n.values.at(0), n.values.at(1), n.values.at(2) != 0, n.values.at(3) != 0);
}

// A sentence that names nothing but its fixed text.
#define FIXED(text) [](const Notice&) { return std::string(text); }
// "12.50° to 40.00°, 200.00° to 210.00°": the stretches given as from, to pairs from values[first] on.
std::string stretchList(const std::vector<double>& values, size_t first)
{
    std::string list;
    for (size_t i = first; i + 1 < values.size(); i += 2)
        list += (list.empty() ? "" : ", ") + fixedText(values[i], 2) + "° to " + fixedText(values[i + 1], 2) + "°";
    return list;
}

// The two crossings a contour can have, as the refusals name them.
std::string crossingText(const Notice& n)
{
    return n.values[0] != 0 ? "the flat face's contour has a cusp (radius of curvature r0 + s + s'' <= 0) and "
                              "crosses itself"
                            : "the roller undercuts the cam and its contour crosses itself";
}

struct NoticeEntry {
    NoticeCode code;
    const char* name;
    Sentence english;
};

constexpr NoticeEntry NOTICE_TABLE[] = {
    {NoticeCode::PRESSURE_ANGLE_RISE, "pressure_angle_rise",
     [](const Notice& n) {
         return "The pressure angle reaches " + fixedText(n.values[0], 3) + "° during the rise (at " +
                fixedText(n.values[1], 2) + "°), above " + significantText(n.values[2], 6) + "°.";
     }},
    {NoticeCode::PRESSURE_ANGLE_RETURN, "pressure_angle_return",
     [](const Notice& n) {
         return "The pressure angle reaches " + fixedText(n.values[0], 3) + "° during the return (at " +
                fixedText(n.values[1], 2) + "°), above " + significantText(n.values[2], 6) + "°.";
     }},
    {NoticeCode::FLAT_FACE_CUSP, "flat_face_cusp",
     [](const Notice& n) {
         return "The flat face cannot follow the cam from " + fixedText(n.values[0], 2) + "° to " +
                fixedText(n.values[1], 2) + "°: the contour's radius of curvature r0 + s + s'' falls to " +
                fixedText(n.values[2], 3) + " mm (at " + fixedText(n.values[3], 2) + "°), a cusp.";
     }},
    {NoticeCode::ROLLER_UNDERCUT, "roller_undercut",
     [](const Notice& n) {
         return "The roller (radius " + fixedText(n.values[0], 3) + " mm) undercuts the cam: the pitch curve's "
                "smallest convex radius is " + fixedText(n.values[1], 3) + " mm at " + fixedText(n.values[2], 2) +
                "°.";
     }},
    {NoticeCode::INFINITE_JERK, "infinite_jerk",
     [](const Notice& n) { return "The acceleration jumps (infinite jerk) at " + angleList(n.values) + "."; }},
    {NoticeCode::CONTACT_STRESS_NOT_GIVEN, "contact_stress_not_given",
     [](const Notice&) -> std::string {
         return "The contact stress is not given: the contour cannot carry the follower all round (it crosses "
                "itself).";
     }},
    {NoticeCode::FOLLOWER_JUMPS, "follower_jumps",
     [](const Notice& n) {
         return "The follower leaves the cam (jumps) at " + fixedText(n.values[0], 1) + " rpm, from " +
                stretchList(n.values, 3) + ": the force needed falls to " + fixedText(n.values[1], 1) + " N at " +
                fixedText(n.values[2], 2) + "°.";
     }},
    {NoticeCode::PRELOAD_NEEDED, "preload_needed",
     [](const Notice& n) {
         return "A preload of at least " + fixedText(n.values[0], 1) + " N (spring rate " + fixedText(n.values[1], 3) +
                " N/mm) keeps it on the cam at this speed; " +
                (n.values[2] > 0 ? "as it is, it holds up to " + fixedText(n.values[2], 1) + " rpm."
                                 : "as it is, no speed keeps it on the cam.");
     }},

    // Refusals.
    {NoticeCode::UNEXPECTED_ARGUMENT, "unexpected_argument", [](const Notice& n) { return word(n, 0); }},
    {NoticeCode::MISSING_ARGUMENT, "missing_argument", [](const Notice& n) { return word(n, 0); }},
    {NoticeCode::ARGUMENT_COUNT, "argument_count", [](const Notice& n) { return word(n, 0); }},
    {NoticeCode::INVALID_VALUE, "invalid_value", [](const Notice& n) { return word(n, 0); }},
    {NoticeCode::COMMAND_LINE, "command_line", [](const Notice& n) { return word(n, 0); }},
    {NoticeCode::UNKNOWN_COMMAND, "unknown_command",
     [](const Notice& n) { return "unknown command " + typed(n) + ": give " + word(n, 1); }},
    {NoticeCode::EMPTY_VALUE, "empty_value", FIXED("is empty: give it a value or leave it out")},
    {NoticeCode::NOT_FINITE, "not_finite",
     [](const Notice& n) { return valueName(n) + "must be a finite number, got " + typed(n); }},
    {NoticeCode::NOT_DECIMAL, "not_decimal",
     [](const Notice& n) {
         return valueName(n) + "must be a number in decimal notation (an exponent as in 1e3 allowed), got " + typed(n);
     }},
    {NoticeCode::UNDERFLOWS, "underflows",
     [](const Notice& n) {
         return valueName(n) + "is too small to be told from 0 (below about 4.9e-324), got " + typed(n);
     }},
    {NoticeCode::NOT_POSITIVE, "not_positive", [](const Notice& n) { return "must be above 0, got " + typed(n); }},
    {NoticeCode::NOT_A_COUNT, "not_a_count",
     [](const Notice& n) { return "must be a whole number from 1 to " + value(n, 0) + ", got " + typed(n); }},
    {NoticeCode::UNKNOWN_LAW, "unknown_law",
     [](const Notice& n) { return "unknown law " + typed(n) + ": give " + word(n, 1); }},
    {NoticeCode::POINTS_OUT_OF_ORDER, "points_out_of_order",
     [](const Notice& n) { return "needs 0 < TA < TB < 1, got TA = " + value(n, 0) + ", TB = " + value(n, 1); }},
    {NoticeCode::POINTS_NEEDED, "points_needed", FIXED("law 7 needs --points TA SA TB SB")},
    {NoticeCode::LAW_OVERFLOWS_AT, "law_overflows_at",
     [](const Notice& n) {
         return "law " + value(n, 0) + " overflows at T = " + value(n, 1) + ": S, V, A and J must be finite";
     }},
    {NoticeCode::LAW_7_OVERFLOWS, "law_7_overflows",
     FIXED("law 7 overflows between 0 and 1: S, V, A and J must be finite")},
    {NoticeCode::TOO_MANY_LAWS, "too_many_laws",
     [](const Notice& n) { return "at most " + value(n, 0) + " laws on one plot, got " + value(n, 1); }},
    {NoticeCode::SAME_OUTPUT_FILE, "same_output_file",
     [](const Notice& n) {
         return "and " + word(n, 1) + " name the same file " + typed(n) + ": give each output its own file";
     }},
    {NoticeCode::TABLE_TO_STANDARD_OUTPUT, "table_to_standard_output",
     FIXED("standard output carries the report: give a file name")},
    {NoticeCode::OPTION_BESIDE_DESIGN, "option_beside_design",
     FIXED("cannot stand beside --design, which holds the whole cam; only output options may")},
    {NoticeCode::RUNNING_OPTION_BESIDE_DESIGN, "running_option_beside_design",
     FIXED("cannot stand beside --design, which holds the running inputs too (its \"running\" object)")},
    {NoticeCode::LAW_AND_SEGMENTS, "law_and_segments",
     FIXED("and --segment exclude each other: give one law with --lift, --rise, --dwell, --return, or the whole "
           "program as --segment options")},
    {NoticeCode::NO_PROGRAM, "no_program",
     FIXED("give a LAW (one law's rise, dwell and return) or the program as --segment KIND,ANGLE[,LIFT,LAW] options, "
           "or --design FILE.json")},
    {NoticeCode::SHORTHAND_OPTION_WITH_SEGMENTS, "shorthand_option_with_segments",
     FIXED("belongs to the one-law form LAW; with --segment each segment carries its own angle, lift, law and "
           "points")},
    {NoticeCode::ROLLER_RADIUS_WITHOUT_ROLLER, "roller_radius_without_roller",
     FIXED("is for the roller followers only (--follower roller or oscillating-roller)")},
    {NoticeCode::OFFSET_OPTION_OF_OSCILLATING, "offset_option_of_oscillating",
     FIXED("belongs to the translating followers; the oscillating roller's arm is placed by --pivot-distance and "
           "--arm-length")},
    {NoticeCode::ARM_OPTION_WITHOUT_OSCILLATING, "arm_option_without_oscillating",
     FIXED("is for --follower oscillating-roller only")},
    {NoticeCode::ARM_OPTION_NEEDED, "arm_option_needed",
     FIXED("is needed by --follower oscillating-roller (with --pivot-distance D and --arm-length L)")},
    {NoticeCode::SEGMENT_KIND_UNKNOWN, "segment_kind_unknown",
     [](const Notice& n) { return "must start with rise, dwell, return, poly, cv, spline or table, got " + typed(n); }},
    {NoticeCode::DWELL_SYNTAX, "dwell_syntax", [](const Notice& n) { return "a dwell is dwell,ANGLE, got " + typed(n); }},
    {NoticeCode::MOVE_SYNTAX, "move_syntax",
     [](const Notice& n) {
         const std::string kind = word(n, 1);
         return "a " + kind + " is " + kind + ",ANGLE,LIFT,LAW (law 7 followed by TA,SA,TB,SB, law 10 by B,C), got " +
                typed(n);
     }},
    {NoticeCode::SEGMENT_POINTS_NEEDED, "segment_points_needed",
     [](const Notice& n) { return "law 7 needs its points: " + word(n, 1) + ",ANGLE,LIFT,7,TA,SA,TB,SB"; }},
    {NoticeCode::SEGMENT_POINTS_NOT_LAW_7, "segment_points_not_law_7",
     [](const Notice& n) { return "only law 7 takes points, got " + typed(n); }},
    {NoticeCode::DWELL_NEGATIVE, "dwell_negative", [](const Notice& n) { return "must be 0 or more, got " + typed(n); }},
    {NoticeCode::BASE_RADIUS_OF_SIZE, "base_radius_of_size", FIXED("is what camprofile size finds: leave it out")},
    {NoticeCode::RUNNING_OUT_OF_RANGE, "running_out_of_range",
     [](const Notice& n) {
         return "must lie " + runningRange(n) + (word(n, 0).empty() ? "" : ", got " + word(n, 0));
     }},
    {NoticeCode::RUNNING_NEEDS_SPEED, "running_needs_speed",
     [](const Notice& n) { return "needs " + word(n, 1) + ": the forces depend on the speed"; }},
    {NoticeCode::CAM_WIDTH_OF_KNIFE, "cam_width_of_knife",
     FIXED("is for a roller or flat follower: a knife edge's contact stress has no finite value")},
    {NoticeCode::MATERIAL_NEEDS_WIDTH, "material_needs_width",
     [](const Notice& n) { return "sets the contact stress's material: give " + word(n, 1) + " too"; }},
    {NoticeCode::RUNNING_WITHOUT_SPEED, "running_without_speed",
     FIXED("is needed: the running inputs depend on the speed")},
    {NoticeCode::DESIGN_UNREADABLE, "design_unreadable",
     [](const Notice& n) {
         return "cannot read " + typed(n) + (word(n, 1).empty() ? "" : ": " + word(n, 1));
     }},
    {NoticeCode::DESIGN_NOT_JSON, "design_not_json",
     [](const Notice& n) { return typed(n) + " is not JSON: " + word(n, 1); }},
    {NoticeCode::DESIGN_TOO_DEEP, "design_too_deep",
     [](const Notice& n) {
         return typed(n) + " nests deeper than " + value(n, 0) + " levels, more than any design or report";
     }},
    {NoticeCode::KEY_NOT_OBJECT, "key_not_object", FIXED("must be an object")},
    {NoticeCode::KEY_UNKNOWN, "key_unknown", FIXED("is not a key of the design")},
    {NoticeCode::KEY_NOT_NUMBER, "key_not_number", FIXED("must be a number")},
    {NoticeCode::KEY_NOT_CHOICE, "key_not_choice", [](const Notice& n) { return "must be one of " + word(n, 0); }},
    {NoticeCode::KEY_MISSING, "key_missing",
     [](const Notice& n) { return "is missing" + (word(n, 0).empty() ? "" : ": " + word(n, 0)); }},
    {NoticeCode::SEGMENTS_NOT_LIST, "segments_not_list", FIXED("must be a non-empty array of segments")},
    {NoticeCode::KEY_NOT_OF_DWELL, "key_not_of_dwell", FIXED("does not belong to a dwell")},
    {NoticeCode::DWELL_LIFT_NOT_ZERO, "dwell_lift_not_zero", FIXED("of a dwell must be 0 or null")},
    {NoticeCode::LAW_KEY_UNKNOWN, "law_key_unknown",
     [](const Notice& n) { return "must be a law 0.." + value(n, 0) + " or its name"; }},
    {NoticeCode::LAW_NAME_MISMATCH, "law_name_mismatch",
     [](const Notice& n) { return "must be the name of law " + value(n, 0) + ", " + word(n, 0); }},
    {NoticeCode::POINTS_KEY_NEEDED, "points_key_needed", FIXED("are needed by law 7: [TA, SA, TB, SB]")},
    {NoticeCode::POINTS_KEY_NOT_LAW_7, "points_key_not_law_7", FIXED("belong to law 7 only")},
    {NoticeCode::POINTS_KEY_NOT_FOUR, "points_key_not_four", FIXED("must be an array of four numbers [TA, SA, TB, SB]")},
    {NoticeCode::KEY_NOT_OF_FOLLOWER, "key_not_of_follower",
     [](const Notice& n) { return "does not belong to the " + word(n, 0) + " follower"; }},
    {NoticeCode::KEY_NEEDED_BY_OSCILLATING, "key_needed_by_oscillating",
     FIXED("is needed by the oscillating-roller follower")},
    {NoticeCode::RUNNING_NOT_OBJECT, "running_not_object", FIXED("must be an object or null")},
    {NoticeCode::RUNNING_KEY_UNKNOWN, "running_key_unknown", FIXED("is not a running input")},
    {NoticeCode::DESIGN_TOO_LARGE, "design_too_large",
     [](const Notice& n) { return typed(n) + " holds more than " + value(n, 0) + " bytes: no design is that large"; }},
    {NoticeCode::LENGTH_OUT_OF_RANGE, "length_out_of_range",
     [](const Notice& n) { return "must be from " + value(n, 1) + " to " + value(n, 2) + " mm, got " + value(n, 0); }},
    {NoticeCode::SIGNED_LENGTH_OUT_OF_RANGE, "signed_length_out_of_range",
     [](const Notice& n) {
         return std::string(n.values.size() > 3 && n.values[3] != 0 ? "must be 0 or, by absolute value, from "
                                                                    : "must be, by absolute value, from ") +
                value(n, 1) + " to " + value(n, 2) + " mm, got " + value(n, 0);
     }},
    {NoticeCode::PRESSURE_LIMIT_OUT_OF_RANGE, "pressure_limit_out_of_range",
     [](const Notice& n) { return "must be from " + value(n, 1) + "° to " + value(n, 2) + "°, got " + value(n, 0); }},
    {NoticeCode::SEGMENT_ANGLE_OUT_OF_RANGE, "segment_angle_out_of_range",
     [](const Notice& n) { return "must be from " + value(n, 1) + "° to " + value(n, 2) + "°, got " + value(n, 0); }},
    {NoticeCode::SWING_OUT_OF_RANGE, "swing_out_of_range",
     [](const Notice& n) {
         return "an arm swing must be from " + value(n, 1) + "° to " + value(n, 2) + "°, got " + value(n, 0);
     }},
    {NoticeCode::LAW_OUT_OF_RANGE, "law_out_of_range",
     [](const Notice& n) { return "must be a law from 0 to " + value(n, 0); }},
    {NoticeCode::POINTS_NOT_RISING, "points_not_rising",
     [](const Notice& n) {
         return "must keep law 7 rising (0 < TA < TB < 1, S within 0..1 and V >= 0 over the whole law), got TA = " +
                value(n, 0) + ", SA = " + value(n, 1) + ", TB = " + value(n, 2) + ", SB = " + value(n, 3);
     }},
    {NoticeCode::NO_RISE, "no_rise", FIXED("need at least one rise")},
    {NoticeCode::OVER_ONE_TURN, "over_one_turn",
     [](const Notice& n) { return "add up to " + value(n, 0) + "°, more than one turn (360°)"; }},
    {NoticeCode::BELOW_ZERO_LIFT, "below_zero_lift",
     [](const Notice& n) { return "takes the follower below zero lift (to " + value(n, 0) + ")"; }},
    {NoticeCode::SWING_TOO_LARGE, "swing_too_large",
     [](const Notice& n) { return "swings the arm " + value(n, 0) + "° in all, more than " + value(n, 1) + "°"; }},
    {NoticeCode::NOT_BACK_AT_ZERO, "not_back_at_zero",
     [](const Notice& n) {
         return "end at a lift of " + value(n, 0) + ", not back at zero: the returns must undo the rises";
     }},
    {NoticeCode::OFFSET_OFF_BASE_CIRCLE, "offset_off_base_circle",
     [](const Notice& n) {
         return "must lie strictly within ±" + value(n, 0) + " mm (base radius), got " + value(n, 1);
     }},
    {NoticeCode::OFFSET_OFF_PITCH_CIRCLE, "offset_off_pitch_circle",
     [](const Notice& n) {
         return "must lie strictly within ±" + value(n, 0) + " mm (base radius + roller radius), got " + value(n, 1);
     }},
    {NoticeCode::OFFSET_OF_OSCILLATING, "offset_of_oscillating",
     FIXED("belongs to the translating followers, not to the oscillating roller")},
    {NoticeCode::PIVOT_AT_CENTRE, "pivot_at_centre", FIXED("must not be 0")},
    {NoticeCode::PIVOT_LEAVES_NO_PLACE, "pivot_leaves_no_place",
     [](const Notice& n) {
         return "leaves the roller no place at zero lift: |D| must lie strictly between |RP - L| = " + value(n, 0) +
                " and RP + L = " + value(n, 1) + " mm (RP = base + roller radius), got " + value(n, 2);
     }},
    {NoticeCode::ARM_PAST_180, "arm_past_180",
     [](const Notice& n) {
         return "the arm starts " + value(n, 0) + "° from the line to the cam centre and its largest swing would take "
                "it to " + value(n, 1) + "°: it must stay below 180°";
     }},
    // Refusals of the cam's outputs.
    {NoticeCode::OUTPUT_NOT_DRAWING, "output_not_drawing",
     [](const Notice& n) { return "must name a .dxf or .svg file, got '" + n.words[0] + "'"; }},
    {NoticeCode::OUTPUT_NOT_SVG, "output_not_svg",
     [](const Notice& n) { return "must name an .svg file, got '" + n.words[0] + "'"; }},
    {NoticeCode::CONTOUR_CROSSES_NO_DXF, "contour_crosses_no_dxf",
     [](const Notice& n) {
         return crossingText(n) + ": no machine can cut it, so no DXF is written (an SVG profile marks where)";
     }},
    {NoticeCode::CONTOUR_CROSSES_NO_TABLE, "contour_crosses_no_table",
     [](const Notice& n) {
         return crossingText(n) + ": its curvature passes through infinity, so no table is written";
     }},
    {NoticeCode::CONTOUR_CROSSES_NO_CUT, "contour_crosses_no_cut",
     [](const Notice&) -> std::string {
         return "the contour crosses itself (undercut or cusp): no machine can cut it";
     }},
    {NoticeCode::CAM_NOT_FINITE, "cam_not_finite",
     [](const Notice&) -> std::string {
         return "its numbers overflow (not finite) with these dimensions and laws: nothing is written";
     }},
    {NoticeCode::CUTTER_TOO_LARGE, "cutter_too_large",
     [](const Notice& n) {
         return shortestText(n.values[0]) + " mm is larger than the contour's smallest concave radius, " +
                radiusBelowText(n.values[1], n.values[0]) + " mm at " + fixedText(n.values[2], 2) +
                "°: the cutter would cut into the cam";
     }},
    {NoticeCode::NO_ARCS_FIT, "no_arcs_fit",
     [](const Notice& n) {
         return "cannot be fitted with arcs: the curve has a corner or a cusp near " + fixedText(n.values.at(0), 2) +
                "°";
     }},
    {NoticeCode::FLAT_HAS_NO_PITCH, "flat_has_no_pitch",
     [](const Notice&) -> std::string { return "a flat face has no pitch curve: its contour is the profile"; }},
    {NoticeCode::POLAR_NOT_ONE_RADIUS, "polar_not_one_radius",
     [](const Notice&) -> std::string {
         return "a ray from the cam centre meets the contour twice: its radius by polar angle is not one number";
     }},
    {NoticeCode::OUTPUT_NOT_OF_CAM_KIND, "output_not_of_cam_kind",
     [](const Notice& n) { return "is not a file a " + n.words[0] + " cam gives"; }},
    // Polynomial and constant-velocity segments
    {NoticeCode::POLY_VIA_OUTSIDE, "poly_via_outside",
     [](const Notice& n) {
         return "F = " + value(n, 0) + " is not strictly between 0 and 1: the segment's ends are its start and END";
     }},
    {NoticeCode::POLY_VIA_REPEATED, "poly_via_repeated",
     [](const Notice& n) { return "F = " + value(n, 0) + " is given twice"; }},
    {NoticeCode::POLY_TOO_MANY_CONDITIONS, "poly_too_many_conditions",
     [](const Notice& n) {
         return "the polynomial has " + value(n, 0) + " conditions, at most " + value(n, 1) + " are allowed (degree " +
                number(n.values.at(1) - 1) + ")";
     }},
    {NoticeCode::POLY_SINGULAR, "poly_singular",
     FIXED("the conditions fix no single polynomial: one of them asks for a derivative its degree cannot give, or "
           "repeats another")},
    {NoticeCode::POLY_ILL_CONDITIONED, "poly_ill_conditioned",
     [](const Notice& n) {
         return "the conditions fix the polynomial only to a few digits (condition number " +
                significantText(n.values.at(0), 3) + ", met to " + significantText(n.values.at(1), 2) +
                " of the largest value): move the via points apart or give fewer conditions";
     }},
    {NoticeCode::POLY_OVERFLOWS, "poly_overflows",
     [](const Notice& n) {
         return "makes the polynomial too large to compute (its lift or a derivative overflows), got " +
                value(n, 0) + ": give a smaller value";
     }},
    // The cam's solid (STL)
    {NoticeCode::CONTOUR_CROSSES_NO_SOLID, "contour_crosses_no_solid",
     [](const Notice& n) { return crossingText(n) + ": it bounds no solid, so no STL is written"; }},
    {NoticeCode::BORE_LEAVES_THIN_WALL, "bore_leaves_thin_wall",
     [](const Notice& n) {
         return "a bore of " + shortestText(n.values[0]) + " mm would leave a wall of " + fixedText(n.values[1], 3) +
                " mm to the contour at (" + fixedText(n.values[3], 3) + ", " + fixedText(n.values[4], 3) +
                "); at least " + shortestText(n.values[2]) + " mm must remain";
     }},
    {NoticeCode::TOLERANCE_BELOW_STL_ROUNDING, "tolerance_below_stl_rounding",
     [](const Notice& n) {
         return shortestText(n.values[0]) + " mm is too fine for --solid: the STL's float32 corners move by up to " +
                significantText(n.values[1], 2) + " mm at this cam's size, so the tolerance must be at least " +
                significantText(2 * n.values[1], 2) + " mm";
     }},
    {NoticeCode::SOLID_NOT_STL, "solid_not_stl",
     [](const Notice& n) { return "must name a .stl file, got " + typed(n); }},
    {NoticeCode::SOLID_CURVE_CORNER, "solid_curve_corner",
     [](const Notice& n) {
         return "no facets fit the cam near " + fixedText(n.values.at(0), 2) +
                "°: a contour or wall has a corner or a cusp there, so no STL is written";
     }},
    {NoticeCode::SOLID_FACES_CROSS, "solid_faces_cross",
     [](const Notice& n) {
         return "the solid's facets within " + significantText(n.values.at(0), 3) + " mm would cross once rounded "
                "to float32 (a contour, wall, rim or bore nearly meeting another, or turning nearly to a point): try "
                "another --tolerance or give the parts more room";
     }},
    // The residual-vibration spectrum
    {NoticeCode::RATIOS_NOT_RANGE, "ratios_not_range",
     [](const Notice& n) { return "must be FROM:TO:STEP, three decimal numbers, got " + typed(n); }},
    {NoticeCode::RATIOS_OUT_OF_RANGE, "ratios_out_of_range",
     [](const Notice& n) {
         return "needs " + value(n, 0) + " <= FROM < TO <= " + value(n, 1) + " and STEP above 0, got " + typed(n);
     }},
    {NoticeCode::RATIOS_TOO_MANY, "ratios_too_many",
     [](const Notice& n) {
         return "gives " + value(n, 0) + " ratios, at most " + value(n, 1) + " are allowed: take a larger STEP, got " +
                typed(n);
     }},
    // The follower train's vibration
    {NoticeCode::STIFFNESS_NEEDS_MASS, "stiffness_needs_mass",
     [](const Notice& n) { return "needs " + word(n, 1) + ": the train vibrates with the follower's mass"; }},
    {NoticeCode::DAMPING_NEEDS_STIFFNESS, "damping_needs_stiffness",
     [](const Notice& n) { return "needs " + word(n, 1) + ": the damping is the follower train's"; }},
    {NoticeCode::VIBRATION_NO_STEADY_STATE, "vibration_no_steady_state",
     [](const Notice& n) {
         return "The undamped follower train's natural frequency, " + value(n, 0) +
                " Hz, is a whole multiple of the cam's " + value(n, 1) +
                " turns a second: it has no steady state; give some damping or another speed.";
     }},
    {NoticeCode::VIBRATION_JUMP, "vibration_jump",
     [](const Notice& n) {
         return "The vibrating follower leaves the cam (" + stretchList(n.values, 0) +
                ") where the rigid model sees no jump: raise the preload or the spring rate, stiffen the train.";
     }},
    {NoticeCode::VIBRATION_RESIDUAL_LARGE, "vibration_residual_large",
     [](const Notice& n) {
         return "The follower still vibrates by " + fixedText(n.values.at(0), 4) + " mm in the dwell from " +
                fixedText(n.values.at(2), 2) + "° to " + fixedText(n.values.at(3), 2) + "°, above 1 % of the " +
                value(n, 1) + " mm lift before it: a smoother law, a longer rise or a stiffer train.";
     }},
    // The sine-constant-cosine family
    {NoticeCode::SCCA_SHAPE_OUT_OF_RANGE, "scca_shape_out_of_range",
     [](const Notice& n) {
         return "law 10 needs 0 <= B, 0 <= C and B + C <= 1, got B = " + value(n, 0) + ", C = " + value(n, 1);
     }},
    {NoticeCode::SCCA_NEEDED, "scca_needed", FIXED("law 10 needs --scca B C")},
    {NoticeCode::SEGMENT_SCCA_NEEDED, "segment_scca_needed",
     [](const Notice& n) { return "law 10 needs its shape: " + word(n, 1) + ",ANGLE,LIFT,scca,B,C, got " + typed(n); }},
    {NoticeCode::SCCA_KEY_NEEDED, "scca_key_needed", FIXED("is needed by law 10: [B, C]")},
    {NoticeCode::SCCA_KEY_NOT_LAW_10, "scca_key_not_law_10", FIXED("belongs to law 10 only")},
    {NoticeCode::SCCA_KEY_NOT_TWO, "scca_key_not_two", FIXED("must be an array of two numbers [B, C]")},
    // Programs of polynomial and constant-velocity segments
    {NoticeCode::POLY_SYNTAX, "poly_syntax",
     [](const Notice& n) {
         return "a poly is poly,ANGLE,END followed by any of v0=, a0=, j0=, v1=, a1=, j1=, via=F:S, got " + typed(n);
     }},
    {NoticeCode::CV_SYNTAX, "cv_syntax", [](const Notice& n) { return "a cv is cv,ANGLE,CHANGE, got " + typed(n); }},
    {NoticeCode::POLY_KEY_UNKNOWN, "poly_key_unknown",
     [](const Notice& n) {
         return "'" + word(n, 1) + "' is not a condition of a poly: v0, a0, j0, v1, a1, j1 or via, got " + typed(n);
     }},
    {NoticeCode::POLY_KEY_REPEATED, "poly_key_repeated",
     [](const Notice& n) { return "'" + word(n, 1) + "' is given twice, got " + typed(n); }},
    {NoticeCode::POLY_VIA_SYNTAX, "poly_via_syntax",
     [](const Notice& n) { return "via must be via=F:S, two decimal numbers, got " + typed(n); }},
    {NoticeCode::POLY_VIA_NOT_PAIRS, "poly_via_not_pairs", FIXED("must be an array of [F, S] pairs of numbers")},
    {NoticeCode::KEY_NOT_OF_KIND, "key_not_of_kind",
     [](const Notice& n) { return "does not belong to a " + word(n, 0) + " segment"; }},
    {NoticeCode::POLY_START_AFTER_POLY, "poly_start_after_poly",
     FIXED("cannot be given on a poly that follows a poly: the joint takes the earlier one's v1 and a1")},
    {NoticeCode::CV_CHANGE_ZERO, "cv_change_zero", FIXED("of a cv must not be 0: write a dwell")},
    {NoticeCode::VELOCITY_JUMP, "velocity_jump",
     [](const Notice& n) {
         return "the velocity jumps from " + thousandths(n, 0) + " to " + thousandths(n, 1) + " " + word(n, 0) + " at " + fixedText(n.values.at(2), 2) + "°: join them with a poly segment";
     }},
    {NoticeCode::SEGMENT_LIFT_OUT_OF_RANGE, "segment_lift_out_of_range",
     [](const Notice& n) {
         return "the lift reaches " + placesOrDigits(n, 0) + word(n, 0) + " at " + fixedText(n.values.at(1), 2) +
                "°, outside " + value(n, 2) + " to " + value(n, 3) + word(n, 0) +
                ": give the poly other end values or via points";
     }},
    // The oscillating arm at speed
    {NoticeCode::ARM_PRELOAD_NEEDED, "arm_preload_needed",
     [](const Notice& n) {
         return "A preload of at least " + fixedText(n.values[0], 3) + " N·m (spring rate " +
                fixedText(n.values[1], 3) + " N·m/rad) keeps the arm on the cam at this speed; " +
                (n.values[2] > 0 ? "as it is, it holds up to " + fixedText(n.values[2], 1) + " rpm."
                                 : "as it is, no speed keeps it on the cam.");
     }},
    {NoticeCode::MASS_OF_OSCILLATING, "mass_of_oscillating",
     [](const Notice& n) {
         return "is a translating follower's moving mass: the oscillating arm turns about its pivot, give " +
                word(n, 1) + " (its moment of inertia there, kg·m²) instead";
     }},
    {NoticeCode::ARM_INERTIA_OF_TRANSLATING, "arm_inertia_of_translating",
     [](const Notice& n) {
         return "is the oscillating arm's: a translating follower moves along a line, give " + word(n, 1) +
                " (its moving mass, kg) instead";
     }},
    {NoticeCode::VIBRATION_OF_OSCILLATING, "vibration_of_oscillating",
     FIXED("is for translating followers: the one-mass model moves along a line, and an oscillating arm's elastic "
           "train is not modelled; leave it out (the arm is taken as rigid)")},
    // Grooved cams
    {NoticeCode::GROOVE_NEEDS_ROLLER, "groove_needs_roller",
     [](const Notice& n) {
         return "is for the roller followers (roller or oscillating-roller): a roller runs in the track, not a " +
                word(n, 0) + " follower";
     }},
    {NoticeCode::GROOVE_OPTION_WITHOUT_GROOVE, "groove_option_without_groove",
     FIXED("shapes the track of a grooved cam: it needs --groove")},
    {NoticeCode::GROOVE_VALUE_OUT_OF_RANGE, "groove_value_out_of_range",
     [](const Notice& n) {
         return "must lie from " + value(n, 0) + " to " + value(n, 1) + " mm" +
                (word(n, 0).empty() ? "" : ", got " + typed(n));
     }},
    {NoticeCode::GROOVE_NEEDS_NO_SPRING, "groove_needs_no_spring",
     [](const Notice& n) {
         return "has no place on a grooved cam: its track holds the roller both ways, so no spring presses it "
                "on, got " + typed(n);
     }},
    {NoticeCode::GROOVE_INNER_UNDERCUT, "groove_inner_undercut",
     [](const Notice& n) {
         return "The track's inner wall folds over: half its width, " + fixedText(n.values[0], 3) +
                " mm, exceeds the pitch curve's smallest convex radius, " + fixedText(n.values[1], 3) + " mm at " +
                fixedText(n.values[2], 2) + "°.";
     }},
    {NoticeCode::GROOVE_OUTER_UNDERCUT, "groove_outer_undercut",
     [](const Notice& n) {
         return "The track's outer wall folds over: half its width, " + fixedText(n.values[0], 3) +
                " mm, exceeds the pitch curve's smallest concave radius, " + fixedText(n.values[1], 3) + " mm at " +
                fixedText(n.values[2], 2) + "°.";
     }},
    {NoticeCode::GROOVE_WALL_CROSSES, "groove_wall_crosses",
     FIXED("a wall of the track folds over itself (see the warnings): no track can be cut, so the file is not "
           "written")},
    {NoticeCode::GROOVE_CUTTER_TOO_WIDE, "groove_cutter_too_wide",
     [](const Notice& n) {
         return shortestText(n.values[0]) + " mm is wider than the track: the cutter's radius may be at most half its "
                "width, " + shortestText(n.values[1]) + " mm (RF + clearance / 2)";
     }},
    {NoticeCode::GROOVE_DEPTH_BEYOND_THICKNESS, "groove_depth_beyond_thickness",
     [](const Notice& n) {
         return shortestText(n.values[0]) + " mm is deeper than the solid, " + shortestText(n.values[1]) +
                " mm thick: the track can go through it at most";
     }},
    {NoticeCode::NUMBER_OUTSIDE_RANGE, "number_outside_range",
     [](const Notice& n) {
         return "must lie between " + value(n, 0) + " and " + value(n, 1) + " " + word(n, 1) + ", got " + typed(n);
     }},
    {NoticeCode::CUTTER_AND_TOOLPATH_APART, "cutter_and_toolpath_apart",
     FIXED("go together: the path is the cutter's centre")},
    {NoticeCode::TOLERANCE_BELOW_GCODE, "tolerance_below_gcode",
     [](const Notice& n) {
         return "must be at least " + fixedText(n.values[0], 4) + " mm with --toolpath: the G-code's four decimals " +
                "take up to " + fixedText(n.values[1], 5) + " mm of it";
     }},
    {NoticeCode::PITCH_FILE_FORMAT, "pitch_file_format",
     [](const Notice& n) { return "must name a .dxf or .svg file, got " + typed(n); }},
    {NoticeCode::SOLID_OPTION_WITHOUT_SOLID, "solid_option_without_solid",
     FIXED("shapes the solid: it needs --solid FILE.stl")},
    {NoticeCode::FILE_TO_STANDARD_OUTPUT, "file_to_standard_output",
     FIXED("cannot be standard output, which carries the report")},
    {NoticeCode::OSCILLATING_NOT_SIZED, "oscillating_not_sized",
     FIXED("oscillating-roller is not sized: its pivot and arm bound the base radius, so choose them with "
           "`camprofile cam`")},
    {NoticeCode::SIZE_LIMIT_OF_ROLLER, "size_limit_of_roller", FIXED("binds a roller follower only")},
    {NoticeCode::SIZE_LIMIT_OF_FLAT, "size_limit_of_flat", FIXED("binds a flat-faced follower only")},
    {NoticeCode::OFFSET_SEARCH_OF_FLAT, "offset_search_of_flat",
     FIXED("does not apply to a flat face: its offset only places the stem and changes neither the contour nor the "
           "radius")},
    // Barrel cams
    {NoticeCode::BARREL_NEEDS_ROLLER, "barrel_needs_roller",
     [](const Notice& n) {
         return "a barrel cam drives a translating roller in its groove, got '" + word(n, 0) +
                "': take --follower roller";
     }},
    {NoticeCode::BARREL_GROOVE_TOO_DEEP, "barrel_groove_too_deep",
     [](const Notice& n) {
         return "the groove must be shallower than R - h = " + value(n, 1) + " mm (h = RF + clearance / 2, the "
                "wall's distance from the roller's centre line), got " + value(n, 0);
     }},
    {NoticeCode::BARREL_VALUE_OUT_OF_RANGE, "barrel_value_out_of_range",
     [](const Notice& n) {
         return "must be " + value(n, 1) + " to " + value(n, 2) + " mm, got " + value(n, 0);
     }},
    {NoticeCode::BARREL_TOO_SHORT, "barrel_too_short",
     [](const Notice& n) {
         return "the barrel must be at least " + value(n, 1) + " mm long (the lift's range, the groove's width and "
                "a rim at either end), got " + value(n, 0);
     }},
    {NoticeCode::BARREL_WALLS_REACH_ENDS, "barrel_walls_reach_ends",
     FIXED("a rim of 0 leaves the groove's walls at the barrel's ends: give a rim, or a longer barrel")},
    {NoticeCode::BARREL_RIGID, "barrel_rigid",
     FIXED("a barrel's follower is taken rigid: its train's vibration is not computed")},
    {NoticeCode::BARREL_WALL_UNDERCUT, "barrel_wall_undercut",
     [](const Notice& n) {
         return "A groove wall folds over: half the groove's width, " + fixedText(n.values[0], 3) +
                " mm, exceeds the pitch curve's smallest radius on the development, " + fixedText(n.values[1], 3) +
                " mm at " + fixedText(n.values[2], 2) + "° and " + fixedText(n.values[3], 3) +
                " mm from the axis.";
     }},
    {NoticeCode::BARREL_WALLS_FOLD_NO_FILE, "barrel_walls_fold_no_file",
     FIXED("a groove wall folds over itself on the development (see the warnings): the walls cannot be drawn or cut, "
           "so the file is not written")},
    {NoticeCode::BARREL_CUTTER_NOT_GROOVE, "barrel_cutter_not_groove",
     [](const Notice& n) {
         return "a barrel's walls are cut on four axes by an end mill as wide as the groove, its radius h = RF + "
                "clearance / 2 = " + value(n, 1) + " mm (a smaller one cannot reach both walls from the pitch line, "
                "a larger one cuts into them), got " + value(n, 0);
     }},
    {NoticeCode::TOOLPATH_OPTION_ALONE, "toolpath_option_alone",
     FIXED("belongs to the cutter's path: give --toolpath FILE.nc")},
    {NoticeCode::BARREL_BORE_INTO_GROOVE, "barrel_bore_into_groove",
     [](const Notice& n) {
         return "the bore must leave 1 mm below the groove's floor: at most " + value(n, 1) + " mm across, got " +
                value(n, 0);
     }},
    {NoticeCode::NOT_OF_CAM_KIND, "not_of_cam_kind",
     [](const Notice& n) { return "does not belong to a " + word(n, 0) + " cam: its own are " + word(n, 1); }},
    // Writing the outputs and camprofile's own faults
    {NoticeCode::FILE_NOT_WRITTEN, "file_not_written",
     [](const Notice& n) { return "cannot write " + typed(n) + ": " + word(n, 1); }},
    {NoticeCode::STANDARD_OUTPUT_NOT_WRITTEN, "standard_output_not_written",
     FIXED("cannot write to standard output")},
    {NoticeCode::OUT_OF_MEMORY, "out_of_memory", FIXED("the memory ran out: nothing is written")},
    {NoticeCode::INTERNAL_FAULT, "internal_fault",
     [](const Notice& n) { return "a fault of camprofile's own (please report it): " + word(n, 0); }},
    // A machine of several cams on one shaft
    {NoticeCode::MACHINE_KEY_UNKNOWN, "machine_key_unknown", FIXED("is not a key of the machine file")},
    {NoticeCode::MACHINE_KEY_NOT_TEXT, "machine_key_not_text", FIXED("must be a text")},
    {NoticeCode::MACHINE_KEY_NOT_LIST, "machine_key_not_list", FIXED("must be an array")},
    {NoticeCode::MACHINE_CAM_COUNT, "machine_cam_count",
     [](const Notice& n) { return "must hold from 1 to " + value(n, 1) + " cams, got " + value(n, 0); }},
    {NoticeCode::MACHINE_NAME_EMPTY, "machine_name_empty", FIXED("must name the cam: rules and reports call it so")},
    {NoticeCode::MACHINE_NAME_REPEATED, "machine_name_repeated",
     [](const Notice& n) { return "names " + typed(n) + " again: every cam needs a name of its own"; }},
    {NoticeCode::MACHINE_PHASE_OUT_OF_RANGE, "machine_phase_out_of_range",
     [](const Notice& n) { return "must lie from 0 to below 360°, got " + value(n, 0); }},
    {NoticeCode::MACHINE_DESIGN_EITHER, "machine_design_either",
     FIXED("must give the cam's design either inline (\"design\") or as a file (\"design_file\"), one of them")},
    {NoticeCode::MACHINE_CAM_REFUSED, "machine_cam_refused",
     [](const Notice& n) {
         return "cam '" + word(n, 0) + "': its design file '" + word(n, 1) + "' is refused: " +
                (word(n, 2).empty() ? "" : "key '" + word(n, 2) + "' ") + word(n, 3);
     }},
    {NoticeCode::RULE_UNKNOWN_CAM, "rule_unknown_cam",
     [](const Notice& n) { return "names " + typed(n) + ", which is no cam of the machine"; }},
    {NoticeCode::RULE_SAME_CAM, "rule_same_cam",
     [](const Notice& n) { return "names " + typed(n) + " on both sides: a rule is between two cams"; }},
    {NoticeCode::RULE_LEVEL_NEGATIVE, "rule_level_negative",
     [](const Notice& n) { return "must be 0 or more, got " + value(n, 0); }},
    {NoticeCode::SHAFT_NEEDS_SPEED, "shaft_needs_speed",
     FIXED("sizes the flywheel at the shaft's speed: the machine file needs \"speed_rpm\"")},
    {NoticeCode::CLEARANCE_VIOLATED, "clearance_violated",
     [](const Notice& n) {
         return "'" + word(n, 0) + "' and '" + word(n, 1) + "' collide: their lifts' sum exceeds its limit by " +
                fixedText(-n.values[0], 3) + " at most, at " + fixedText(n.values[1], 2) + "°, over " +
                stretchList(n.values, 2);
     }},
    {NoticeCode::KEEP_OUT_VIOLATED, "keep_out_violated",
     [](const Notice& n) {
         return "'" + word(n, 0) + "' and '" + word(n, 1) + "' are above their levels together, by " +
                fixedText(-n.values[0], 3) + " at most, at " + fixedText(n.values[1], 2) + "°, over " +
                stretchList(n.values, 2);
     }},
    {NoticeCode::BEFORE_VIOLATED, "before_violated",
     [](const Notice& n) {
         return "'" + word(n, 1) + "' starts moving at " + fixedText(n.values[2], 2) + "°, before '" + word(n, 0) +
                "' ends its motion at " + fixedText(n.values[1], 2) + "°: " + fixedText(-n.values[0], 2) + "° too soon";
     }},
    // Cam tables for servo drives
    {NoticeCode::ECAM_OPTION_WITHOUT_ECAM, "ecam_option_without_ecam",
     FIXED("shapes the cam table for a servo drive: it needs --ecam FILE.csv (machine: --ecam-folder DIR)")},
    {NoticeCode::ECAM_POINTS_AND_TOLERANCE, "ecam_points_and_tolerance",
     FIXED("and --ecam-tolerance both choose the table's points: give one")},
    {NoticeCode::ECAM_TOLERANCE_NOT_MET, "ecam_tolerance_not_met",
     [](const Notice& n) {
         return "no cam table up to " + value(n, 1) + " points stays within " + value(n, 0) + " of the cam: at " +
                value(n, 1) + " it strays " + placesOrDigits(n, 2);
     }},
    {NoticeCode::ECAM_NAME_NOT_FILE, "ecam_name_not_file",
     [](const Notice& n) { return "cannot name a file of --ecam-folder: " + typed(n) + " is empty, '.', '..' or holds '/'"; }},
    {NoticeCode::ECAM_TOLERANCE_BELOW_ROUNDING, "ecam_tolerance_below_rounding",
     [](const Notice& n) {
         return "no cam table can stay within " + value(n, 0) + " of the cam: the lift itself is only held to " +
                value(n, 1) + " (a billionth of its largest)";
     }},
    // B-spline segments
    {NoticeCode::SPLINE_ORDER_OUT_OF_RANGE, "spline_order_out_of_range",
     [](const Notice& n) {
         return "must be a whole number from " + value(n, 1) + " to " + value(n, 2) + ", got " + value(n, 0);
     }},
    {NoticeCode::SPLINE_TOO_FEW_CONDITIONS, "spline_too_few_conditions",
     [](const Notice& n) {
         return "the spline has " + value(n, 0) + " conditions, its order " + value(n, 1) + " needs at least as many: " +
                value(n, 2) + " missing (give constraints at=F:S, or a lower order)";
     }},
    {NoticeCode::SPLINE_TOO_MANY_CONDITIONS, "spline_too_many_conditions",
     [](const Notice& n) {
         return "the spline has " + value(n, 0) + " conditions, at most " + value(n, 1) + " are allowed";
     }},
    {NoticeCode::SPLINE_KNOTS_INVALID, "spline_knots_invalid",
     [](const Notice& n) {
         return "the knots must be " + value(n, 0) + " non-decreasing numbers: 0 repeated " + value(n, 1) +
                " times, then values strictly between 0 and 1, then 1 repeated " + value(n, 1) + " times";
     }},
    {NoticeCode::SPLINE_NO_SUPPORT, "spline_no_support",
     [](const Notice& n) {
         return "the condition at F = " + value(n, 0) + " has no basis function of its own on these knots: move "
                "the knots or the conditions";
     }},
    {NoticeCode::SPLINE_NOT_MET, "spline_not_met",
     [](const Notice& n) {
         return "the spline meets its conditions only to " + significantText(n.values.at(0), 2) +
                " of the largest value (conditions too close or values too large)";
     }},
    {NoticeCode::SPLINE_SYNTAX, "spline_syntax",
     [](const Notice& n) {
         return "a spline is spline,ANGLE,END followed by any of order=K, at=F:S[:V[:A]], got " + typed(n);
     }},
    {NoticeCode::SPLINE_AT_SYNTAX, "spline_at_syntax",
     [](const Notice& n) { return "a constraint must be at=F:S, at=F:S:V or at=F:S:V:A, decimal numbers, got " + typed(n); }},
    {NoticeCode::SPLINE_CONSTRAINTS_NOT_OBJECTS, "spline_constraints_not_objects",
     FIXED("must be an array of objects {\"at\": F, \"s\": S} with \"v\" and \"a\" where given, all numbers")},
    // Motion tables
    {NoticeCode::TABLE_HEADER, "table_header",
     [](const Notice& n) {
         return "line " + value(n, 0) + " must be the header deg,lift (degrees from the segment's start, mm) or t,s "
                "(fractions 0 to 1, mm), got " + typed(n);
     }},
    {NoticeCode::TABLE_NOT_NUMBERS, "table_not_numbers",
     [](const Notice& n) { return "line " + value(n, 0) + " must be two decimal numbers x,lift, got " + typed(n); }},
    {NoticeCode::TABLE_NOT_INCREASING, "table_not_increasing",
     [](const Notice& n) {
         return "line " + value(n, 0) + ": x = " + value(n, 1) + " does not increase past " + value(n, 2);
     }},
    {NoticeCode::TABLE_POINT_COUNT, "table_point_count",
     [](const Notice& n) {
         return "holds " + value(n, 0) + " points, a table takes " + value(n, 1) + " to " + value(n, 2);
     }},
    {NoticeCode::TABLE_NOT_SPANNING, "table_not_spanning",
     [](const Notice& n) {
         return "runs from x = " + value(n, 0) + " to " + value(n, 1) + ", it must span the segment from 0 to " +
                value(n, 2);
     }},
    {NoticeCode::TABLE_START_MISMATCH, "table_start_mismatch",
     [](const Notice& n) {
         return "starts at a lift of " + value(n, 0) + ", the segment before ends at " + value(n, 1);
     }},
    {NoticeCode::TABLE_FIT_NEGATIVE, "table_fit_negative",
     [](const Notice& n) { return "fit must be 0 (through every point) or above, got " + value(n, 0); }},
    {NoticeCode::TABLE_NOT_SOLVED, "table_not_solved",
     FIXED("no spline passes through these points: some x lie too close together to be told apart")},
    {NoticeCode::TABLE_SYNTAX, "table_syntax",
     [](const Notice& n) { return "a table is table,ANGLE,FILE.csv followed by fit=MM or nothing, got " + typed(n); }},
    {NoticeCode::TABLE_NOT_PAIRS, "table_not_pairs",
     FIXED("must be an object {\"x\": \"deg\" or \"t\", \"points\": [[x, s], ...]} of numbers")},
    {NoticeCode::TABLE_JERK_WAVERS, "table_jerk_wavers",
     [](const Notice& n) {
         return "The table of segment " + value(n, 0) + " is fitted with a jerk that changes sign " + value(n, 1) +
                " times, more than the " + value(n, 2) + " that " + value(n, 3) +
                (n.values.size() > 3 && n.values[3] == 1 ? " rise or fall needs" : " rises and falls need") +
                ": its points look noisy; give fit=MM (about their noise) to smooth them.";
     }},
};
static_assert(rowsInIdOrder(NOTICE_TABLE, &NoticeEntry::code, NoticeCode::COUNT),
              "one row a code, in the codes' order");

const NoticeEntry& entryOf(NoticeCode code) { return NOTICE_TABLE[static_cast<int>(code)]; }

} // namespace

std::string messageNumber(double value) { return number(value); }

std::string radiusBelowText(double radius, double cutter)
{
    for (int decimals = 3; decimals <= 17; decimals++)
        if (std::strtod(fixedText(radius, decimals).c_str(), nullptr) < cutter)
            return fixedText(radius, decimals);
    return shortestText(radius);
}


std::string englishRange(double lowest, double highest, bool lowestIn, bool highestIn)
{
    return std::string(lowestIn ? "from " : "above ") + number(lowest) +
           (highestIn ? (lowestIn ? " to " : " and at most ") : (lowestIn ? " to below " : " and below ")) +
           number(highest);
}

const char* noticeCodeName(NoticeCode code) { return entryOf(code).name; }

std::string englishText(const Notice& notice) { return entryOf(notice.code).english(notice); }

} // namespace camdesign
