// The sine-constant-cosine acceleration family: the first half's pieces in closed form, the second half by symmetry.
#include "camdesign/motion/scca_law.h"

#include <algorithm>
#include <cmath>

namespace camdesign {

namespace {

// The piece that holds T: the first of nonzero width whose upper bound is at or above T (the boundary rule).
int pieceAt(const double* bounds, double T)
{
    int last = 0;
    for (int k = 0; k < 5; k++)
        if (bounds[k + 1] > bounds[k]) {
            last = k;
            if (T <= bounds[k + 1])
                return k;
        }
    return last;
}

}  // namespace

SccaLaw::SccaLaw(double B, double C) : b(B), c(C), d(std::max(0.0, 1 - B - C))
{
    // S(0.5) = 0.5 fixes the peak: every piece's share of S at 0.5 is Ca times a number of b, c and d alone.
    // Sine ramp: b^2 (1/(2 pi) - 1/pi^2); constant: V1 c/2 + Ca c^2/8; cosine's first half: V2 d/2 + Ca d^2/pi^2.
    const double rampShare = b * b * (1 / (2 * PI) - 1 / (PI * PI));
    const double half = rampShare + b * c / (2 * PI) + c * c / 8 + (b / PI + c / 2) * (d / 2) + d * d / (PI * PI);
    Ca = 0.5 / half;
    V1 = Ca * b / PI;
    S1 = Ca * rampShare;
    V2 = V1 + Ca * c / 2;
    S2 = S1 + V1 * c / 2 + Ca * c * c / 8;
    const double t1 = b / 2, t2 = (b + c) / 2;
    const double edges[6] = {0, t1, t2, 1 - t2, 1 - t1, 1};
    std::copy(edges, edges + 6, bounds);
}

LawSample SccaLaw::firstHalf(int piece, double u) const
{
    if (piece == 0) {
        const double k = PI / b;
        const double s = std::sin(k * u), co = std::cos(k * u);
        return {Ca / k * (u - s / k), Ca / k * (1 - co), Ca * s, Ca * k * co};
    }
    const double w = u - bounds[1];
    return {S1 + V1 * w + Ca * w * w / 2, V1 + Ca * w, Ca, 0};
}

LawSample SccaLaw::at(double T) const
{
    const int piece = pieceAt(bounds, T);
    if (piece < 2)
        return firstHalf(piece, T);
    if (piece == 2) {
        // One cosine half-wave across the middle, from +Ca through zero at T = 0.5 to -Ca.
        const double k = PI / d, w = T - bounds[2];
        const double s = std::sin(k * w), co = std::cos(k * w);
        return {S2 + V2 * w + Ca / (k * k) * (1 - co), V2 + Ca / k * s, Ca * co, -Ca * k * s};
    }
    // A(T) = -A(1 - T): S turns over about (0.5, 0.5), V and J keep their values, A changes sign.
    const LawSample mirror = firstHalf(4 - piece, 1 - T);
    return {1 - mirror.S, mirror.V, -mirror.A, mirror.J};
}

int SccaLaw::joints(double* joints) const
{
    int count = 0;
    double previous = 0;
    for (int k = 1; k <= 4; k++)
        if (bounds[k] > previous && bounds[k] < 1) {
            joints[count++] = bounds[k];
            previous = bounds[k];
        }
    return count;
}

bool sccaShapeValid(double B, double C)
{
    return std::isfinite(B) && std::isfinite(C) && B >= 0 && C >= 0 && B + C <= 1;
}

} // namespace camdesign
