// The files `camprofile cam` and `size` write for one cam: collected once from its analysis, then formatted.
#pragma once

#include <vector>

#include "camdesign/analysis/cam_analysis.h"
#include "camprofile/input/outputs_asked.h"
#include "camprofile/writers/output.h"
#include "camprofile/writers/profile_drawing.h"
#include "camprofile/writers/svg_turn_plot.h"

namespace camprofile {

// What a caller that draws more than the files (the designer page) keeps of their making: the profile's drawing and
// where the turn plot's lift chart draws its values, each when that picture is made.
struct CamPictures {
    std::optional<ProfileDrawing> drawing;
    std::optional<ChartPlacement> liftChart;
};

// Every file asked (table, profile, turn plot, the shop's files) as (path, text, option), computed in full before
// any is written; throws Refusal (status 2) with the collecting stage's coded reason where the cam cannot give one.
// Defined with the cam command. With `kept`, what CamPictures holds is kept there.
std::vector<OutputFile> camOutputFiles(const CamRequest& request, const ShopOptions& shop,
                                       const camdesign::CamOutputsAsked& asked, const camdesign::CamAnalysis& analysis,
                                       CamPictures* kept = nullptr);

} // namespace camprofile
