// `camprofile cam`: a disk cam from a motion program, checked over the whole turn, its table and its profile as
// files. The cam is analysed once; everything is formatted and checked before any file is opened. Lengths in mm,
// angles in degrees.
#include <memory>
#include <string>

#include "camdesign/analysis/cam_analysis.h"
#include "camprofile/commands/commands.h"
#include "camprofile/input/cam_options.h"
#include "camprofile/input/refusal.h"
#include "camprofile/report/cam_report.h"
#include "camprofile/writers/cam_files.h"
#include "camprofile/writers/cam_turn_plot.h"
#include "camprofile/writers/shop_files.h"

std::vector<ShopFile> camOutputFiles(const CamRequest& request, const CamAnalysis& analysis, const ShopOptions& shop,
                                     std::optional<ProfileDrawing>* kept)
{
    const CamDesign& cam = analysis.design();
    const CamCheck& check = analysis.check;
    const std::optional<ProfileFormat> format = profileFormatFor(request.profile);
    if (!request.profile.empty() && !format)
        throw Refusal(Notice{NoticeCode::OUTPUT_NOT_DRAWING, "--profile", "", -1, {}, {request.profile}});
    if (!request.plot.empty() && profileFormatFor(request.plot) != SVG_PROFILE)
        throw Refusal(Notice{NoticeCode::OUTPUT_NOT_SVG, "--plot", "", -1, {}, {request.plot}});

    const double cusp = check.cusps.empty() ? 0 : 1;
    if (contourCrossesItself(check) && format == DXF_PROFILE && !cam.groove)
        throw Refusal(Notice{NoticeCode::CONTOUR_CROSSES_NO_DXF, "--profile", "", -1, {cusp}, {}});
    if (!check.cusps.empty() && !request.table.empty())
        throw Refusal(Notice{NoticeCode::CONTOUR_CROSSES_NO_TABLE, "--table", "", -1, {cusp}, {}});
    std::vector<ShopFile> files;
    std::optional<std::string> table, profile, plot;
    if (!request.table.empty())
        table = camTableCsv(analysis);
    if (format)
        if (std::optional<ProfileDrawing> drawing = camProfileDrawing(analysis)) {
            // A contour that crosses itself has no arcs: its SVG shows the points and where they cross.
            drawing->decimals = svgDecimalsFor(shop.tolerance);
            drawing->words = &pictureWords(request.language);
            if (cam.groove)
                addGrooveWalls(*drawing, analysis, shop.tolerance);
            else if (!contourCrossesItself(check))
                addFittedContour(*drawing, cam, shop.tolerance);
            if (format == SVG_PROFILE)
                addFittedPitchCurve(*drawing, cam, shop.tolerance);
            profile = profileFileText(*format, *drawing);
            if (kept)
                *kept = std::move(drawing);
        }
    if (!request.plot.empty())
        plot = camTurnPlotSvg(analysis, pictureWords(request.language));
    const bool finite = analysis.finite && (request.table.empty() || table) && (!format || profile) &&
                        (request.plot.empty() || plot);
    if (!finite)
        throw Refusal(Notice{NoticeCode::CAM_NOT_FINITE, "the cam", "", -1, {}, {}});
    if (table)
        files.push_back({request.table, *table, "--table"});
    if (profile)
        files.push_back({request.profile, *profile, "--profile"});
    if (plot)
        files.push_back({request.plot, *plot, "--plot"});
    for (ShopFile& file : shopFiles(analysis, shop))
        files.push_back(std::move(file));
    return files;
}

namespace {

CamObserver camObserver;

void runCam(const CamRequest& request, const ShopOptionTexts& shopTexts)
{
    const CamAnalysis analysis = analyseCam(request.design, request.perDegree);
    std::optional<ProfileDrawing> drawing;
    const std::vector<ShopFile> files =
        camOutputFiles(request, analysis, shopOptionsFrom(shopTexts), camObserver ? &drawing : nullptr);
    const std::string report = request.json ? camReportJson(request, analysis) : camReportText(request, analysis);
    writeFilesAndReport(files, report);
    if (camObserver)
        camObserver(analysis, drawing ? &*drawing : nullptr, files);
}

} // namespace

void observeCam(CamObserver observer) { camObserver = std::move(observer); }

void addCamCommand(CLI::App& app)
{
    CLI::App* command = app.add_subcommand(
        "cam", "a disk cam from one law (LAW) or a motion program (--segment ...), in mm: pressure angle and "
               "curvature checked over the whole turn, the profile for CAD or cutting");
    auto shop = std::make_shared<ShopOptionTexts>();
    addCamOptions(*command, [shop](const CamRequest& request) { runCam(request, *shop); });
    addShopOptions(*command, *shop);
    command->footer(
        "Theta is the cam angle from the start of the program. The cam centre is the origin and y points up; a "
        "translating follower's tip (or roller centre) stands at (E, sqrt(RP^2 - E^2) + s), RP = R0 (+ RF for a "
        "roller); a flat face at height R0 + s touches the cam at x = -ds/dtheta; an oscillating arm swings about "
        "(D, 0). The profile is the cam at rest: for a clockwise cam the contour point for theta lies theta "
        "counter-clockwise from the follower; --turn ccw mirrors cam and follower (x -> -x). A pressure angle above "
        "the limit, an undercut, a cusp and a jump of the acceleration are warned about, not refused; a contour "
        "that crosses itself is not written as DXF, and with a cusp not as a table either.\n"
        "Status: 0 done, 1 a file could not be written, 2 a bad command line or design (nothing written).");
}
