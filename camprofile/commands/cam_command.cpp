// `camprofile cam`: a cam from a motion program, checked over the whole turn, its table and its profile as files.
// Every option is checked before the cam is analysed, once (a file its kind does not give among them); what the
// files need is collected once from that analysis by the cam's kind and only formatted here, and nothing is opened
// before everything is ready. Lengths in mm, angles in degrees.
#include <memory>
#include <string>

#include "camdesign/analysis/cam_analysis.h"
#include "camprofile/commands/cam_output_files.h"
#include "camdesign/followers/follower.h"
#include "camprofile/commands/commands.h"
#include "camprofile/input/ecam_options.h"
#include "camprofile/input/refusal.h"
#include "camprofile/report/cam_report.h"
#include "camprofile/report/ecam_report.h"
#include "camprofile/writers/cam_files.h"
#include "camprofile/writers/cam_turn_plot.h"
#include "camprofile/writers/ecam_file.h"
#include "camprofile/writers/shop_files.h"

namespace camprofile {

using namespace camdesign;

std::vector<OutputFile> camOutputFiles(const CamRequest& request, const ShopOptions& shop,
                                       const CamOutputsAsked& asked, const CamAnalysis& analysis,
                                       CamPictures* kept)
{
    const CamOutputs outputs = collectCamOutputs(analysis, asked);
    if (outputs.refusal)
        throw Refusal(*outputs.refusal);
    const CamDesign& cam = analysis.design();
    std::vector<OutputFile> files;
    if (outputs.table)
        files.push_back({request.table, camTableCsv(*outputs.table, cam.follower), "--table"});
    if (outputs.profile) {
        ProfileDrawing drawing(*outputs.profile);
        drawing.decimals = svgDecimalsFor(shop.tolerance);
        drawing.words = &pictureWords(request.language);
        files.push_back({request.profile, profileFileText(*profileFormatFor(request.profile), drawing), "--profile"});
        if (kept)
            kept->drawing = std::move(drawing);
    }
    if (outputs.development)
        files.push_back({request.profile,
                         developmentFileText(*profileFormatFor(request.profile), *outputs.development,
                                             svgDecimalsFor(shop.tolerance)),
                         "--profile"});
    if (outputs.plot)
        files.push_back({request.plot,
                         camTurnPlotSvg(*outputs.plot, cam, pictureWords(request.language),
                                        kept ? &kept->liftChart.emplace() : nullptr),
                         "--plot"});
    if (outputs.toolpath)
        files.push_back({shop.toolpath, toolpathText(*outputs.toolpath, cam, shop.tolerance, shop.feed), "--toolpath"});
    if (outputs.fourAxis)
        files.push_back({shop.toolpath, fourAxisText(*outputs.fourAxis, cam, shop.tolerance, shop.feed), "--toolpath"});
    if (outputs.pitch) {
        ProfileDrawing drawing(*outputs.pitch);
        drawing.contourLayer = "CAM_PITCH";
        drawing.decimals = svgDecimalsFor(shop.tolerance);
        drawing.words = &pictureWords(request.language);
        drawing.title = &PictureWords::pitchTitle;
        files.push_back({shop.pitch, profileFileText(*profileFormatFor(shop.pitch), drawing), "--pitch"});
    }
    if (outputs.polar)
        files.push_back({shop.polar, polarText(*outputs.polar, analysis.perDegree), "--polar"});
    if (outputs.solid)
        files.push_back({shop.solid, solidText(*outputs.solid, cam), "--solid"});
    return files;
}

namespace {

CamObserver camObserver;
bool observerTakesFiles = false;

// The servo drive's table as one more file, and its figures at the report's end (in JSON its "ecam").
void addCamTable(const EcamRequest& ecam, const CamRequest& request, std::vector<OutputFile>& files,
                 std::string& report)
{
    const EcamTable table = ecamTableFor(ecam, request.design.program, request.json, request.language);
    if (!table.finite)
        throw Refusal(Notice{NoticeCode::CAM_NOT_FINITE, "--ecam", "", -1, {}, {}});
    files.push_back({ecam.target, ecamCsv(table, ecam.masterCounts, ecam.slaveCounts), "--ecam"});
    if (!request.json) {
        report += ecamReportLine(table, followerOf(request.design).swings(), ecam.target, request.language);
        return;
    }
    nlohmann::ordered_json whole = nlohmann::ordered_json::parse(report);
    whole["ecam"] = ecamJson(table, ecam.interpolation);
    report = whole.dump(2) + '\n';
}

void runCam(const CamRequest& request, const ShopOptionTexts& shopTexts, const EcamOptionTexts& ecamTexts)
{
    // Every option read and checked before the cam is analysed.
    const ShopOptions shop = shopOptionsFrom(shopTexts);
    const CamOutputsAsked asked = camOutputsAsked(request, shop);
    const std::optional<EcamRequest> ecam = ecamRequestFrom(ecamTexts, false);
    const CamAnalysis analysis = analyseCam(request.design, request.perDegree);
    CamPictures pictures;
    std::vector<OutputFile> files = camOutputFiles(request, shop, asked, analysis, camObserver ? &pictures : nullptr);
    std::string report = request.json ? camReportJson(request, analysis) : camReportText(request, analysis);
    if (ecam)
        addCamTable(*ecam, request, files, report);
    writeFilesAndReport(camObserver && observerTakesFiles ? std::vector<OutputFile>{} : files, report);
    if (camObserver)
        camObserver(analysis, pictures, files);
}

} // namespace

void observeCam(CamObserver observer, bool takesFiles)
{
    camObserver = std::move(observer);
    observerTakesFiles = takesFiles;
}

void addCamCommand(CLI::App& app)
{
    CLI::App* command = app.add_subcommand(
        "cam", "a disk cam from one law (LAW) or a motion program (--segment ...), in mm: pressure angle and "
               "curvature checked over the whole turn, the profile for CAD or cutting");
    auto shop = std::make_shared<ShopOptionTexts>();
    auto ecam = std::make_shared<EcamOptionTexts>();
    addCamOptions(*command, [shop, ecam](const CamRequest& request) { runCam(request, *shop, *ecam); });
    addShopOptions(*command, *shop);
    addEcamOptions(*command, *ecam, false);
    command->footer(
        "Theta is the cam angle from the start of the program. The cam centre is the origin and y points up; a "
        "translating follower's tip (or roller centre) stands at (E, sqrt(RP^2 - E^2) + s), RP = R0 (+ RF for a "
        "roller); a flat face at height R0 + s touches the cam at x = -ds/dtheta; an oscillating arm swings about "
        "(D, 0). The profile is the cam at rest: for a clockwise cam the contour point for theta lies theta "
        "counter-clockwise from the follower; --turn ccw mirrors cam and follower (x -> -x). A pressure angle above "
        "the limit, an undercut, a cusp and a jump of the acceleration are warned about, not refused; a contour "
        "that crosses itself is not written as DXF, and with a cusp not as a table either.\n"
        "Status: 0 done, 1 a file or standard output could not be written, 2 a bad command line or design "
        "(nothing written), 3 no cam table up to the most points meets --ecam-tolerance, 4 the memory ran out or a "
        "fault of camprofile's own.");
}

} // namespace camprofile
