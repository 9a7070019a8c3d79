// `camprofile size`: the smallest base radius (and, if asked, the best offset) that keeps the pressure angle and the
// curvature within their limits, the cam's report at that radius, and which limit binds. Lengths in mm, angles in
// degrees.
#include <cmath>
#include <iostream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "camdesign/analysis/cam_analysis.h"
#include "camdesign/analysis/cam_sizing.h"
#include "camdesign/cams/cam_kind.h"
#include "camdesign/design/design_rules.h"
#include "camdesign/followers/follower.h"
#include "camdesign/text/number_text.h"
#include "camprofile/commands/cam_output_files.h"
#include "camprofile/commands/commands.h"
#include "camprofile/input/cam_options.h"
#include "camprofile/input/refusal.h"
#include "camdesign/text/report_words.h"
#include "camprofile/report/cam_report.h"

namespace camprofile {

using namespace camdesign;

// The status of a cam that no base radius up to LARGEST_BASE_RADIUS_MM makes meet the limits.
constexpr int NO_CAM_MEETS_THE_LIMITS = 3;

namespace {

// Numbers stay as text until limitsFrom reads them, so a refusal can quote what was typed; the
// defaults are the values the help shows.
struct SizeOptions {
    std::string minRadiusFactor = "1", minRadius = "0.001";
    bool optimiseOffset = false;
    ShopOptionTexts shop;
};

// Both tables are indexed by CamSize::binding and must keep the same five-entry order, one for the
// JSON key and one for the report word.
const char* const BINDING_KEYS[] = {"pressure_angle", "curvature", "cusp", "outer_wall", "barrel_wall"};
const ReportWord BINDING_WORDS[] = {ReportWord::BINDING_PRESSURE, ReportWord::BINDING_CURVATURE,
                                    ReportWord::BINDING_CUSP, ReportWord::BINDING_OUTER_WALL,
                                    ReportWord::BINDING_BARREL_WALL};

// Refuses options that do not fit the cam's kind or follower, and only then reads the two numbers.
// A roller-only option on a flat face is refused even when its text is the default, because only
// explicit uses are counted.
SizingLimits limitsFrom(const CLI::App& command, const CamDesign& cam, const SizeOptions& options)
{
    const Follower& follower = followerOf(cam);
    // A barrel's radius is what the search finds, and it has no offset to search.
    if (cam.kind == BARREL_CAM) {
        // For a barrel the searched radius is the barrel radius itself, so giving it is refused.
        if (command.count("--barrel-radius"))
            refuse(NoticeCode::BASE_RADIUS_OF_SIZE, "--barrel-radius");
        if (options.optimiseOffset)
            refuse(NoticeCode::NOT_OF_CAM_KIND, "--optimise-offset", {camKindWords()[cam.kind], "--min-radius-factor"});
    }
    // An oscillating follower is refused for every cam kind.
    if (follower.swings())
        refuse(NoticeCode::OSCILLATING_NOT_SIZED, "--follower");
    const bool roller = follower.roller(), flat = follower.flatFace();
    // command.count counts only the times the option was typed, so the default strings never
    // trigger these refusals.
    if (!roller && command.count("--min-radius-factor"))
        refuse(NoticeCode::SIZE_LIMIT_OF_ROLLER, "--min-radius-factor");
    if (!flat && command.count("--min-radius"))
        refuse(NoticeCode::SIZE_LIMIT_OF_FLAT, "--min-radius");
    if (flat && options.optimiseOffset)
        refuse(NoticeCode::OFFSET_SEARCH_OF_FLAT, "--optimise-offset");
    SizingLimits limits;
    // The pressure-angle limit is the design's own, taken from --max-pressure-angle or the design
    // file.
    limits.maxPressureAngleDeg = cam.maxPressureAngleDeg;
    // The factor must lie in 1 to 100 and the radius within the program's length range. Both are
    // parsed for every follower, so their defaults must always pass.
    limits.minRadiusFactor = numberWithin(options.minRadiusFactor, "--min-radius-factor", 1, 100, "times RF");
    limits.minRadius = numberWithin(options.minRadius, "--min-radius", MIN_LENGTH_MM, MAX_LENGTH_MM, "mm");
    return limits;
}

// The options are checked and the outputs resolved before sizeCam runs, so a bad option is refused
// before the search. The design is then copied with the found radius and offset and analysed
// again, and that analysis feeds both the files and the report.
void runSize(const CLI::App& command, const CamRequest& request, const SizeOptions& options)
{
    const SizingLimits limits = limitsFrom(command, request.design, options);
    const ShopOptions shop = shopOptionsFrom(options.shop);
    const CamOutputsAsked asked = camOutputsAsked(request, shop);
    const std::optional<CamSize> size = sizeCam(request.design, limits, options.optimiseOffset, request.perDegree);
    // No radius up to LARGEST_BASE_RADIUS_MM meets the limits: the notice goes to standard error,
    // and the RuntimeError ends the run with status 3, writing nothing.
    if (!size) {
        const auto w = [&request](ReportWord id) { return reportWord(id, request.language); };
        std::cerr << "camprofile: " << w(ReportWord::NO_SIZE) << static_cast<long>(LARGEST_BASE_RADIUS_MM)
                  << w(ReportWord::NO_SIZE_LIMITS)
                  << w(followerOf(request.design).flatFace() ? ReportWord::NO_SIZE_FLAT : ReportWord::NO_SIZE_OTHER)
                  << w(ReportWord::NO_SIZE_ADVICE);
        throw CLI::RuntimeError(NO_CAM_MEETS_THE_LIMITS);
    }
    // request stays untouched. The copy carries the found size into the design, or into the
    // barrel's radius for a barrel cam.
    CamRequest sized = request;
    const bool barrel = request.design.kind == BARREL_CAM;
    (barrel ? sized.design.barrel.radius : sized.design.baseRadius) = size->baseRadius;
    sized.design.offset = size->offset;
    // The shorthand is updated as well, so outputs built from it show the found radius and offset
    // rather than the ones asked for.
    if (sized.shorthand)
        sized.shorthand->baseRadius = size->baseRadius, sized.shorthand->offset = size->offset;
    // This analysis is at the found size, not at whatever radius the request held.
    const CamAnalysis analysis = analyseCam(sized.design, sized.perDegree);
    const std::vector<OutputFile> files = camOutputFiles(sized, shop, asked, analysis);
    std::string report;
    if (request.json) {
        nlohmann::ordered_json json;
        // A barrel has no offset to search, so its JSON gives only barrel_radius.
        if (barrel) {
            json["barrel_radius"] = size->baseRadius;
        } else {
            json["base_radius"] = size->baseRadius;
            json["offset"] = size->offset;
        }
        json["binding"] = BINDING_KEYS[size->binding];
        // The cam report is parsed back from its JSON text, so it nests under "cam" as an object
        // rather than a string.
        json["cam"] = nlohmann::ordered_json::parse(camReportJson(sized, analysis));
        report = json.dump(2) + '\n';
    } else {
        // This is one sizing step below the found radius: with 1000 steps per mm, 12.345 gives
        // round(12345) − 1 = 12344, that is 12.344 mm, the radius the report says would break the
        // limit.
        const double below = (std::round(size->baseRadius * SIZE_STEPS_PER_MM) - 1) / SIZE_STEPS_PER_MM;
        const auto w = [&request](ReportWord id) { return std::string(reportWord(id, request.language)); };
        report = w(barrel ? ReportWord::SMALLEST_BARREL : ReportWord::SMALLEST_BASE) +
                 shortestText(size->baseRadius) + " mm" +
                 (options.optimiseOffset ? w(ReportWord::BEST_OFFSET) + shortestText(size->offset) + " mm" : "") +
                 w(ReportWord::BOUND_BY) + w(BINDING_WORDS[size->binding]) + w(ReportWord::WOULD_BREAK_OPEN) +
                 shortestText(below) + w(ReportWord::WOULD_BREAK) + camReportText(sized, analysis);
    }
    // The output files are written with the report, whichever form the report took.
    writeFilesAndReport(files, report);
}

} // namespace

void addSizeCommand(CLI::App& app)
{
    CLI::App* command = app.add_subcommand(
        "size", "the smallest base radius for a cam (everything `cam` takes but --base-radius) that meets the "
                "limits, rounded up to 0.001 mm, its report, and which limit binds");
    auto options = std::make_shared<SizeOptions>();
    // addCamOptions declares every cam option and calls runSize with the parsed request; the
    // command pointer is captured so limitsFrom can count explicit uses.
    addCamOptions(*command, [command, options](const CamRequest& request) { runSize(*command, request, *options); });
    // Declared by the cam's options, refused here: the search sets it, and a design file's is ignored.
    command->get_option("--base-radius")->group("");
    command->get_option("--max-pressure-angle")
        ->description("the limit the pressure angle must keep over the rises and returns, 1 to 89 degrees");
    command->get_option("--design")
        ->description("read the cam from FILE.json (a --json report's design object, or the report); its base radius "
                      "is ignored");
    // capture_default_str shows the default "1" in the help.
    command->add_option("--min-radius-factor", options->minRadiusFactor,
                        "F: a roller's pitch curve must nowhere bend tighter than F x RF (1, the default, is exactly "
                        "no undercut; textbooks advise 2 to 3), 1 to 100")
        ->type_name("F")
        ->capture_default_str();
    command->add_option("--min-radius", options->minRadius,
                        "MM: a flat face's contour must keep its radius of curvature at least MM (the default: no "
                        "cusp)")
        ->type_name("MM")
        ->capture_default_str();
    // The offset search is refused for a flat face and a barrel in limitsFrom.
    command->add_flag("--optimise-offset", options->optimiseOffset,
                      "also find the offset E (translating knife or roller) that gives the smallest radius");
    addShopOptions(*command, options->shop);
    command->footer(
        "Limits: the pressure angle at most --max-pressure-angle over the rises and returns (knife and roller); a "
        "roller's pitch curve bends no tighter than F x RF; with --groove, no tighter than F x (RF + clearance / 2) "
        "on its convex side (the track's inner wall) nor on its concave side (its outer wall); a flat face's "
        "contour keeps radius --min-radius; with --cam barrel, the barrel's radius R (the groove's depth kept) with "
        "the pressure angle at the groove's bottom, and the pitch curve on the development no tighter than F x (RF "
        "+ clearance / 2) at any distance from R - D to R (barrel_wall). The "
        "search brackets and bisects the base radius on the whole-turn check of each limit; the largest radius "
        "any limit needs binds. --json gives base_radius, offset, binding (pressure_angle, curvature, cusp or "
        "outer_wall, barrel_wall) and "
        "the cam's report under cam. An oscillating follower is refused.\n"
        "Status: 0 done, 1 a file or standard output could not be written, 2 a bad command line or design "
        "(nothing written), 3 no base radius up to 100000 mm meets the limits, 4 the memory ran out or a fault "
        "of camprofile's own.");
}

} // namespace camprofile
