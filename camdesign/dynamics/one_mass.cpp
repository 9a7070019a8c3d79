// The one-mass follower's periodic steady state by exact discretization: the train's deflection obeys a damped
// oscillator driven by the rigid follower's force, integrated exactly over each step against a cubic forcing.
#include "camdesign/dynamics/one_mass.h"

#include <algorithm>
#include <cmath>

namespace camdesign {

namespace {

constexpr double M_PER_MM = 1e-3;
constexpr double N_PER_M_PER_N_PER_MM = 1e3;
// The forcing is a cubic Hermite interpolant between nodes, whose error is step⁴/384 times its fourth
// derivative: 0.1° steps and at least 256 a piece keep it below 1e-9 of the forcing for every law.
constexpr double MAX_STEP_DEG = 0.1;
constexpr int MIN_STEPS_PER_PIECE = 256;
// Steps up to one natural radian take their integrals from the Taylor series (the closed forms cancel there),
// to a relative 1e-18; 25 terms always reach it.
constexpr double SERIES_LIMIT = 1;
constexpr int SERIES_TERMS = 25;
constexpr double SERIES_END = 1e-18;
// |I - Φ(T)| below this: the undamped train resonates with the turn and no steady state exists.
constexpr double RESONANCE_DETERMINANT = 1e-12;

// Time is measured in natural radians s = ωn t, so the deflection d = y - x obeys
// d'' + 2ζ d' + d = f(s), f = (m y_tt + k y + F0 + F_load) / (k_f + k): the rigid follower's force over k_f + k.

// Over a step of length h: the impulse response G(h) = e^(-ζh) sin(ωd h) / ωd, its derivative, and its iterated
// integrals J[k] (J[0] = G), from which the response to the forcing s^k / k! is J[k + 1] and its rate J[k].
struct StepIntegrals {
    double dG;
    double J[5];
};

StepIntegrals stepIntegrals(double zeta, double h)
{
    StepIntegrals out{};
    if (h <= SERIES_LIMIT) {
        // G = Σ g_n s^n / n! with g_0 = 0, g_1 = 1 and g_(n+2) = -2ζ g_(n+1) - g_n (the oscillator's equation);
        // |g_n| <= n, so the sums stop where h^n / n! falls below SERIES_END of the first term.
        double t[SERIES_TERMS + 5];
        t[0] = 1;
        for (int m = 1; m < 5; m++)
            t[m] = t[m - 1] * h / m;
        double gPrev = 0, g = 1;   // g_0, g_1
        out.dG = 1;                // g_1 t_0
        for (int n = 1; n < SERIES_TERMS && t[n] * n > SERIES_END * h; n++) {
            t[n + 4] = t[n + 3] * h / (n + 4);
            for (int k = 0; k < 5; k++)
                out.J[k] += g * t[n + k];
            const double gNext = -2 * zeta * g - gPrev;
            out.dG += gNext * t[n];
            gPrev = g;
            g = gNext;
        }
        return out;
    }
    // Integrating G'' + 2ζ G' + G = 0 from 0 gives each J from the one before.
    const double omegaD = std::sqrt(1 - zeta * zeta);
    const double decay = std::exp(-zeta * h);
    const double sine = std::sin(omegaD * h) / omegaD;
    const double G = decay * sine;
    out.dG = decay * (std::cos(omegaD * h) - zeta * sine);
    out.J[0] = G;
    out.J[1] = 1 - out.dG - 2 * zeta * G;
    out.J[2] = h - G - 2 * zeta * out.J[1];
    out.J[3] = h * h / 2 - out.J[1] - 2 * zeta * out.J[2];
    out.J[4] = h * h * h / 6 - out.J[2] - 2 * zeta * out.J[3];
    return out;
}

struct State {
    double d, rate;
};

// The state (d, d') after h natural radians from z under the forcing Σ b_k s^k / k!: the transition Φ(h) z,
// Φ = [[G' + 2ζG, G], [-G, G']], plus the forced response from rest.
struct Step {
    double phi[2][2];
    State forced;

    Step(const double b[4], double h, double zeta)
    {
        const StepIntegrals in = stepIntegrals(zeta, h);
        phi[0][0] = in.dG + 2 * zeta * in.J[0];
        phi[0][1] = in.J[0];
        phi[1][0] = -in.J[0];
        phi[1][1] = in.dG;
        forced = {0, 0};
        for (int k = 0; b && k < 4; k++) {
            forced.d += b[k] * in.J[k + 1];
            forced.rate += b[k] * in.J[k];
        }
    }
    State from(const State& z) const
    {
        return {phi[0][0] * z.d + phi[0][1] * z.rate + forced.d, phi[1][0] * z.d + phi[1][1] * z.rate + forced.rate};
    }
};

// The forcing and its rate at a node, in m and m per natural radian.
struct Forcing {
    double f, rate;
};

// The cubic through the forcing and its rate at both ends of a step of h natural radians, as Σ b_k s^k / k!.
void hermiteCubic(const Forcing& a, const Forcing& b, double h, double out[4])
{
    const double r0 = b.f - a.f - a.rate * h;
    const double r1 = b.rate - a.rate;
    out[0] = a.f;
    out[1] = a.rate;
    out[3] = (6 * r1 * h - 12 * r0) / (h * h * h);
    out[2] = (r1 - out[3] * h * h / 2) / h;
}

double wrapDeg(double theta) { return theta >= 0 && theta <= 360 ? theta : theta - 360 * std::floor(theta / 360); }

// The model in SI, time in natural radians.
struct Oscillator {
    double mass, kf, k, stiffness;  // kg, N/m, N/m, k_f + k in N/m
    double omega, omegaN, rho;      // cam rad/s, natural rad/s, natural radians per cam radian
    double zeta, constantForce;     // F0 + F_load, N

    explicit Oscillator(const OneMassModel& model)
        : mass(model.massKg), kf(model.trainStiffness * N_PER_M_PER_N_PER_MM),
          k(model.springRate * N_PER_M_PER_N_PER_MM), stiffness(kf + k), omega(2 * PI * model.speedRpm / 60),
          omegaN(std::sqrt(stiffness / mass)), rho(omegaN / omega), zeta(model.dampingRatio),
          constantForce(model.preload + model.load)
    {
    }

    double naturalRadians(double degrees) const { return rho * degrees * (PI / 180); }

    Forcing forcing(const ProgramLift& lift) const
    {
        const double w2 = omega * omega;
        const double force = mass * w2 * lift.dds * M_PER_MM + k * lift.s * M_PER_MM + constantForce;
        const double forceRate = mass * w2 * lift.ddds * M_PER_MM + k * lift.ds * M_PER_MM;   // per cam radian
        return {force / stiffness, forceRate / (stiffness * rho)};
    }
};

} // namespace

double naturalFrequencyHz(const OneMassModel& model)
{
    return Oscillator(model).omegaN / (2 * PI);
}

SteadyVibration::SteadyVibration(const OneMassModel& model, const ImposedLift& lift) : model_(model), lift_(lift) {}

std::optional<SteadyVibration> SteadyVibration::solve(const OneMassModel& model, const ImposedLift& lift,
                                                      const std::vector<double>& anglesDeg)
{
    const Oscillator osc(model);
    std::vector<double> bounds = {0, 360};
    for (double angle : lift.breakAnglesDeg)
        if (angle > 0 && angle < 360)
            bounds.push_back(angle);
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    std::vector<double> asked;
    for (double theta : anglesDeg)
        asked.push_back(wrapDeg(theta));
    std::sort(asked.begin(), asked.end());

    // The grid, piece by piece between breakpoints: the asked angles and equal steps between them no longer
    // than the piece allows. Each step's forcing cubic and transition are kept.
    SteadyVibration turn(model, lift);
    std::vector<Step> steps;
    auto next = asked.begin();
    for (size_t p = 0; p + 1 < bounds.size(); p++) {
        const double a = bounds[p], b = bounds[p + 1];
        const double maxStep = std::min(MAX_STEP_DEG, (b - a) / MIN_STEPS_PER_PIECE);
        std::vector<double> stops = {a};
        for (; next != asked.end() && *next < b; ++next)
            if (*next > a && *next > stops.back())
                stops.push_back(*next);
        stops.push_back(b);

        // The piece's start is evaluated just above its breakpoint, which belongs to the piece before.
        double previousDeg = a;
        ProgramLift previousLift = lift.at(std::nextafter(a, 360.0));
        Forcing previous = osc.forcing(previousLift);
        for (size_t i = 0; i + 1 < stops.size(); i++) {
            const int n = static_cast<int>(std::ceil((stops[i + 1] - stops[i]) / maxStep));
            for (int j = 1; j <= n; j++) {
                const double theta = j == n ? stops[i + 1] : stops[i] + (stops[i + 1] - stops[i]) * j / n;
                const ProgramLift hereLift = lift.at(theta);
                const Forcing here = osc.forcing(hereLift);
                const double h = osc.naturalRadians(theta - previousDeg);
                GridStep step{previousDeg, previousLift.s, previousLift.ds, 0, 0, {}};
                hermiteCubic(previous, here, h, step.b);
                steps.emplace_back(step.b, h, osc.zeta);
                turn.steps_.push_back(step);
                previousDeg = theta;
                previousLift = hereLift;
                previous = here;
            }
        }
    }

    // From rest the turn ends at p; the periodic start z0 solves (I - Φ(T)) z0 = p, Φ(T) in closed form.
    State z{0, 0};
    for (const Step& step : steps)
        z = step.from(z);
    const Step whole(nullptr, osc.naturalRadians(360), osc.zeta);
    const double a00 = 1 - whole.phi[0][0], a01 = -whole.phi[0][1];
    const double a10 = -whole.phi[1][0], a11 = 1 - whole.phi[1][1];
    const double det = a00 * a11 - a01 * a10;
    if (std::fabs(det) < RESONANCE_DETERMINANT)
        return std::nullopt;
    z = {(z.d * a11 - a01 * z.rate) / det, (a00 * z.rate - a10 * z.d) / det};
    for (size_t i = 0; i < steps.size(); i++) {
        turn.steps_[i].d = z.d;
        turn.steps_[i].rate = z.rate;
        z = steps[i].from(z);
    }
    return turn;
}

OneMassSample SteadyVibration::at(double thetaDeg) const
{
    const Oscillator osc(model_);
    const double theta = wrapDeg(thetaDeg);
    auto after = std::upper_bound(steps_.begin(), steps_.end(), theta,
                                  [](double t, const GridStep& step) { return t < step.startDeg; });
    const GridStep& step = *(after == steps_.begin() ? after : after - 1);
    State z{step.d, step.rate};
    double s = step.s, ds = step.ds;
    if (theta != step.startDeg) {
        z = Step(step.b, osc.naturalRadians(theta - step.startDeg), osc.zeta).from(z);
        const ProgramLift y = lift_.at(theta);
        s = y.s;
        ds = y.ds;
    }
    return {thetaDeg, s - z.d / M_PER_MM, ds * M_PER_MM * osc.omega - osc.omegaN * z.rate, z.d / M_PER_MM,
            osc.kf * z.d + 2 * osc.zeta * osc.stiffness * z.rate};
}

double freeVibrationAmplitude(double offset, double rate, double omegaN, double zeta)
{
    const double omegaD = omegaN * std::sqrt(1 - zeta * zeta);
    return std::hypot(offset, (rate + zeta * omegaN * offset) / omegaD);
}

double dwellResidualAmplitudeMm(const OneMassModel& model, const OneMassSample& atDwellStart, double dwellLiftMm)
{
    const Oscillator osc(model);
    const double rest = (osc.kf * dwellLiftMm * M_PER_MM - osc.constantForce) / osc.stiffness;
    return freeVibrationAmplitude(atDwellStart.position * M_PER_MM - rest, atDwellStart.velocity, osc.omegaN,
                                  osc.zeta) / M_PER_MM;
}

} // namespace camdesign
