// The one collecting stage of a cam's files: each primitive asked once of the analysis, the geometry and the
// dynamics, the first refusal returned as a coded notice.
#include "camdesign/collect/cam_outputs.h"

#include <utility>

namespace camdesign {

namespace {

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

// The drawings, the table and the plot, refused as a whole where a number is not finite.
std::optional<Notice> collectCamFiles(CamOutputs& outputs, const CamAnalysis& analysis, const CamOutputsAsked& asked)
{
    const CamDesign& cam = analysis.design();
    const CamCheck& check = analysis.check;
    const double cusp = check.cusps.empty() ? 0 : 1;
    if (contourCrossesItself(check) && asked.profile == DrawingAsked::CAD && !cam.groove)
        return Notice{NoticeCode::CONTOUR_CROSSES_NO_DXF, "--profile", "", -1, {cusp}, {}};
    if (!check.cusps.empty() && asked.table)
        return Notice{NoticeCode::CONTOUR_CROSSES_NO_TABLE, "--table", "", -1, {cusp}, {}};
    if (asked.table)
        outputs.table = tableColumns(analysis);
    if (asked.profile != DrawingAsked::NONE)
        if (std::optional<Notice> refusal = collectProfile(outputs, analysis, asked))
            return refusal;
    if (asked.plot)
        outputs.plot = turnSeries(analysis);
    const bool finite = analysis.finite && (!asked.table || outputs.table->finite) &&
                        (asked.profile == DrawingAsked::NONE || outputs.profile) &&
                        (!asked.plot || outputs.plot->finite);
    if (!finite)
        return Notice{NoticeCode::CAM_NOT_FINITE, "the cam", "", -1, {}, {}};
    return std::nullopt;
}

std::optional<Notice> collectShopFiles(CamOutputs& outputs, const CamAnalysis& analysis, const CamOutputsAsked& asked)
{
    const CamDesign& cam = analysis.design();
    const bool crosses = contourCrossesItself(analysis.check);
    // A grooved cam's track is cut along its walls, whatever its contour would do.
    const bool toolpath = asked.cutterRadius.has_value();
    for (const auto& [wanted, option] : {std::pair{toolpath && !cam.groove, "--toolpath"}, {asked.polar, "--polar"}})
        if (wanted && crosses)
            return Notice{NoticeCode::CONTOUR_CROSSES_NO_CUT, option, "", -1, {}, {}};
    if (asked.cutterRadius) {
        if (cam.groove)
            if (std::optional<Notice> refusal = foldedWallRefusal(analysis, "--toolpath"))
                return refusal;
        if (std::optional<Notice> refusal =
                cutterPasses(outputs.toolpath, analysis, *asked.cutterRadius, asked.toolpathTolerance))
            return refusal;
    }
    if (asked.pitch)
        if (std::optional<Notice> refusal = pitchOutline(outputs.pitch, cam, asked.tolerance))
            return refusal;
    if (asked.polar) {
        outputs.polar = polarRadii(cam, analysis.perDegree);
        if (!outputs.polar)
            return Notice{NoticeCode::POLAR_NOT_ONE_RADIUS, "--polar", "", -1, {}, {}};
    }
    if (asked.solid)
        return camSolid(outputs.solid, analysis, *asked.solid);
    return std::nullopt;
}

} // namespace

CamOutputs collectCamOutputs(const CamAnalysis& analysis, const CamOutputsAsked& asked)
{
    CamOutputs outputs;
    outputs.refusal = collectCamFiles(outputs, analysis, asked);
    if (!outputs.refusal)
        outputs.refusal = collectShopFiles(outputs, analysis, asked);
    return outputs;
}

} // namespace camdesign
