// The cam kinds' table, indexed by CamKindId; each kind's row comes from its own file.
#include "camdesign/cams/cam_kind.h"

#include <array>

namespace camdesign {

const CamKind& diskCam();
const CamKind& barrelCam();

const CamKind& camKind(CamKindId kind)
{
    static const CamKind* const CAM_KINDS[CAM_KIND_COUNT] = {&diskCam(), &barrelCam()};
    return *CAM_KINDS[kind];
}

const char* const* camKindWords()
{
    static const auto words = [] {
        std::array<const char*, CAM_KIND_COUNT> list{};
        for (int k = 0; k < CAM_KIND_COUNT; k++)
            list[k] = camKind(static_cast<CamKindId>(k)).word;
        return list;
    }();
    return words.data();
}

} // namespace camdesign
