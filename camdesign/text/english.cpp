// Every notice's stable name and English sentence, one table indexed by its code.
#include "camdesign/text/english.h"

#include <cstdarg>
#include <cstdio>

#include "camdesign/text/number_text.h"

namespace {

using Sentence = std::string (*)(const Notice&);

__attribute__((format(printf, 1, 2))) std::string printed(const char* format, ...)
{
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

// "12.50°, 40.00°": angles as the reports give them.
std::string angleList(const std::vector<double>& angles)
{
    std::string list;
    for (double angle : angles)
        list += (list.empty() ? "" : ", ") + fixedText(angle, 2) + "°";
    return list;
}

struct NoticeEntry {
    NoticeCode code;
    const char* name;
    Sentence english;
};

const NoticeEntry NOTICE_TABLE[] = {
    {NoticeCode::PRESSURE_ANGLE_RISE, "pressure_angle_rise",
     [](const Notice& n) {
         return printed("The pressure angle reaches %.3f° during the rise (at %.2f°), above %g°.", n.values[0],
                        n.values[1], n.values[2]);
     }},
    {NoticeCode::PRESSURE_ANGLE_RETURN, "pressure_angle_return",
     [](const Notice& n) {
         return printed("The pressure angle reaches %.3f° during the return (at %.2f°), above %g°.", n.values[0],
                        n.values[1], n.values[2]);
     }},
    {NoticeCode::FLAT_FACE_CUSP, "flat_face_cusp",
     [](const Notice& n) {
         return printed("The flat face cannot follow the cam from %.2f° to %.2f°: the contour's radius of "
                        "curvature r0 + s + s'' falls to %.3f mm (at %.2f°), a cusp.",
                        n.values[0], n.values[1], n.values[2], n.values[3]);
     }},
    {NoticeCode::ROLLER_UNDERCUT, "roller_undercut",
     [](const Notice& n) {
         return printed("The roller (radius %.3f mm) undercuts the cam: the pitch curve's smallest convex radius "
                        "is %.3f mm at %.2f°.", n.values[0], n.values[1], n.values[2]);
     }},
    {NoticeCode::INFINITE_JERK, "infinite_jerk",
     [](const Notice& n) { return "The acceleration jumps (infinite jerk) at " + angleList(n.values) + "."; }},
    // Polynomial and constant-velocity segments
    {NoticeCode::POLY_VIA_OUTSIDE, "poly_via_outside",
     [](const Notice& n) {
         return printed("The via point's fraction %g is not strictly between 0 and 1 (the segment's ends are "
                        "its start and END).", n.values[0]);
     }},
    {NoticeCode::POLY_VIA_REPEATED, "poly_via_repeated",
     [](const Notice& n) { return printed("Two via points are at the same fraction %g.", n.values[0]); }},
    {NoticeCode::POLY_TOO_MANY_CONDITIONS, "poly_too_many_conditions",
     [](const Notice& n) {
         return printed("The polynomial has %.0f conditions; at most %.0f are allowed (degree %.0f).", n.values[0],
                        n.values[1], n.values[1] - 1);
     }},
    {NoticeCode::POLY_SINGULAR, "poly_singular",
     [](const Notice&) {
         return std::string("The conditions fix no single polynomial: one of them asks for a derivative its "
                            "degree cannot give, or repeats another.");
     }},
    {NoticeCode::POLY_ILL_CONDITIONED, "poly_ill_conditioned",
     [](const Notice& n) {
         return printed("The conditions fix the polynomial only to a few digits (condition number %.3g; met to "
                        "%.2g of the largest value): move the via points apart or give fewer conditions.",
                        n.values[0], n.values[1]);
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
