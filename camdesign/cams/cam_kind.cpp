// The cam kinds' table, indexed by CamKindId; each kind's row comes from its own file.
#include "camdesign/cams/cam_kind.h"

namespace camdesign {

const CamKind& diskCam();
const CamKind& barrelCam();

const CamKind& camKind(CamKindId kind)
{
    static const CamKind* const CAM_KINDS[CAM_KIND_COUNT] = {&diskCam(), &barrelCam()};
    return *CAM_KINDS[kind];
}

} // namespace camdesign
