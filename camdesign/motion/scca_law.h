// The sine-constant-cosine acceleration family as one normalized law with two shape parameters B and C.
// T and S run 0..1 over the rise; V = dS/dT, A = dV/dT and J = dA/dT are dimensionless, as in curves/motion_laws.h.
#pragma once

#include "curves/motion_laws.h"

namespace camdesign {

// The acceleration rises as a sine quarter-wave over B/2, stays constant over C/2 and falls as a cosine
// quarter-wave over D/2 = (1 - B - C)/2 to zero at T = 0.5; the second half is the first turned over.
// B = 0.25, C = 0.5 is the modified trapezoid; B = 0.25, C = 0 the modified sine; B = 0.5, C = 0 the cycloid;
// B = C = 0 the harmonic; B = 0, C = 1 constant acceleration.
class SccaLaw {
public:
    // The member (B, C); requires sccaShapeValid(B, C).
    SccaLaw(double B, double C);

    // S, V, A and J at T in 0..1; a T exactly on a joint belongs to the earlier piece, whose one-sided J it gives.
    LawSample at(double T) const;

    // Piece boundaries strictly inside 0 < T < 1, ascending, written to joints; returns their count (at most 4).
    int joints(double* joints) const;

    // The peak acceleration A at the end of the sine ramp (the constant's height).
    double peakAcceleration() const { return Ca; }

private:
    // The first half's shape: the sine ramp's width b, the constant's c, the whole cosine piece's d (across 0.5).
    double b, c, d;
    // Its peak acceleration, and V and S at the end of the sine ramp (1) and of the constant (2).
    double Ca, V1, S1, V2, S2;
    // The pieces' bounds 0, b/2, (b + c)/2, 1 - (b + c)/2, 1 - b/2, 1; a piece of zero width never holds a T.
    double bounds[6];

    // The sine ramp or the constant of the first half at u in 0..0.5 (piece 0 or 1).
    LawSample firstHalf(int piece, double u) const;
};

// The family's range: B and C finite, 0 <= B, 0 <= C and B + C <= 1.
bool sccaShapeValid(double B, double C);

} // namespace camdesign
