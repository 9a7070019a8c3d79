// The barrel's walls from the roller's envelope and their sections on the development, with exact derivatives:
// each closed form is carried as its value with its first and second derivatives by the parameter (a jet), so the
// arc fit's tangents and curvature come from the formulas, never from differences.
#include "camdesign/geometry/barrel_walls.h"

#include <algorithm>
#include <cmath>

#include "camdesign/motion/motion_program.h"

namespace camdesign {

namespace {

// A value with its first and second derivatives by one parameter.
struct Jet {
    double v, d, dd;
};
Jet operator+(Jet a, Jet b) { return {a.v + b.v, a.d + b.d, a.dd + b.dd}; }
Jet operator-(Jet a, Jet b) { return {a.v - b.v, a.d - b.d, a.dd - b.dd}; }
Jet operator*(double k, Jet a) { return {k * a.v, k * a.d, k * a.dd}; }
Jet operator*(Jet a, Jet b) { return {a.v * b.v, a.d * b.v + a.v * b.d, a.dd * b.v + 2 * a.d * b.d + a.v * b.dd}; }
Jet operator+(double k, Jet a) { return {k + a.v, a.d, a.dd}; }
// f(a) for f with f(a.v) = f0, f'(a.v) = f1, f''(a.v) = f2: the chain rule to second order.
Jet chain(Jet a, double f0, double f1, double f2) { return {f0, f1 * a.d, f2 * a.d * a.d + f1 * a.dd}; }
Jet sqrtOf(Jet a)
{
    const double r = std::sqrt(a.v);
    return chain(a, r, 0.5 / r, -0.25 / (r * a.v));
}
Jet inverse(Jet a) { return chain(a, 1 / a.v, -1 / (a.v * a.v), 2 / (a.v * a.v * a.v)); }
Jet atanOf(Jet a)
{
    const double q = 1 / (1 + a.v * a.v);
    return chain(a, std::atan(a.v), q, -2 * a.v * q * q);
}

constexpr double RAD = PI / 180;

// t'² from the slope's square c: the larger root of a² + a (c - t²) + c (h² - t²) = 0, (t² - c + √((t² + c)² -
// 4 c h²)) / 2, which is t² where the slope is 0 (t > h keeps the root real and positive).
Jet axisSquare(double t, double h, Jet c)
{
    const Jet sum = t * t + c;
    return 0.5 * (t * t + (-1.0 * c) + sqrtOf(sum * sum - 4 * h * h * c));
}

} // namespace

ProgramLift developmentLift(const CamDesign& cam, double p)
{
    const bool clockwise = cam.turn == CLOCKWISE;
    ProgramLift lift = programLiftAt(cam.program, clockwise ? p : 360 - p);
    if (!clockwise)
        lift.ds = -lift.ds, lift.ddds = -lift.ddds;
    return lift;
}

double wallAxisDistance(double t, double h, double slope)
{
    return std::sqrt(axisSquare(t, h, Jet{slope * slope, 0, 0}).v);
}

void barrelWallPoint(const CamDesign& cam, double p, double axisDistance, BarrelWallSide side, double point[3])
{
    const ProgramLift g = developmentLift(cam, p);
    const double h = barrelHalfWidth(cam), n = std::hypot(axisDistance, g.ds), psi = p * RAD;
    const double radial = axisDistance, tangential = side * h * g.ds / n;
    point[0] = radial * std::cos(psi) - tangential * std::sin(psi);
    point[1] = radial * std::sin(psi) + tangential * std::cos(psi);
    point[2] = g.s - side * h * axisDistance / n;
}

ClosedCurve barrelDevelopmentWall(const CamDesign& cam, double t, int side)
{
    const double h = side == 0 ? 0 : barrelHalfWidth(cam);
    const CurveFunction curve = [&cam, t, h, side](double p) {
        const ProgramLift g = developmentLift(cam, p);
        // Per radian of p: the lift and its slope as jets.
        const Jet lift{g.s, g.ds, g.dds}, slope{g.ds, g.dds, g.ddds};
        const Jet c = slope * slope, a = axisSquare(t, h, c);
        const Jet axis = sqrtOf(a), nInverse = inverse(sqrtOf(a + c));
        // The wall point's angle leads ψ by atan(± h g' / (n t')); its height is g ∓ h t' / n.
        const Jet lead = atanOf(side * h * slope * nInverse * inverse(axis));
        const Jet u = t * (Jet{p * RAD, 1, 0} + lead), z = lift - side * h * axis * nInverse;
        const double speed = std::hypot(u.d, z.d);
        return CurveSample{u.v, z.v, u.d * RAD, z.d * RAD, (u.d * z.dd - z.d * u.dd) / (speed * speed * speed)};
    };
    std::vector<double> knots = {0, 360};
    for (double angle : programBreakAngles(cam.program))
        if (angle > 0 && angle < 360)
            knots.push_back(cam.turn == CLOCKWISE ? angle : 360 - angle);
    std::sort(knots.begin(), knots.end());
    return {curve, knots};
}

} // namespace camdesign
