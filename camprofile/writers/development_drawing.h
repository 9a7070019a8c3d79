// A barrel cam's development as drawing files: the walls' sections at the top and the bottom and the pitch curve
// there, unrolled (u = t psi along the x axis, z along the cam's axis upwards). Millimetres.
#pragma once

#include <ostream>

#include "camdesign/collect/outline_arcs.h"

namespace camprofile {

// The DXF's layers: the walls at the top (t = R) and at the bottom (t = R - D), the pitch curve at both.
constexpr const char* DEVELOPMENT_TOP_LAYER = "BARREL_WALLS_TOP";
constexpr const char* DEVELOPMENT_BOTTOM_LAYER = "BARREL_WALLS_BOTTOM";
constexpr const char* DEVELOPMENT_PITCH_LAYER = "BARREL_PITCH";

// How far along u the drawing reaches either way: every arc's ends, and the bow of its sweep (below 180°: at most
// a quarter of its chord).
void developmentReach(const camdesign::BarrelDevelopment& development, double& uMin, double& uMax);

// DXF R2000: each wall an open LWPOLYLINE of arcs on its distance's layer, the pitch curves on BARREL_PITCH;
// $INSUNITS 4, the extent the barrel's ends along z.
void writeDxfDevelopment(std::ostream& out, const camdesign::BarrelDevelopment& development);
// SVG 1.1 at full size, y upwards by its group's transform: the walls at the top red, at the bottom blue, the pitch
// curves dashed grey, the barrel's ends as thin black lines; `decimals` places for the curves.
void writeSvgDevelopment(std::ostream& out, const camdesign::BarrelDevelopment& development, int decimals);

} // namespace camprofile
