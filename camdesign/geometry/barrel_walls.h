// A barrel cam's groove walls in closed form: the envelope of the roller, P±(θ, t') = t' e_r ± h (s' e_θ - t' e_z) / n
// + s e_z with n = √(t'² + s'²), and the walls' section by the cylinder of radius t unrolled on the development
// (u = t ψ, z) as curves for the arc fit. Lengths in mm; ψ the angle of the cam at rest in radians, counter-clockwise
// from +x, and the curves' parameter p in degrees with ψ = p: p = θ for a clockwise cam, 360 - θ for the other.
#pragma once

#include "camdesign/design/cam_design.h"
#include "camdesign/geometry/cam_outline.h"

namespace camdesign {

// The two walls: the one towards -z (P+, below the pitch curve) and the one towards +z (P-).
enum BarrelWallSide { LOWER_WALL = 1, UPPER_WALL = -1 };

// The lift along the development's parameter p (degrees): g(p) = s(θ(p)) and its derivatives per radian of p.
ProgramLift developmentLift(const CamDesign& cam, double p);

// The roller's axis parameter t' (its distance from the cam's axis) whose wall point on `side` stands exactly t
// from the axis, for the slope g' there: |P_xy|² = t'² + h² g'² / (t'² + g'²) = t² solved as a quadratic in t'².
double wallAxisDistance(double t, double h, double slope);

// The wall point P at parameter p (degrees) and axis distance t' on `side`: x, y, z in the cam at rest.
void barrelWallPoint(const CamDesign& cam, double p, double axisDistance, BarrelWallSide side, double point[3]);

// The wall on `side` cut by the cylinder of radius t, unrolled: (u = t ψ, z) over p in [0, 360], with a knot at every
// segment bound and law joint (the section's speed jumps where s'' does; its tangent, normal to the roller's, does
// not). Its u runs from about 0 to about 2 π t; it is open: p = 360 is p = 0 moved by 2 π t. side 0: the pitch
// curve itself at that distance.
ClosedCurve barrelDevelopmentWall(const CamDesign& cam, double t, int side);

} // namespace camdesign
