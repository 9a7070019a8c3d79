// The residual-vibration spectrum of up to three laws as an SVG 1.1 page: A/h on a logarithmic axis upwards
// against r = rise time / natural period to the right, linear.
#pragma once

#include <string>
#include <vector>

#include "camdesign/design/picture_words.h"

namespace camprofile {

// One law's residual amplitudes A/h at the ratios of the page.
struct SpectrumCurve {
    int law;
    std::vector<double> amplitudes;
};

// Amplitudes below this are drawn on the floor of the chart: the logarithmic axis stops there.
constexpr double SPECTRUM_FLOOR = 1e-4;

// The laws in red, blue and green in the order given, over ratios ascending, at damping ratio zeta; its words in
// `words`' language.
std::string spectrumSvg(const std::vector<double>& ratios, const std::vector<SpectrumCurve>& curves, double zeta,
                        const camdesign::PictureWords& words);

} // namespace camprofile
