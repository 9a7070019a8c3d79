// What the barrel cam collects for its files: its table (the lift, its derivatives and the pressure angle at the
// top, pitch and bottom). Every other file asked of a barrel is refused when the options are read (its
// development, solid and cutter path are to come here, each a collector in its place).
#include "camdesign/collect/output_kinds.h"

namespace camdesign {

namespace {

std::optional<Notice> collectTable(CamOutputs& outputs, const CamAnalysis& analysis, const CamOutputsAsked&)
{
    outputs.table = tableColumns(analysis, barrelColumns);
    return std::nullopt;
}

} // namespace

const CamKindFiles& barrelFiles()
{
    static const CamKindFiles barrel = {nullptr, nullptr, {collectTable}};
    return barrel;
}

} // namespace camdesign
