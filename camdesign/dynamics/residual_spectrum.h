// The residual vibration a law leaves: a rest-to-rest rise of unit lift driving a one-mass follower from rest,
// and the free vibration's amplitude after it against r = rise time / natural period. Dimensionless throughout.
#pragma once

#include <functional>
#include <vector>

#include "camdesign/motion/segment_law.h"

namespace camdesign {

// A normalized law: S, V, A, J at 0 < T < 1, smooth between its joints (strictly inside 0..1, ascending).
struct NormalizedLaw {
    std::function<LawSample(double T)> at;
    std::vector<double> joints;
};

// The segment law (with law 7's points or law 10's shape) and its joints.
NormalizedLaw normalizedLaw(const SegmentLaw& law);

// The ratios from + k step for k = 0 up to (to - from) / step, a millionth of a step allowed; the last one is to
// itself where only the rounding of from + k step parts them.
struct RatioRange {
    double from = 0.5, to = 20, step = 0.01;
};
std::vector<double> spectrumRatios(const RatioRange& range);

// A/h after the rise, with z = x - y obeying z'' + 2ζωn z' + ωn² z = -y'' and no return spring, for one law and
// damping ratio 0 <= ζ < 1: the Duhamel integral exp(-ζΩ)/Ωd |∫ A(T) exp((ζΩ + iΩd) T) dT| (Ω = 2πr,
// Ωd = Ω sqrt(1 - ζ²)) by Gauss-Legendre quadrature on panels of at most 4/Ω, to about 1e-13.
class ResidualSpectrum {
public:
    // Ready for ratios up to largestRatio (> 0); a larger one is computed on panels too wide for it.
    ResidualSpectrum(const NormalizedLaw& law, double zeta, double largestRatio);
    double amplitude(double ratio) const;
    std::vector<double> amplitudes(const std::vector<double>& ratios) const;

private:
    struct Piece {
        double start;                      // T where the piece starts
        double width;                      // of one panel
        int panels;
        std::vector<double> weightedA;     // panels × nodes: w/2 · weight · A at the node
    };
    std::vector<Piece> pieces_;
    double zeta_;
};

// The largest A/h at r >= beyond within the ratios (ascending), refined between them, and where.
struct ResidualPeak {
    double beyond, ratio, amplitude;
};

// The figures a designer quotes: the largest residual beyond r = 1, 2, 3 and 5 that lie within the ratios,
// from the amplitudes already computed at them.
std::vector<ResidualPeak> quotedResiduals(const ResidualSpectrum& spectrum, const std::vector<double>& ratios,
                                          const std::vector<double>& amplitudes);

} // namespace camdesign
