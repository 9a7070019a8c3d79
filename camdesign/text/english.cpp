// Every notice's stable name and English sentence, one table indexed by its code.
#include "camdesign/text/english.h"

#include <cstdlib>

#include "camdesign/text/number_text.h"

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

// The radius quoted to as many places as it takes to read below the cutter it refuses (three at least).
std::string radiusBelow(double radius, double cutter)
{
    for (int decimals = 3; decimals <= 17; decimals++)
        if (std::strtod(fixedText(radius, decimals).c_str(), nullptr) < cutter)
            return fixedText(radius, decimals);
    return shortestText(radius);
}

struct NoticeEntry {
    NoticeCode code;
    const char* name;
    Sentence english;
};

const NoticeEntry NOTICE_TABLE[] = {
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
                radiusBelow(n.values[1], n.values[0]) + " mm at " + fixedText(n.values[2], 2) +
                "°: the cutter would cut into the cam";
     }},
    {NoticeCode::NO_ARCS_FIT, "no_arcs_fit",
     [](const Notice& n) { return "cannot be fitted with arcs: " + n.words[0]; }},
    {NoticeCode::FLAT_HAS_NO_PITCH, "flat_has_no_pitch",
     [](const Notice&) -> std::string { return "a flat face has no pitch curve: its contour is the profile"; }},
    {NoticeCode::POLAR_NOT_ONE_RADIUS, "polar_not_one_radius",
     [](const Notice&) -> std::string {
         return "a ray from the cam centre meets the contour twice: its radius by polar angle is not one number";
     }},
};
static_assert(sizeof NOTICE_TABLE / sizeof NOTICE_TABLE[0] == static_cast<size_t>(NoticeCode::COUNT),
              "one entry a code");

const NoticeEntry& entryOf(NoticeCode code) { return NOTICE_TABLE[static_cast<int>(code)]; }

} // namespace

const char* noticeCodeName(NoticeCode code) { return entryOf(code).name; }

std::string englishText(const Notice& notice) { return entryOf(notice.code).english(notice); }

std::vector<std::string> englishTexts(const std::vector<Notice>& notices)
{
    std::vector<std::string> texts;
    for (const Notice& notice : notices)
        texts.push_back(englishText(notice));
    return texts;
}
