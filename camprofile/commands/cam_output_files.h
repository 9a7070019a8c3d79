// The files `camprofile cam` and `size` write for one cam: collected once from its analysis, then formatted.
#pragma once

#include <vector>

#include "camdesign/analysis/cam_analysis.h"
#include "camprofile/input/outputs_asked.h"
#include "camprofile/writers/output.h"
#include "camprofile/writers/profile_drawing.h"

namespace camprofile {

// Every file asked (table, profile, turn plot, the shop's files) as (path, text, option), computed in full before
// any is written; throws Refusal (status 2) with the collecting stage's coded reason where the cam cannot give one.
// Defined with the cam command. With `kept`, the profile's drawing is kept there when one is made.
std::vector<OutputFile> camOutputFiles(const CamRequest& request, const ShopOptions& shop,
                                       const camdesign::CamOutputsAsked& asked, const camdesign::CamAnalysis& analysis,
                                       std::optional<ProfileDrawing>* kept = nullptr);

} // namespace camprofile
