// The one collecting stage of a cam's files: the outputs asked checked against what the cam's kind gives, then
// each primitive asked once of the kind's collectors (output_kinds.h), the first refusal returned as a coded notice.
#include "camdesign/collect/cam_outputs.h"

#include "camdesign/cams/cam_kind.h"
#include "camdesign/collect/output_kinds.h"

namespace camdesign {

const char* const CAM_OUTPUT_OPTIONS[CAM_OUTPUT_COUNT] = {"--table", "--profile", "--plot", "--toolpath",
                                                          "--pitch", "--polar",   "--solid"};

const CamKindFiles& diskFiles();
const CamKindFiles& barrelFiles();

namespace {

// The kinds' stages of collecting, one row a kind in CamKindId's order.
const CamKindFiles* const CAM_KIND_FILES[CAM_KIND_COUNT] = {&diskFiles(), &barrelFiles()};

// The steps from `first` up to (not including) `last` that are asked, after the kind's fault for them.
std::optional<Notice> collectOutputs(CamOutputs& outputs, const CamAnalysis& analysis, const CamOutputsAsked& asked,
                                     OutputStep fault, CamOutput first, CamOutput last)
{
    if (fault)
        if (std::optional<Notice> refusal = fault(outputs, analysis, asked))
            return refusal;
    const CamKindFiles& files = camKindFiles(analysis.design());
    for (int output = first; output < last; output++)
        if (asked.names(static_cast<CamOutput>(output)))
            if (std::optional<Notice> refusal = files.collect[output](outputs, analysis, asked))
                return refusal;
    return std::nullopt;
}

// The drawings, the table and the plot, refused as a whole where a number is not finite.
std::optional<Notice> collectCamFiles(CamOutputs& outputs, const CamAnalysis& analysis, const CamOutputsAsked& asked)
{
    const OutputStep fault = camKindFiles(analysis.design()).drawingsFault;
    if (std::optional<Notice> refusal = collectOutputs(outputs, analysis, asked, fault, TABLE_OUTPUT, TOOLPATH_OUTPUT))
        return refusal;
    const bool finite = analysis.finite && (!asked.table || outputs.table->finite) &&
                        (asked.profile == DrawingAsked::NONE || outputs.profile || outputs.development) &&
                        (!asked.plot || outputs.plot->finite);
    if (!finite)
        return Notice{NoticeCode::CAM_NOT_FINITE, "the cam", "", -1, {}, {}};
    return std::nullopt;
}

} // namespace

bool CamOutputsAsked::names(CamOutput output) const
{
    const bool asked[CAM_OUTPUT_COUNT] = {table, profile != DrawingAsked::NONE, plot, cutterRadius.has_value(),
                                          pitch, polar, solid.has_value()};
    return asked[output];
}

const CamKindFiles& camKindFiles(const CamDesign& cam) { return *CAM_KIND_FILES[cam.kind]; }

bool offersOutput(const CamDesign& cam, CamOutput output) { return camKindFiles(cam).collect[output] != nullptr; }

std::optional<Notice> unofferedOutput(const CamDesign& cam, const CamOutputsAsked& asked)
{
    for (int output = 0; output < CAM_OUTPUT_COUNT; output++)
        if (asked.names(static_cast<CamOutput>(output)) && !offersOutput(cam, static_cast<CamOutput>(output)))
            return Notice{NoticeCode::OUTPUT_NOT_OF_CAM_KIND, CAM_OUTPUT_OPTIONS[output], "", -1, {},
                          {camKindOf(cam).word}};
    return std::nullopt;
}

CamOutputs collectCamOutputs(const CamAnalysis& analysis, const CamOutputsAsked& asked)
{
    CamOutputs outputs;
    outputs.refusal = unofferedOutput(analysis.design(), asked);
    if (!outputs.refusal)
        outputs.refusal = collectCamFiles(outputs, analysis, asked);
    if (!outputs.refusal)
        outputs.refusal = collectOutputs(outputs, analysis, asked, camKindFiles(analysis.design()).shopFault,
                                         TOOLPATH_OUTPUT, CAM_OUTPUT_COUNT);
    return outputs;
}

} // namespace camdesign
