// The segment laws: the fixed laws straight from their formulas, the sine-constant-cosine family from its shape.
#include "camdesign/motion/segment_law.h"

#include <algorithm>

#include "camdesign/motion/scca_law.h"
#include "curves/law_names.h"

namespace camdesign {

namespace {

const char* const SCCA_NAME = "sine-constant-cosine cam curve";

// Builds a T-to-sample callable for the evaluator-based checks. The family's law is built once and
// captured by value, so repeated calls do not solve its peak again, and the callable does not
// depend on the argument's lifetime.
LawEvaluator evaluatorOf(const SegmentLaw& law)
{
    if (law.id == SCCA_LAW) {
        const SccaLaw scca(law.B, law.C);
        return [scca](double T) { return scca.at(T); };
    }
    return [law](double T) { return evaluateLaw(law.id, T, law.points); };
}

}  // namespace

// A fresh SccaLaw is built on every call, so each sample re-derives the peak and the piece bounds.
LawSample segmentLawAt(const SegmentLaw& law, double T)
{
    if (law.id == SCCA_LAW)
        return SccaLaw(law.B, law.C).at(T);
    return evaluateLaw(law.id, T, law.points);
}

int segmentLawBounds(const SegmentLaw& law, double* bounds)
{
    if (law.id != SCCA_LAW)
        return lawSegmentBounds(law.id, law.points, bounds);
    // Joints are written from bounds[1]. For B = 0.25, C = 0.5 this gives 0, 0.125, 0.375, 0.625,
    // 0.875, 1 and returns 5. For B = C = 0 there are no joints, so it gives {0, 1} and returns 1.
    bounds[0] = 0;
    const int joints = SccaLaw(law.B, law.C).joints(bounds + 1);
    bounds[joints + 1] = 1;
    return joints + 1;
}

bool segmentLawCharacteristics(const SegmentLaw& law, LawCharacteristics& values)
{
    if (law.id != SCCA_LAW)
        return lawCharacteristics(law.id, law.points, values);
    double bounds[MAX_LAW_JOINTS + 2];
    const int pieces = segmentLawBounds(law, bounds);
    // Only the interior joints are passed: the range bounds + 1 .. bounds + pieces leaves out both
    // 0 and 1.
    return lawCharacteristics(evaluatorOf(law), std::vector<double>(bounds + 1, bounds + pieces), values);
}

double segmentLawAccelerationJump(const SegmentLaw& law, double T)
{
    if (law.id != SCCA_LAW)
        return accelerationJump(law.id, T, law.points);
    return accelerationJump(evaluatorOf(law), T);
}

double segmentLawPieceScale(const SegmentLaw& law, double lo, double hi)
{
    if (law.id != SCCA_LAW)
        return pieceAccelerationScale(law.id, lo, hi, law.points);
    // The family's peak |A| bounds every piece's: the scale only sets how large a jump is told from rounding.
    return SccaLaw(law.B, law.C).peakAcceleration();
}

std::string segmentLawName(int law) { return law == SCCA_LAW ? SCCA_NAME : lawName(law); }

std::string segmentLawTitle(int law)
{
    // The family has no LAW_TITLES entry, so its title is built here, for example "(10)
    // sine-constant-cosine cam curve".
    return law == SCCA_LAW ? "(" + std::to_string(SCCA_LAW) + ") " + SCCA_NAME : LAW_TITLES[law];
}

} // namespace camdesign
