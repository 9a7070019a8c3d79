// The cam's whole turn as charts: lift and its derivatives (or v, a, j at speed), pressure angle, contour radius,
// and at speed with a mass the contact force and camshaft torque. Lengths in mm, angles in degrees.
#pragma once

#include <optional>
#include <string>

#include "camdesign/analysis/cam_analysis.h"
#include "camdesign/design/picture_words.h"

// The SVG page of the turn plot, at four points a degree and on both sides of every segment bound and law joint,
// asked of the analysis' points; with running inputs at speed (the jump stretches shaded). Nothing where a value
// is not finite. Its words in `words`' language.
std::optional<std::string> camTurnPlotSvg(const CamAnalysis& analysis, const PictureWords& words);
