// A rise's or return's law as the cam library knows it: the program's ten fixed laws and the sine-constant-cosine
// family (law 10) with its two shape parameters, evaluated, split at its joints and named in one place.
#pragma once

#include <string>

#include "camdesign/motion/law_characteristics.h"
#include "curves/motion_laws.h"

namespace camdesign {

// The sine-constant-cosine family's number, after the program's fixed laws.
constexpr int SCCA_LAW = LAW_COUNT;
// Laws a segment can take: 0..SEGMENT_LAW_COUNT - 1.
constexpr int SEGMENT_LAW_COUNT = LAW_COUNT + 1;

// A rise's or return's law: its number and, for the laws that take them, their parameters.
struct SegmentLaw {
    int id = 0;              // 0..SEGMENT_LAW_COUNT-1
    TwoPoints points{};      // law 7's points; zero for the other laws
    double B = 0, C = 0;     // law 10's shares of the sine ramps and of the constant; zero for the other laws
};

// S, V, A and J of the law at T in 0..1, with the fixed laws' boundary rule (a joint belongs to the earlier piece).
LawSample segmentLawAt(const SegmentLaw& law, double T);
// The law's pieces as bounds 0 = b[0] < ... < b[n] = 1, written to bounds (MAX_LAW_JOINTS + 2); returns n.
int segmentLawBounds(const SegmentLaw& law, double* bounds);
// The law's characteristic values; false when it gives a non-finite value (law 7 with extreme points).
bool segmentLawCharacteristics(const SegmentLaw& law, LawCharacteristics& values);
// A's jump at a joint T inside the law, as accelerationJump.
double segmentLawAccelerationJump(const SegmentLaw& law, double T);
// The largest |A| at a few points inside the piece lo..hi, as pieceAccelerationScale.
double segmentLawPieceScale(const SegmentLaw& law, double lo, double hi);
// The law's name alone ("cycloid cam curve", "sine-constant-cosine cam curve").
std::string segmentLawName(int law);
// The law's title with its number, as the plot's legend shows it ("(2) cycloid cam curve").
std::string segmentLawTitle(int law);

} // namespace camdesign
