// The residual-vibration spectrum of a law: the Duhamel integral of its acceleration against the oscillator's
// impulse response, by Gauss-Legendre quadrature on panels, the panels' exponentials by recurrence.
#include "camdesign/dynamics/residual_spectrum.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <complex>

#include "camdesign/sampling/turn_scan.h"

namespace camdesign {

namespace {

// 16 nodes integrate a polynomial of degree 31 exactly; on a panel where the exponential turns by at most
// PANEL_PHASE radians the error is below 1e-30 of the integrand. Every piece also gets at least
// MIN_PANELS_PER_UNIT panels over a unit of T, for the law's own waves.
constexpr int NODES = 16;
constexpr double PANEL_PHASE = 4;
constexpr double MIN_PANELS_PER_UNIT = 16;
// The ratio thresholds beyond which a designer quotes the largest residual.
constexpr double QUOTED_BEYOND[] = {1, 2, 3, 5};

struct GaussRule {
    double node[NODES], weight[NODES];   // on -1..1
};

// Newton's iteration on the Legendre polynomial P_16 from the usual cosine guesses, to full precision.
GaussRule gaussLegendre()
{
    GaussRule rule{};
    for (int i = 0; i < NODES; i++) {
        double x = std::cos(PI * (i + 0.75) / (NODES + 0.5));
        double derivative = 1;
        for (int iteration = 0; iteration < 100; iteration++) {
            double p0 = 1, p1 = x;
            for (int n = 2; n <= NODES; n++) {
                const double p2 = ((2 * n - 1) * x * p1 - (n - 1) * p0) / n;
                p0 = p1;
                p1 = p2;
            }
            derivative = NODES * (x * p1 - p0) / (x * x - 1);
            const double dx = p1 / derivative;
            x -= dx;
            if (std::fabs(dx) < 1e-16)
                break;
        }
        rule.node[i] = x;
        rule.weight[i] = 2 / ((1 - x * x) * derivative * derivative);
    }
    return rule;
}

const GaussRule& rule()
{
    static const GaussRule gauss = gaussLegendre();
    return gauss;
}

} // namespace

NormalizedLaw normalizedLaw(const SegmentLaw& law)
{
    double bounds[MAX_LAW_JOINTS + 2];
    const int pieces = segmentLawBounds(law, bounds);
    return {[law](double T) { return segmentLawAt(law, T); }, std::vector<double>(bounds + 1, bounds + pieces)};
}

std::vector<double> spectrumRatios(const RatioRange& range)
{
    const long steps = static_cast<long>(std::floor((range.to - range.from) / range.step + 1e-6));
    std::vector<double> ratios;
    for (long i = 0; i <= steps; i++)
        ratios.push_back(range.from + static_cast<double>(i) * range.step);
    // A last ratio past TO by the rounding of FROM + k STEP alone (a few units of the last place) is TO; FROM is
    // always itself.
    const double rounding = 8 * std::numeric_limits<double>::epsilon() * (std::fabs(range.from) + range.to);
    if (steps > 0 && std::fabs(ratios.back() - range.to) <= rounding)
        ratios.back() = range.to;
    return ratios;
}

ResidualSpectrum::ResidualSpectrum(const NormalizedLaw& law, double zeta, double largestRatio) : zeta_(zeta)
{
    const GaussRule& gauss = rule();
    std::vector<double> bounds = {0};
    bounds.insert(bounds.end(), law.joints.begin(), law.joints.end());
    bounds.push_back(1);
    const double perUnit = std::max(MIN_PANELS_PER_UNIT, 2 * PI * largestRatio / PANEL_PHASE);
    for (size_t i = 0; i + 1 < bounds.size(); i++) {
        Piece piece;
        piece.start = bounds[i];
        piece.panels = std::max(1, static_cast<int>(std::ceil((bounds[i + 1] - bounds[i]) * perUnit)));
        piece.width = (bounds[i + 1] - bounds[i]) / piece.panels;
        for (int p = 0; p < piece.panels; p++)
            for (int j = 0; j < NODES; j++) {
                const double T = piece.start + piece.width * (p + (1 + gauss.node[j]) / 2);
                piece.weightedA.push_back(piece.width / 2 * gauss.weight[j] * law.at(T).A);
            }
        pieces_.push_back(std::move(piece));
    }
}

double ResidualSpectrum::amplitude(double ratio) const
{
    using Complex = std::complex<double>;
    const GaussRule& gauss = rule();
    const double omega = 2 * PI * ratio;
    const double decay = zeta_ * omega;
    const double omegaD = omega * std::sqrt(1 - zeta_ * zeta_);
    const Complex mu(decay, omegaD);

    // ∫ A(T) exp(μT - ζΩ) dT: its modulus never exceeds 1 over 0..1, so nothing overflows at heavy damping.
    Complex sum = 0;
    for (const Piece& piece : pieces_) {
        Complex within[NODES];
        for (int j = 0; j < NODES; j++)
            within[j] = std::exp(mu * (piece.width * (1 + gauss.node[j]) / 2));
        const Complex step = std::exp(mu * piece.width);
        Complex panelStart = std::exp(mu * piece.start - decay);
        const double* a = piece.weightedA.data();
        for (int p = 0; p < piece.panels; p++, a += NODES) {
            Complex panel = 0;
            for (int j = 0; j < NODES; j++)
                panel += a[j] * within[j];
            sum += panelStart * panel;
            panelStart *= step;
        }
    }
    return std::abs(sum) / omegaD;
}

std::vector<double> ResidualSpectrum::amplitudes(const std::vector<double>& ratios) const
{
    std::vector<double> out;
    out.reserve(ratios.size());
    for (double r : ratios)
        out.push_back(amplitude(r));
    return out;
}

std::vector<ResidualPeak> quotedResiduals(const ResidualSpectrum& spectrum, const std::vector<double>& ratios,
                                          const std::vector<double>& amplitudes)
{
    const RealFunction known = [&](double r) {
        const auto found = std::lower_bound(ratios.begin(), ratios.end(), r);
        if (found != ratios.end() && *found == r)
            return amplitudes[static_cast<size_t>(found - ratios.begin())];
        return spectrum.amplitude(r);
    };
    std::vector<ResidualPeak> peaks;
    for (double beyond : QUOTED_BEYOND) {
        if (ratios.empty() || beyond < ratios.front() || beyond > ratios.back())
            continue;
        std::vector<double> samples = {beyond};
        for (double r : ratios)
            if (r > beyond)
                samples.push_back(r);
        const SearchPoint best = largestOver(known, samples, beyond, ratios.back());
        peaks.push_back({beyond, best.x, best.value});
    }
    return peaks;
}

} // namespace camdesign
