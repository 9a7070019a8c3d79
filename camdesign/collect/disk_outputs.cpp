// What the disk cam collects for its files: the table and turn plot from the analysis, the profile's contour or a
// grooved cam's walls and rim as arcs, the cutter's passes, the pitch curve, the polar radii and the plate's mesh;
// a crossing contour or a folded wall refused for the files it spoils. Lengths in mm, angles in degrees.
#include <utility>

#include "camdesign/collect/output_kinds.h"

namespace camdesign {

namespace {

// A contour that crosses itself cannot be cut, so no CAD drawing; with a cusp its curvature passes through
// infinity, so no table either (a grooved cam's track is drawn by its walls, whatever its contour does).
std::optional<Notice> drawingsFault(CamOutputs&, const CamAnalysis& analysis, const CamOutputsAsked& asked)
{
    const CamCheck& check = analysis.check;
    const double cusp = check.cusps.empty() ? 0 : 1;
    if (contourCrossesItself(check) && asked.profile == DrawingAsked::CAD && !analysis.design().groove)
        return Notice{NoticeCode::CONTOUR_CROSSES_NO_DXF, "--profile", "", -1, {cusp}, {}};
    if (!check.cusps.empty() && asked.table)
        return Notice{NoticeCode::CONTOUR_CROSSES_NO_TABLE, "--table", "", -1, {cusp}, {}};
    return std::nullopt;
}

std::optional<Notice> collectTable(CamOutputs& outputs, const CamAnalysis& analysis, const CamOutputsAsked&)
{
    outputs.table = tableColumns(analysis);
    return std::nullopt;
}

std::optional<Notice> collectProfile(CamOutputs& outputs, const CamAnalysis& analysis, const CamOutputsAsked& asked)
{
    const CamDesign& cam = analysis.design();
    const bool crosses = contourCrossesItself(analysis.check);
    outputs.profile = contourOutline(analysis, asked.profile == DrawingAsked::PICTURE);
    // A contour that crosses itself has no arcs: its picture shows the points and where they cross.
    if (!outputs.profile)
        return std::nullopt;
    if (cam.groove) {
        if (std::optional<Notice> refusal = fitGrooveWalls(*outputs.profile, analysis, asked.tolerance, "--profile"))
            return refusal;
    } else if (!crosses) {
        if (std::optional<Notice> refusal = fitContour(*outputs.profile, cam, asked.tolerance))
            return refusal;
    }
    if (asked.profile == DrawingAsked::PICTURE)
        fitPitchOverlay(*outputs.profile, cam, asked.tolerance);
    return std::nullopt;
}

std::optional<Notice> collectPlot(CamOutputs& outputs, const CamAnalysis& analysis, const CamOutputsAsked&)
{
    outputs.plot = turnSeries(analysis);
    return std::nullopt;
}

// A contour that crosses itself can be neither cut nor read by polar angle; a grooved cam's track is cut along its
// walls, whatever its contour would do.
std::optional<Notice> shopFault(CamOutputs&, const CamAnalysis& analysis, const CamOutputsAsked& asked)
{
    const bool toolpath = asked.cutterRadius.has_value() && !analysis.design().groove;
    for (const auto& [wanted, option] : {std::pair{toolpath, "--toolpath"}, {asked.polar, "--polar"}})
        if (wanted && contourCrossesItself(analysis.check))
            return Notice{NoticeCode::CONTOUR_CROSSES_NO_CUT, option, "", -1, {}, {}};
    return std::nullopt;
}

// The depth and the X of a four-axis path are a barrel's: a disk's path is in its plane, its depth the machinist's.
std::optional<Notice> collectToolpath(CamOutputs& outputs, const CamAnalysis& analysis, const CamOutputsAsked& asked)
{
    if (asked.stepDown || asked.xStart)
        return Notice{NoticeCode::NOT_OF_CAM_KIND, asked.stepDown ? "--step-down" : "--x-start", "", -1, {},
                      {"disk", "--cutter-radius, --feed"}};
    if (analysis.design().groove)
        if (std::optional<Notice> refusal = foldedWallRefusal(analysis, "--toolpath"))
            return refusal;
    return cutterPasses(outputs.toolpath, analysis, *asked.cutterRadius, asked.toolpathTolerance);
}

std::optional<Notice> collectPitch(CamOutputs& outputs, const CamAnalysis& analysis, const CamOutputsAsked& asked)
{
    return pitchOutline(outputs.pitch, analysis.design(), asked.tolerance);
}

std::optional<Notice> collectPolar(CamOutputs& outputs, const CamAnalysis& analysis, const CamOutputsAsked&)
{
    outputs.polar = polarRadii(analysis.design(), analysis.perDegree);
    if (!outputs.polar)
        return Notice{NoticeCode::POLAR_NOT_ONE_RADIUS, "--polar", "", -1, {}, {}};
    return std::nullopt;
}

std::optional<Notice> collectSolid(CamOutputs& outputs, const CamAnalysis& analysis, const CamOutputsAsked& asked)
{
    return camSolid(outputs.solid, analysis, *asked.solid);
}

} // namespace

const CamKindFiles& diskFiles()
{
    static const CamKindFiles disk = {
        drawingsFault,
        shopFault,
        {collectTable, collectProfile, collectPlot, collectToolpath, collectPitch, collectPolar, collectSolid}};
    return disk;
}

} // namespace camdesign
