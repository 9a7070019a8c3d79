// The cam kinds' table, indexed by CamKindId; each kind's row comes from its own file.
#include "camdesign/cams/cam_kind.h"

namespace camdesign {

const CamKind& diskCam();

const CamKind& camKindOf(const CamDesign& cam)
{
    static const CamKind* const CAM_KINDS[CAM_KIND_COUNT] = {&diskCam()};
    return *CAM_KINDS[cam.kind];
}

} // namespace camdesign
