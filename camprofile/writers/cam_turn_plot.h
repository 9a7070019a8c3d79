// The cam's whole turn as charts: lift and its derivatives (or v, a, j at speed), pressure angle, contour radius,
// and at speed with a mass the contact force and camshaft torque. Lengths in mm, angles in degrees.
#pragma once

#include <optional>
#include <string>

#include "camdesign/collect/turn_series.h"
#include "camdesign/design/picture_words.h"
#include "camprofile/writers/svg_turn_plot.h"

namespace camprofile {

// The SVG page of the turn plot from the collected series of `cam`; with running inputs at speed (the jump
// stretches shaded). Every value drawn must be finite. Its words in `words`' language. With `liftPlacement`, where
// its first chart, the lift's, draws its values.
std::string camTurnPlotSvg(const camdesign::TurnSeries& series, const camdesign::CamDesign& cam,
                           const camdesign::PictureWords& words, ChartPlacement* liftPlacement = nullptr);

} // namespace camprofile
