// Characteristic values by sampling each segment densely and refining the best sample by golden-section search.
#include "camdesign/motion/law_characteristics.h"

#include <cmath>

#include "camdesign/search/angle_search.h"

namespace camdesign {

// Samples per segment: the grid alone lands within (2 pi h)^2 / 8, about 1e-7 relative, of a smooth peak.
constexpr int SEGMENT_SAMPLES = 2000;
// An acceleration jump smaller than this share of the peak acceleration is rounding, not a jump.
constexpr double JUMP_TOLERANCE = 1e-9;
// Points at which a piece's acceleration is taken for its scale: a smooth peak is missed by a few per cent at most,
// which a tolerance of 1e-9 of it does not feel.
constexpr int SCALE_SAMPLES = 16;

namespace {

// One segment (lo, hi] of a law, evaluated with its own formula up to and including its left end.
struct Segment {
    const LawEvaluator* law;
    double lo, hi;
    bool finite;

    LawSample at(double T)
    {
        // T = lo belongs to the previous segment; the next double above it is this segment's limit there.
        if (T <= lo && lo > 0)
            T = std::nextafter(lo, hi);
        const LawSample sample = (*law)(T);
        finite = finite && lawSampleFinite(sample);
        return sample;
    }
};

// The quantities whose maxima are wanted, in the order of QUANTITY_COUNT.
constexpr int QUANTITY_COUNT = 4;
double quantity(int which, const LawSample& s)
{
    const double values[QUANTITY_COUNT] = {std::fabs(s.V), std::fabs(s.A), std::fabs(s.J), s.A * s.V};
    return values[which];
}

// Largest value of one quantity in [left, right], which brackets its best grid sample: refined until the bracket
// no longer shrinks, far below the rounding of T.
double refine(Segment& segment, int which, double left, double right, double best)
{
    const RealFunction value = [&](double T) { return quantity(which, segment.at(T)); };
    return std::fmax(best, goldenSectionMax(value, left, right, 0).value);
}

}  // namespace

bool lawCharacteristics(int curve, const TwoPoints& points, LawCharacteristics& values)
{
    double bounds[MAX_LAW_JOINTS + 2];
    const int joints = lawSegmentBounds(curve, points, bounds) - 1;
    const LawEvaluator law = [curve, &points](double T) { return evaluateLaw(curve, T, points); };
    return lawCharacteristics(law, std::vector<double>(bounds + 1, bounds + 1 + joints), values);
}

bool lawCharacteristics(const LawEvaluator& law, const std::vector<double>& lawJoints, LawCharacteristics& values)
{
    std::vector<double> bounds = {0};
    bounds.insert(bounds.end(), lawJoints.begin(), lawJoints.end());
    bounds.push_back(1);
    const int joints = static_cast<int>(lawJoints.size());

    double best[QUANTITY_COUNT] = {0, 0, 0, -INFINITY};
    bool finite = true;
    for (int k = 0; k <= joints; k++) {
        Segment segment = {&law, bounds[k], bounds[k + 1], true};
        const double h = (segment.hi - segment.lo) / SEGMENT_SAMPLES;
        double gridBest[QUANTITY_COUNT] = {-INFINITY, -INFINITY, -INFINITY, -INFINITY};
        int gridIndex[QUANTITY_COUNT] = {0, 0, 0, 0};
        for (int i = 0; i <= SEGMENT_SAMPLES; i++) {
            const LawSample sample = segment.at(i == SEGMENT_SAMPLES ? segment.hi : segment.lo + i * h);
            for (int q = 0; q < QUANTITY_COUNT; q++)
                if (quantity(q, sample) > gridBest[q]) {
                    gridBest[q] = quantity(q, sample);
                    gridIndex[q] = i;
                }
        }
        for (int q = 0; q < QUANTITY_COUNT; q++) {
            const double left = segment.lo + std::fmax(gridIndex[q] - 1, 0) * h;
            const double right = std::fmin(segment.lo + (gridIndex[q] + 1) * h, segment.hi);
            best[q] = std::fmax(best[q], refine(segment, q, left, right, gridBest[q]));
        }
        finite = finite && segment.finite;
    }
    values.Vm = best[0];
    values.Am = best[1];
    values.Jm = best[2];
    values.AVm = best[3];

    // The jerk is infinite where A jumps: at a joint, or at an end where the law meets the dwell at rest (A = 0).
    values.infiniteJerks.clear();
    for (int k = 0; k <= joints + 1; k++) {
        const double T = bounds[k];
        const double jump = k == 0           ? law(T).A
                            : k == joints + 1 ? -law(T).A
                                              : accelerationJump(law, T);
        if (std::fabs(jump) > JUMP_TOLERANCE * values.Am)
            values.infiniteJerks.push_back({T, jump});
    }
    return finite && std::isfinite(values.AVm);
}

double accelerationJump(const LawEvaluator& law, double T)
{
    const double after = std::nextafter(T, 2.0);
    const LawSample right = law(after);
    return right.A - right.J * (after - T) - law(T).A;
}

double accelerationJump(int curve, double T, const TwoPoints& points)
{
    return accelerationJump([curve, &points](double t) { return evaluateLaw(curve, t, points); }, T);
}

double pieceAccelerationScale(int curve, double lo, double hi, const TwoPoints& points)
{
    double largest = 0;
    for (int i = 0; i < SCALE_SAMPLES; i++)
        largest = std::fmax(largest, std::fabs(evaluateLaw(curve, lo + (hi - lo) * (i + 0.5) / SCALE_SAMPLES, points).A));
    return largest;
}

} // namespace camdesign
