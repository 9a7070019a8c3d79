// The translating follower as one mass on an elastic train, driven by a cam turning steadily: its periodic steady
// state over a turn. Units: kg, N/mm, N, rev/min, mm, m/s, Hz; cam angles in degrees (SI inside).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "camdesign/motion/motion_program.h"

namespace camdesign {

// m x'' = k_f (y - x) + c (y' - x') - k x - F0 - F_load with c = 2 ζ sqrt((k_f + k) m), y the lift the cam imposes.
struct OneMassModel {
    double massKg = 0;          // m > 0, the moving mass
    double trainStiffness = 0;  // k_f > 0, N/mm: the follower train between the cam contact and the mass
    double springRate = 0;      // k >= 0, N/mm, the return spring on the mass
    double dampingRatio = 0;    // ζ, 0 <= ζ < 1, of the mass on k_f + k
    double preload = 0;         // F0, N, the spring's force at zero lift
    double load = 0;            // F_load, N, a constant force towards the cam
    double speedRpm = 0;        // n > 0, the cam's steady speed
};

// fn = sqrt((k_f + k) / m) / 2π, Hz.
double naturalFrequencyHz(const OneMassModel& model);

// The lift the cam imposes over one turn, periodic: s and its derivatives per radian at a cam angle in degrees
// (mm, mm/rad, mm/rad², mm/rad³; a breakpoint belongs to the piece before it), and the angles inside the turn
// where s'' may jump. programLiftAt with programBreakAngles is one.
struct ImposedLift {
    std::function<ProgramLift(double thetaDeg)> at;
    std::vector<double> breakAnglesDeg;
};

// The mass at one cam angle of the steady state.
struct OneMassSample {
    double thetaDeg;
    double position;      // x, mm
    double velocity;      // x', m/s
    double deflection;    // y - x, mm: the train's compression
    double contactForce;  // F_c = k_f (y - x) + c (y' - x'), N, along the line of motion; < 0: the follower leaves
};

// The periodic steady state over a turn (x and x' the same after it), exact for the linear model up to the
// forcing's interpolation (about 1e-9 of it). Computed once on a grid that holds the given angles; then exact at
// those and at any other angle by one partial step from the grid.
class SteadyVibration {
public:
    // Nothing when the undamped train's natural frequency is a whole multiple of the turn's: no steady state.
    static std::optional<SteadyVibration> solve(const OneMassModel& model, const ImposedLift& lift,
                                                const std::vector<double>& anglesDeg);
    // The mass at a cam angle, taken modulo the turn (360 itself kept).
    OneMassSample at(double thetaDeg) const;

private:
    // One step of the grid: where it starts, the lift s, s' there (mm, mm/rad; continuous), the deflection and its
    // rate there (m, m per natural radian), and the forcing over the step as Σ b_k t^k / k!.
    struct GridStep {
        double startDeg, s, ds, d, rate;
        double b[4];
    };
    SteadyVibration(const OneMassModel& model, const ImposedLift& lift);
    OneMassModel model_;
    ImposedLift lift_;
    std::vector<GridStep> steps_;
};

// The amplitude of the free vibration that starts from offset u and rate u' (m, m/s) at natural frequency
// omegaN (rad/s) and damping ratio ζ: sqrt(u² + ((u' + ζ ωn u) / ωd)²), ωd = ωn sqrt(1 - ζ²), in m.
double freeVibrationAmplitude(double offset, double rate, double omegaN, double zeta);

// The free vibration's amplitude, mm, from a sample where the cam starts to dwell at dwellLiftMm: u the offset
// from the mass's static position in that dwell, (k_f y - F0 - F_load) / (k_f + k).
double dwellResidualAmplitudeMm(const OneMassModel& model, const OneMassSample& atDwellStart, double dwellLiftMm);

} // namespace camdesign
