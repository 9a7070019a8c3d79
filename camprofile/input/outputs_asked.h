// What `camprofile cam` and `size` are asked to write, read from their options and checked before the cam is
// analysed. Lengths in mm.
#pragma once

#include "camdesign/collect/cam_outputs.h"
#include "camprofile/input/cam_options.h"
#include "camprofile/input/shop_options.h"

namespace camprofile {

// The outputs the request and the shop's options name; throws Refusal (status 2) for a profile that is neither
// .dxf nor .svg, a turn plot that is not .svg, and a file the design's cam kind does not give.
camdesign::CamOutputsAsked camOutputsAsked(const CamRequest& request, const ShopOptions& shop);

} // namespace camprofile
