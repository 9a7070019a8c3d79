// The elastic follower: the one-mass steady state against an eccentric's closed form, the rigid limit, its
// periodicity and free decay; the residual spectrum against the cycloid's closed form and a Runge-Kutta
// integration of the same equation. Units: kg, N/mm, N, rev/min, mm, m/s; angles in degrees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

#include "camdesign/dynamics/one_mass.h"
#include "camdesign/dynamics/residual_spectrum.h"

using namespace camdesign;

namespace {

const int HARMONIC = 1, CYCLOID = 2, MODIFIED_SINE = 4;

// Rise, dwell, return, and the rest of the turn a dwell at zero lift.
MotionProgram program(int law, double lift, double rise, double dwell, double back)
{
    return {{{RISE_SEGMENT, rise, lift, {law, {}}},
             {DWELL_SEGMENT, dwell, 0, {}},
             {RETURN_SEGMENT, back, lift, {law, {}}}}};
}

ImposedLift liftOf(const MotionProgram& p)
{
    return {[p](double theta) { return programLiftAt(p, theta); }, programBreakAngles(p)};
}

std::vector<double> everyDegree(double step)
{
    std::vector<double> angles;
    for (double theta = 0; theta <= 360; theta += step)
        angles.push_back(theta);
    return angles;
}

// The steady state solved on a grid holding the angles, read at each; empty where there is none.
std::vector<OneMassSample> steady(const OneMassModel& m, const ImposedLift& lift, const std::vector<double>& angles)
{
    std::vector<OneMassSample> samples;
    if (const auto vibration = SteadyVibration::solve(m, lift, angles))
        for (double theta : angles)
            samples.push_back(vibration->at(theta));
    return samples;
}

double omegaOf(const OneMassModel& m) { return 2 * PI * m.speedRpm / 60; }

// The undamped cycloid's residual, |sin πr| / (π r |r² - 1|), and its limit 1/2 at r = 1.
double cycloidResidual(double r)
{
    return r == 1 ? 0.5 : std::fabs(std::sin(PI * r)) / (PI * r * std::fabs(r * r - 1));
}

// The residual by classical fourth-order Runge-Kutta on z'' + 2ζΩ z' + Ω² z = -A(T) over 0..1 (Ω = 2πr), steps
// of Ω h <= 0.004 ending on every joint (global error about Ω (Ωh)⁴ / 120 of z, below 1e-9), then
// sqrt(z² + ((z' + ζΩ z) / Ωd)²). A piece's start takes A from just above its joint.
double rungeKuttaResidual(const NormalizedLaw& law, double zeta, double r)
{
    const double omega = 2 * PI * r, omegaD = omega * std::sqrt(1 - zeta * zeta);
    std::vector<double> bounds = {0};
    bounds.insert(bounds.end(), law.joints.begin(), law.joints.end());
    bounds.push_back(1);
    double z = 0, v = 0;
    for (size_t p = 0; p + 1 < bounds.size(); p++) {
        const double a = bounds[p], b = bounds[p + 1];
        const int n = std::max(200, static_cast<int>(std::ceil((b - a) * omega / 0.004)));
        const double h = (b - a) / n;
        auto accel = [&](double T, double zz, double vv) {
            const double A = law.at(T == a ? std::nextafter(a, 1.0) : T).A;
            return -A - 2 * zeta * omega * vv - omega * omega * zz;
        };
        for (int i = 0; i < n; i++) {
            const double T = a + h * i;
            const double k1z = v, k1v = accel(T, z, v);
            const double k2z = v + h / 2 * k1v, k2v = accel(T + h / 2, z + h / 2 * k1z, v + h / 2 * k1v);
            const double k3z = v + h / 2 * k2v, k3v = accel(T + h / 2, z + h / 2 * k2z, v + h / 2 * k2v);
            const double k4z = v + h * k3v, k4v = accel(i + 1 == n ? b : T + h, z + h * k3z, v + h * k3v);
            z += h / 6 * (k1z + 2 * k2z + 2 * k3z + k4z);
            v += h / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
        }
    }
    return std::hypot(z, (v + zeta * omega * z) / omegaD);
}

} // namespace

// An eccentric, y = L/2 (1 - cos nθ) with n lobes, drives the deflection d = y - x through m d'' + c d' + K d =
// m y'' + k y + F0 + F_load, whose steady state is the constant part over K plus the cos nωt part through
// 1 / (K - m (nω)² + i c nω). The scheme interpolates this forcing by cubics, so the match shows its error: within
// 1e-9 of the lift, also at angles between the grid's nodes, reached by a partial step. The last train is so stiff
// (ωn = 712 ω) that a 0.1° step spans 1.24 natural radians, past the steps' series: eight lobes weigh the
// forcing's cubic terms there n³ = 512 times as much as one does.
TEST(OneMass, EccentricSteadyStateIsTheClosedForm)
{
    const double L = 10;
    // mass, k_f, k, ζ, F0, F_load, rpm; lobes
    const struct { OneMassModel m; int n; } cases[] = {
        {{0.8, 50, 5, 0.05, 30, 10, 900}, 1}, {{0.2, 2, 0, 0, 5, 0, 2400}, 1}, {{2, 1e4, 20, 0.5, 100, -20, 300}, 1},
        {{0.05, 0.01, 0.01, 0.9, 1, 1, 6000}, 1}, {{0.5, 1e6, 10, 0.3, 40, 0, 600}, 1},
        {{0.5, 1e6, 0, 0.3, 0, 0, 600}, 8}};
    for (const auto& [m, n] : cases) {
        const ImposedLift eccentric{[L, n = n](double theta) {
                                        const double t = n * theta * PI / 180, a = L / 2;
                                        return ProgramLift{a * (1 - std::cos(t)), a * n * std::sin(t),
                                                           a * n * n * std::cos(t), -a * n * n * n * std::sin(t)};
                                    },
                                    {}};
        const double w = n * omegaOf(m), K = (m.trainStiffness + m.springRate) * 1e3, k = m.springRate * 1e3;
        const double c = 2 * m.dampingRatio * std::sqrt(K * m.massKg);
        const std::complex<double> H = L / 2 * 1e-3 * (m.massKg * w * w - k) /
                                       std::complex<double>(K - m.massKg * w * w, c * w);
        const double constant = (k * L / 2 * 1e-3 + m.preload + m.load) / K;
        const std::optional<SteadyVibration> vibration = SteadyVibration::solve(m, eccentric, {});
        ASSERT_TRUE(vibration) << m.trainStiffness;
        const double largestForce = m.trainStiffness * 1e3 * std::abs(H) + std::abs(c * w * H) + K * constant;
        for (double theta : everyDegree(7.5)) {
            const OneMassSample s = vibration->at(theta + 0.0123);
            const double t = n * s.thetaDeg * PI / 180;
            const std::complex<double> e = std::polar(1.0, t);
            const double d = constant + std::real(H * e), rate = std::real(std::complex<double>(0, w) * H * e);
            EXPECT_NEAR(s.deflection, d * 1e3, 1e-9 * L) << m.trainStiffness << " at " << s.thetaDeg;
            EXPECT_NEAR(s.position, L / 2 * (1 - std::cos(t)) - d * 1e3, 1e-9 * L);
            EXPECT_NEAR(s.velocity, L / 2 * 1e-3 * w * std::sin(t) - rate, 1e-9 * L * 1e-3 * w);
            EXPECT_NEAR(s.contactForce, m.trainStiffness * 1e3 * d + c * rate, 1e-9 * largestForce)
                << m.trainStiffness << " n " << n << " at " << s.thetaDeg;
        }
    }
}

// Each program's state at 360° is its state at 0° (x within 1e-9 of the lift, x' per radian of cam angle too),
// also for the harmonic law, whose acceleration jumps at every segment's ends.
TEST(OneMass, SteadyStateRepeatsAfterOneTurn)
{
    const struct { int law; OneMassModel m; } cases[] = {
        {HARMONIC, {0.5, 20, 2, 0.05, 20, 0, 1200}}, {CYCLOID, {1.2, 300, 10, 0.01, 50, 5, 3000}},
        {MODIFIED_SINE, {0.1, 5, 0, 0, 10, 0, 700}}, {CYCLOID, {3, 1e5, 50, 0.3, 0, 80, 200}}};
    for (const auto& c : cases) {
        const double lift = 25;
        const auto s = steady(c.m, liftOf(program(c.law, lift, 80, 40, 100)), {360, 0});
        ASSERT_EQ(s.size(), 2u) << c.law;
        EXPECT_NEAR(s[0].position, s[1].position, 1e-9 * lift) << c.law;
        EXPECT_NEAR(s[0].velocity, s[1].velocity, 1e-9 * lift * 1e-3 * omegaOf(c.m)) << c.law;
    }
    // An undamped train at exactly 20 times the turn's frequency has no steady state.
    OneMassModel resonant{1, 0, 0, 0, 0, 0, 600};
    resonant.trainStiffness = std::pow(20 * omegaOf(resonant), 2) * resonant.massKg * 1e-3;
    EXPECT_FALSE(SteadyVibration::solve(resonant, liftOf(program(CYCLOID, 10, 90, 0, 90)), {}));
}

// With k_f a million times k the train is rigid: F_c = m y'' ω² + k y + F0 + F_load within 1e-5 of the largest
// force, where the train is not ringing. A jump of the acceleration (harmonic) or of the jerk (every law's ends)
// rings it by about the jump's share of the force (over ωn/ω for a jerk jump: 1e-3 here), decaying as
// exp(-ζ ωn t); samples closer after a segment bound or joint than a decay of 1e-6 are left out. Elsewhere the
// train lags by about (the law's wave frequency / ωn)² of the force, below 3e-6 at these speeds.
TEST(OneMass, StiffTrainGivesTheRigidForce)
{
    const struct { int law; OneMassModel m; } cases[] = {{HARMONIC, {0.5, 1e7, 10, 0.05, 40, 0, 600}},
                                                         {CYCLOID, {0.5, 1e7, 10, 0.1, 40, 0, 600}},
                                                         {MODIFIED_SINE, {0.2, 5e6, 5, 0.1, 10, 15, 300}}};
    for (const auto& c : cases) {
        const MotionProgram p = program(c.law, 20, 90, 60, 120);
        const double w = omegaOf(c.m), omegaN = 2 * PI * naturalFrequencyHz(c.m);
        const double ringingDeg = std::log(1e6) / (c.m.dampingRatio * omegaN) * w * 180 / PI;
        std::vector<double> bounds = programBreakAngles(p);
        bounds.push_back(0);
        std::vector<double> angles;
        for (double theta : everyDegree(0.25))
            if (std::none_of(bounds.begin(), bounds.end(),
                             [&](double b) { return theta >= b && theta < b + ringingDeg; }))
                angles.push_back(theta);
        const auto samples = steady(c.m, liftOf(p), angles);
        ASSERT_EQ(samples.size(), angles.size()) << c.law;
        std::vector<double> rigid;
        for (double theta : angles) {
            const ProgramLift y = programLiftAt(p, theta);
            rigid.push_back(c.m.massKg * y.dds * 1e-3 * w * w + c.m.springRate * y.s + c.m.preload + c.m.load);
        }
        const double largest = std::fabs(*std::max_element(rigid.begin(), rigid.end(), [](double a, double b) {
            return std::fabs(a) < std::fabs(b);
        }));
        EXPECT_GT(angles.size(), 720u) << "most of the turn is checked, law " << c.law;
        for (size_t i = 0; i < angles.size(); i++)
            EXPECT_NEAR(samples[i].contactForce, rigid[i], 1e-5 * largest) << c.law << " at " << angles[i];
    }
}

// A rise into a long dwell: in the dwell the mass vibrates freely, so its amplitude about the dwell's static
// position falls as exp(-ζ ωn t) from the dwell's start.
TEST(OneMass, ResidualVibrationDecaysInTheDwell)
{
    const struct { int law; double zeta, fn; } cases[] = {
        {HARMONIC, 0.05, 40}, {CYCLOID, 0.02, 75}, {MODIFIED_SINE, 0.1, 23}};
    for (const auto& c : cases) {
        OneMassModel m{0.4, 0, 3, c.zeta, 20, 0, 500};
        m.trainStiffness = std::pow(2 * PI * c.fn, 2) * m.massKg * 1e-3 - m.springRate;
        const double lift = 15, rise = 30, dwell = 300;
        const std::vector<double> angles = {rise, 80, 150, 222.2, 329};
        const auto samples = steady(m, liftOf(program(c.law, lift, rise, dwell, 30)), angles);
        ASSERT_EQ(samples.size(), angles.size()) << c.law;
        const double start = dwellResidualAmplitudeMm(m, samples.front(), lift);
        ASSERT_GT(start, 1e-3 * lift) << c.law;
        for (const OneMassSample& s : samples) {
            const double t = (s.thetaDeg - rise) * PI / 180 / omegaOf(m);
            const double expected = start * std::exp(-c.zeta * 2 * PI * c.fn * t);
            EXPECT_NEAR(dwellResidualAmplitudeMm(m, s, lift), expected, 1e-9 * lift) << c.law << " at " << s.thetaDeg;
        }
    }
}

// Every law, undamped and damped, against the Runge-Kutta integration above, to 1e-7.
TEST(ResidualSpectrum, EveryLawMatchesARungeKuttaIntegration)
{
    const TwoPoints twoPoints{0.3, 0.25, 0.7, 0.75};
    const double ratios[] = {0.5, 1.37, 2.9, 8.1, 19.6};
    for (int law = 0; law < LAW_COUNT; law++)
        for (double zeta : {0.0, 0.05, 0.4}) {
            const NormalizedLaw normalized = normalizedLaw({law, twoPoints});
            const ResidualSpectrum spectrum(normalized, zeta, 20);
            for (double r : ratios)
                EXPECT_NEAR(spectrum.amplitude(r), rungeKuttaResidual(normalized, zeta, r), 1e-7)
                    << "law " << law << " zeta " << zeta << " r " << r;
        }
}

// The quoted figures: the largest residual beyond r = 1, 2, 3, 5, against a scan of the closed form at 1e-5
// steps (its peaks are flat: the scan is within 1e-10 of them).
TEST(ResidualSpectrum, QuotedResidualsAreTheClosedFormsPeaks)
{
    const std::vector<double> ratios = spectrumRatios({});
    const ResidualSpectrum cycloid(normalizedLaw({CYCLOID, {}}), 0, 20);
    const std::vector<ResidualPeak> peaks = quotedResiduals(cycloid, ratios, cycloid.amplitudes(ratios));
    ASSERT_EQ(peaks.size(), 4u);
    const double beyond[] = {1, 2, 3, 5};
    for (size_t i = 0; i < peaks.size(); i++) {
        double best = 0;
        for (double r = beyond[i]; r <= 20; r += 1e-5)
            best = std::max(best, cycloidResidual(r));
        EXPECT_EQ(peaks[i].beyond, beyond[i]);
        EXPECT_NEAR(peaks[i].amplitude, best, 1e-9) << "beyond " << beyond[i];
        EXPECT_NEAR(cycloidResidual(peaks[i].ratio), peaks[i].amplitude, 1e-9) << "beyond " << beyond[i];
    }
    EXPECT_EQ(peaks[0].ratio, 1) << "beyond 1 the cycloid's largest residual is 1/2, at r = 1";
}
