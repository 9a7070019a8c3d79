// What the barrel cam collects for its files: none yet, so every file asked of a barrel is refused when the options
// are read (its table, development, solid and cutter path are to come here, each a collector in its place).
#include "camdesign/collect/output_kinds.h"

namespace camdesign {

const CamKindFiles& barrelFiles()
{
    static const CamKindFiles barrel = {nullptr, nullptr, {}};
    return barrel;
}

} // namespace camdesign
