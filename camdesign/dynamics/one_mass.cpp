// The one-mass follower's periodic steady state by exact discretization: the train's deflection obeys a damped
// oscillator driven by the rigid follower's force, integrated exactly over each step against a cubic forcing.
#include "camdesign/dynamics/one_mass.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double M_PER_MM = 1e-3;
constexpr double N_PER_M_PER_N_PER_MM = 1e3;
// The forcing is a cubic Hermite interpolant between nodes, whose error is step⁴/384 times its fourth
// derivative: 0.1° steps and at least 256 a piece keep it below 1e-9 of the forcing for every law.
constexpr double MAX_STEP_DEG = 0.1;
constexpr int MIN_STEPS_PER_PIECE = 256;
// Steps up to one natural radian take their integrals from the Taylor series (the closed forms cancel there);
// 25 terms leave less than 1/25! of the first.
constexpr double SERIES_LIMIT = 1;
constexpr int SERIES_TERMS = 25;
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
        // G = Σ g_n s^n / n! with g_0 = 0, g_1 = 1 and g_(n+2) = -2ζ g_(n+1) - g_n (the oscillator's equation).
        double t[SERIES_TERMS + 5];
        t[0] = 1;
        for (int m = 1; m < SERIES_TERMS + 5; m++)
            t[m] = t[m - 1] * h / m;
        double gPrev = 0, g = 1;   // g_0, g_1
        out.dG = 1;                // g_1 t_0
        out.J[0] = 0;
        for (int k = 1; k < 5; k++)
            out.J[k] = 0;
        for (int n = 1; n < SERIES_TERMS; n++) {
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

// The state (d, d') at a step's end is phi · (d, d') at its start plus (forcedD, forcedRate).
struct Step {
    double phi[2][2];
    double forcedD, forcedRate;
};

struct Transition {
    double phi[2][2];
};

Transition transition(const StepIntegrals& in, double zeta)
{
    return {{{in.dG + 2 * zeta * in.J[0], in.J[0]}, {-in.J[0], in.dG}}};
}

// The forcing and its rate at a node, in m and m per natural radian.
struct Forcing {
    double f, rate;
};

struct Node {
    double thetaDeg;
    ProgramLift lift;
    Forcing forcing;
};

// One step from a to b: the cubic through the forcing and its rate at both ends, f = Σ b_k s^k / k!, integrated
// exactly against the oscillator.
Step stepBetween(const Forcing& a, const Forcing& b, double h, double zeta)
{
    const double r0 = b.f - a.f - a.rate * h;
    const double r1 = b.rate - a.rate;
    const double b3 = (6 * r1 * h - 12 * r0) / (h * h * h);
    const double b2 = (r1 - b3 * h * h / 2) / h;
    const double coefficient[4] = {a.f, a.rate, b2, b3};
    const StepIntegrals in = stepIntegrals(zeta, h);
    Step step{};
    const Transition phi = transition(in, zeta);
    std::copy(&phi.phi[0][0], &phi.phi[0][0] + 4, &step.phi[0][0]);
    for (int k = 0; k < 4; k++) {
        step.forcedD += coefficient[k] * in.J[k + 1];
        step.forcedRate += coefficient[k] * in.J[k];
    }
    return step;
}

struct State {
    double d, rate;
};

State advance(const Step& step, const State& z)
{
    return {step.phi[0][0] * z.d + step.phi[0][1] * z.rate + step.forcedD,
            step.phi[1][0] * z.d + step.phi[1][1] * z.rate + step.forcedRate};
}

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

std::optional<std::vector<OneMassSample>> periodicResponse(const OneMassModel& model, const ImposedLift& lift,
                                                           const std::vector<double>& sampleAnglesDeg)
{
    const Oscillator osc(model);

    std::vector<double> bounds = {0, 360};
    for (double angle : lift.breakAnglesDeg)
        if (angle > 0 && angle < 360)
            bounds.push_back(angle);
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());

    std::vector<double> wrapped;
    for (double theta : sampleAnglesDeg)
        wrapped.push_back(theta >= 0 && theta <= 360 ? theta : theta - 360 * std::floor(theta / 360));
    std::vector<size_t> order(wrapped.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return wrapped[a] < wrapped[b]; });

    // Walk the pieces between breakpoints once: every step's transition and forced part, and after how many
    // steps each sample is reached with the lift there.
    std::vector<Step> steps;
    std::vector<size_t> reachedAfter(sampleAnglesDeg.size());
    std::vector<ProgramLift> sampleLift(sampleAnglesDeg.size());
    size_t next = 0;   // in `order`
    auto record = [&](const Node& node) {
        while (next < order.size() && wrapped[order[next]] <= node.thetaDeg) {
            reachedAfter[order[next]] = steps.size();
            sampleLift[order[next]] = node.lift;
            next++;
        }
    };
    for (size_t p = 0; p + 1 < bounds.size(); p++) {
        const double a = bounds[p], b = bounds[p + 1];
        const double maxStep = std::min(MAX_STEP_DEG, (b - a) / MIN_STEPS_PER_PIECE);
        std::vector<double> angles = {a};
        for (size_t i = next; i < order.size() && wrapped[order[i]] < b; i++)
            if (wrapped[order[i]] > a)
                angles.push_back(wrapped[order[i]]);
        angles.push_back(b);
        std::vector<double> nodes;
        for (size_t i = 0; i + 1 < angles.size(); i++) {
            const int n = static_cast<int>(std::ceil((angles[i + 1] - angles[i]) / maxStep));
            for (int j = 0; j < n; j++)
                nodes.push_back(angles[i] + (angles[i + 1] - angles[i]) * j / n);
        }
        nodes.push_back(b);

        // The piece's start is evaluated just above its breakpoint, which belongs to the piece before.
        Node previous{a, lift.at(std::nextafter(a, 360.0)), {}};
        previous.forcing = osc.forcing(previous.lift);
        if (a == 0) {
            Node start = previous;
            start.lift = lift.at(0);
            record(start);
        }
        for (size_t i = 1; i < nodes.size(); i++) {
            Node node{nodes[i], lift.at(nodes[i]), {}};
            node.forcing = osc.forcing(node.lift);
            const double h = osc.rho * (node.thetaDeg - previous.thetaDeg) * (PI / 180);
            steps.push_back(stepBetween(previous.forcing, node.forcing, h, osc.zeta));
            record(node);
            previous = node;
        }
    }

    // From rest the turn ends at p; the periodic start z0 solves (I - Φ(T)) z0 = p, Φ(T) in closed form.
    State z{0, 0};
    for (const Step& step : steps)
        z = advance(step, z);
    const Transition turn = transition(stepIntegrals(osc.zeta, 2 * PI * osc.rho), osc.zeta);
    const double a00 = 1 - turn.phi[0][0], a01 = -turn.phi[0][1];
    const double a10 = -turn.phi[1][0], a11 = 1 - turn.phi[1][1];
    const double det = a00 * a11 - a01 * a10;
    if (std::fabs(det) < RESONANCE_DETERMINANT)
        return std::nullopt;
    z = {(z.d * a11 - a01 * z.rate) / det, (a00 * z.rate - a10 * z.d) / det};

    std::vector<State> states = {z};
    states.reserve(steps.size() + 1);
    for (const Step& step : steps)
        states.push_back(z = advance(step, z));

    std::vector<OneMassSample> samples;
    samples.reserve(sampleAnglesDeg.size());
    for (size_t i = 0; i < sampleAnglesDeg.size(); i++) {
        const State& at = states[reachedAfter[i]];
        const ProgramLift& y = sampleLift[i];
        samples.push_back({sampleAnglesDeg[i], y.s - at.d / M_PER_MM, y.ds * M_PER_MM * osc.omega - osc.omegaN * at.rate,
                           at.d / M_PER_MM, osc.kf * at.d + 2 * osc.zeta * osc.stiffness * at.rate});
    }
    return samples;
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
