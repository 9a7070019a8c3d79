// The cam at speed: kinematics against the laws' closed forms, the jump speed against its closed form and at
// 0.999 / 1.001 of itself, torque against the normal force's moment arm, Hertz stress against a hand computation.
// The command: its report, table and turn plot against the library, its refusals. Units: rev/min, kg, N, N/mm,
// mm, m/s, m/s², N·m, MPa; angles in degrees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "camdesign/dynamics/cam_dynamics.h"
#include "run_command.h"

using namespace camdesign;

namespace {

const int CYCLOID = 2, HARMONIC = 1, MODIFIED_SINE = 4, POLY_345 = 8;

// Rise, dwell, return (and the rest as a dwell at zero lift), one law throughout.
CamDesign camFor(int law, double lift, double rise, double dwell, double back, FollowerKind follower = KNIFE_FOLLOWER,
                 double rollerRadius = 0, double offset = 0)
{
    CamDesign cam;
    cam.program.segments = {{RISE_SEGMENT, rise, lift, law, {}},
                            {DWELL_SEGMENT, dwell, 0, 0, {}},
                            {RETURN_SEGMENT, back, lift, law, {}}};
    cam.follower = follower;
    cam.rollerRadius = rollerRadius;
    cam.offset = offset;
    return cam;
}

CamRunning runningAt(double rpm, double mass, double spring, double preload, double load, double width = 0)
{
    CamRunning running;
    running.speedRpm = rpm;
    running.massKg = mass;
    running.springRate = spring;
    running.preload = preload;
    running.load = load;
    running.camWidth = width;
    return running;
}

// The same program on an oscillating roller arm (the lift read as degrees of swing; r0 50, roller 10, arm 80, the
// pivot 110 from the centre on the side `side`), its inertia in kg·m² taking the mass's place.
void onAnArm(CamDesign& cam, CamRunning& running, double side = 1)
{
    cam.follower = OSCILLATING_ROLLER_FOLLOWER;
    cam.rollerRadius = 10, cam.armLength = 80, cam.pivotDistance = 110 * side;
    std::swap(running.armInertia, running.massKg);
}

// The running figures over the turn sampled at perDegree points a degree, as the analysis samples it.
CamDynamics dynamicsOf(const CamDesign& cam, const CamRunning& running, int perDegree)
{
    return camDynamics(TurnPoints(cam, scanAngles(cam, perDegree)), running);
}

// Whether the follower leaves the cam at `rpm`; the jump's warnings stand exactly where its stretches do, the first
// quoting the speed and the stretches' bounds, the second the preload that would hold the follower.
bool jumps(const CamDesign& cam, CamRunning running, double rpm)
{
    running.speedRpm = rpm;
    const CamDynamics dynamics = dynamicsOf(cam, running, 10);
    const std::vector<AngleStretch>& stretches = dynamics.forces->jumpStretches;
    const auto warning = [&](NoticeCode code) {
        const auto found = std::find_if(dynamics.warnings.begin(), dynamics.warnings.end(),
                                        [&](const Notice& n) { return n.code == code; });
        return found == dynamics.warnings.end() ? nullptr : &*found;
    };
    const Notice* jump = warning(NoticeCode::FOLLOWER_JUMPS);
    EXPECT_EQ(jump != nullptr, !stretches.empty()) << rpm;
    EXPECT_EQ(warning(NoticeCode::PRELOAD_NEEDED) != nullptr || warning(NoticeCode::ARM_PRELOAD_NEEDED) != nullptr,
              !stretches.empty()) << rpm;
    if (jump) {
        std::vector<double> bounds;
        for (const AngleStretch& stretch : stretches)
            bounds.insert(bounds.end(), {stretch.fromDeg, stretch.toDeg});
        EXPECT_EQ(jump->values[0], rpm);
        EXPECT_EQ(std::vector<double>(jump->values.begin() + 3, jump->values.end()), bounds);
    }
    return !stretches.empty();
}

} // namespace

// The cycloid's Vm = 2, Am = 2π, Jm = 4π² (the laws' closed forms) scaled to real units: v = h V ω / β,
// a = h A ω² / β², j = h J ω³ / β³ (h in m, β in rad). The shorter of rise and return sets each figure.
TEST(CamDynamics, CycloidKinematicsMatchTheLawsClosedForms)
{
    const struct { double lift, rise, back, rpm; FollowerKind follower; } cases[] = {
        {20, 90, 90, 600, KNIFE_FOLLOWER}, {12, 120, 60, 1500, ROLLER_FOLLOWER}, {8, 40, 100, 250, FLAT_FOLLOWER}};
    for (const auto& c : cases) {
        const CamDesign cam = camFor(CYCLOID, c.lift, c.rise, 60, c.back, c.follower, c.follower == ROLLER_FOLLOWER ? 10 : 0);
        const CamDynamics d = dynamicsOf(cam, runningAt(c.rpm, 0, 0, 0, 0), 10);
        const double h = c.lift * 1e-3, beta = std::min(c.rise, c.back) * PI / 180, w = 2 * PI * c.rpm / 60;
        EXPECT_NEAR(d.maxVelocity, 2 * h * w / beta, 1e-9 * d.maxVelocity) << c.lift;
        EXPECT_NEAR(d.maxAcceleration, 2 * PI * h * w * w / (beta * beta), 1e-9 * d.maxAcceleration) << c.lift;
        EXPECT_NEAR(d.minAcceleration, -2 * PI * h * w * w / (beta * beta), 1e-9 * d.maxAcceleration) << c.lift;
        EXPECT_NEAR(d.maxJerk, 4 * PI * PI * h * w * w * w / std::pow(beta, 3), 1e-9 * d.maxJerk) << c.lift;
        EXPECT_FALSE(d.jerkInfinite);
        EXPECT_FALSE(d.forces.has_value()) << "no mass, no forces";
    }
    EXPECT_TRUE(dynamicsOf(camFor(HARMONIC, 10, 90, 0, 90), runningAt(100, 0, 0, 0, 0), 10).jerkInfinite);
}

// Without a spring F = m a + F0 + F_load, lowest where the cycloid decelerates most, a = -2π h ω² / β²:
// n = (60 / 2π) sqrt((F0 + F_load) β² / (2π m h)). The preload needed at a speed is m 2π h ω² / β² - F_load.
TEST(CamDynamics, JumpSpeedOfACycloidWithoutSpringIsTheClosedForm)
{
    const struct { double lift, beta, mass, preload, load; FollowerKind follower; } cases[] = {
        {20, 90, 0.5, 40, 0, KNIFE_FOLLOWER}, {10, 60, 0.2, 15, 4.9, ROLLER_FOLLOWER},
        {30, 150, 1.5, 0, 60, FLAT_FOLLOWER}, {5, 45, 0.05, 80, -30, KNIFE_FOLLOWER}};
    for (const auto& c : cases) {
        const CamDesign cam = camFor(CYCLOID, c.lift, c.beta, 30, c.beta, c.follower, c.follower == ROLLER_FOLLOWER ? 8 : 0);
        const double h = c.lift * 1e-3, beta = c.beta * PI / 180, held = c.preload + c.load;
        const double expected = 60 / (2 * PI) * std::sqrt(held * beta * beta / (2 * PI * c.mass * h));
        const CamRunning running = runningAt(1.3 * expected, c.mass, 0, c.preload, c.load);
        const CamDynamics::Forces f = *dynamicsOf(cam, running, 10).forces;
        EXPECT_NEAR(f.jumpSpeedRpm, expected, 1e-9 * expected) << c.lift;
        const double w = 2 * PI * running.speedRpm / 60;
        EXPECT_NEAR(f.requiredPreload, c.mass * 2 * PI * h * w * w / (beta * beta) - c.load, 1e-9 * c.mass * w * w)
            << c.lift;
        EXPECT_FALSE(f.jumpStretches.empty()) << c.lift;
    }
    // Nothing holds the follower on at the base circle (F0 + F_load <= 0): no speed is safe, also where the spring
    // holds it wherever it decelerates (there s >= h/2, so k s + F0 + F_load = 2 * 5 - 5 > 0).
    for (const CamRunning& unheld : {runningAt(100, 1, 0, 5, -5), runningAt(100, 1, 2, 0, -5)})
        EXPECT_EQ(dynamicsOf(camFor(CYCLOID, 10, 90, 0, 90), unheld, 10).forces->jumpSpeedRpm, 0);
}

// With a spring the tightest place moves off the deceleration's peak and has no simple closed form: the reported
// speed is checked by its definition, holding at 0.999 of it and jumping at 1.001, and so is the required preload.
TEST(CamDynamics, WithASpringJumpBeginsAtTheReportedSpeedAndPreload)
{
    // The arm's rows: kg·m², N·m/rad, N·m; the jump is its torque, and so its contact force, falling below 0.
    const struct { int law; double lift, rise, back, mass, spring, preload, load; bool arm; } cases[] = {
        {CYCLOID, 20, 90, 80, 0.5, 2, 30, 0, false}, {MODIFIED_SINE, 15, 70, 110, 0.3, 5, 10, 2, false},
        {HARMONIC, 10, 100, 100, 0.8, 1, 50, 0, false}, {POLY_345, 25, 60, 120, 0.4, 8, 0, 20, false},
        {CYCLOID, 20, 90, 80, 0.02, 5, 3, 0, true}, {MODIFIED_SINE, 15, 70, 110, 0.005, 0, 1, 0.5, true}};
    for (const auto& c : cases) {
        CamDesign cam = camFor(c.law, c.lift, c.rise, 40, c.back);
        CamRunning running = runningAt(1000, c.mass, c.spring, c.preload, c.load);
        if (c.arm)
            onAnArm(cam, running);
        const CamDynamics::Forces f = *dynamicsOf(cam, running, 10).forces;
        ASSERT_GT(f.jumpSpeedRpm, 0) << "law " << c.law;
        EXPECT_FALSE(jumps(cam, running, 0.999 * f.jumpSpeedRpm)) << "law " << c.law;
        EXPECT_TRUE(jumps(cam, running, 1.001 * f.jumpSpeedRpm)) << "law " << c.law;
        CamRunning preloaded = running;
        preloaded.speedRpm = 1.2 * f.jumpSpeedRpm;
        const double needed = dynamicsOf(cam, preloaded, 10).forces->requiredPreload;
        preloaded.preload = needed + 1e-6;
        EXPECT_FALSE(jumps(cam, preloaded, preloaded.speedRpm)) << "law " << c.law;
        preloaded.preload = needed - 1e-3;
        EXPECT_TRUE(jumps(cam, preloaded, preloaded.speedRpm)) << "law " << c.law;
    }
}

// The camshaft's torque is the normal force times its moment arm about the cam centre. The arm is measured on the
// drawn cam: the normal is perpendicular to the pitch curve's tangent taken by central differences (a flat face:
// the contour's contact point, normal along the line of motion), and its line passes through the pitch point.
TEST(CamDynamics, TorqueIsTheNormalForceTimesItsMomentArm)
{
    const struct { FollowerKind follower; double rf, offset; TurnSense turn; } cases[] = {
        {KNIFE_FOLLOWER, 0, 12, CLOCKWISE}, {ROLLER_FOLLOWER, 15, -10, COUNTER_CLOCKWISE}, {FLAT_FOLLOWER, 0, 5, CLOCKWISE}};
    const double d = 1e-4;
    for (const auto& c : cases) {
        CamDesign cam = camFor(MODIFIED_SINE, 25, 100, 30, 120, c.follower, c.rf, c.offset);
        cam.turn = c.turn;
        const CamRunning running = runningAt(900, 0.6, 3, 40, 5);
        for (double theta = 7.3; theta < 360; theta += 11) {
            const CamPoint p = camPointAt(cam, theta), a = camPointAt(cam, theta - d), b = camPointAt(cam, theta + d);
            const FollowerAtSpeed f = followerAtSpeed(running, cam, p);
            double nx = b.pitchY - a.pitchY, ny = a.pitchX - b.pitchX;   // the tangent turned a quarter
            if (c.follower == FLAT_FOLLOWER)
                nx = b.contourY - a.contourY, ny = a.contourX - b.contourX;
            const double arm = std::fabs(p.pitchX * ny - p.pitchY * nx) / std::hypot(nx, ny);
            EXPECT_NEAR(std::fabs(f.torque), std::fabs(f.contactForce) * arm * 1e-3, 1e-9 * std::fabs(f.contactForce))
                << c.follower << " at " << theta;
        }
    }
}

// The oscillating arm at one angle, by hand on the drawn cam: T = I ψ'' ω² + k_t ψ + T0 + T_load (ψ, ψ'' the lift
// and its second derivative in radians); the normal n perpendicular to the pitch curve's central-difference
// tangent at the pitch point P; the pivot where the cam at rest sees it, (D cos θ, D sin θ); F_n = T divided by
// |(P - pivot) × n| (mm to m). The camshaft torque is then checked by virtual work, T dψ/dθ, with the pivot on
// either side of the centre. At θ = 50°, pivot at +110 mm, these steps worked in
// Python give ψ = 12.19980°, ψ'' = -17.41894°/rad², T = -11.72530 N·m, |(P - pivot) × n| = 73.47117 mm, F_n = -159.5905 N.
TEST(CamDynamics, ArmsContactForceMatchesAHandComputation)
{
    const double d = 1e-4, theta = 50, w = 2 * PI * 400 / 60, rad = PI / 180;
    for (const double side : {1.0, -1.0}) {
        CamDesign cam = camFor(CYCLOID, 20, 90, 40, 100);
        CamRunning running = runningAt(400, 0.03, 6, 2.5, 0.5);
        onAnArm(cam, running, side);
        const CamPoint p = camPointAt(cam, theta), a = camPointAt(cam, theta - d), b = camPointAt(cam, theta + d);
        const FollowerAtSpeed f = followerAtSpeed(running, cam, p);
        const double T = 0.03 * p.dds * rad * w * w + 6 * p.s * rad + 2.5 + 0.5;
        const double nx = b.pitchY - a.pitchY, ny = a.pitchX - b.pitchX, D = cam.pivotDistance;
        const double px = p.pitchX - D * std::cos(theta * rad), py = p.pitchY - D * std::sin(theta * rad);
        const double armAboutPivot = std::fabs(px * ny - py * nx) / std::hypot(nx, ny) * 1e-3;
        EXPECT_NEAR(f.contactForce, T / armAboutPivot, 1e-7 * std::fabs(f.contactForce)) << side;
        EXPECT_NEAR(f.torque, T * p.ds * rad, 1e-9 * std::fabs(T)) << side;
    }
}

// At the reported angle, by hand: F = m s'' ω² + k s + F0 (s'' by central differences of s), F_n = F / cos φ
// with φ from the contour's finite-difference tangent, ρ the circle through three neighbouring contour points,
// 1/R' = 1/ρ + 1/RF, E* = 113.19 GPa (206 GPa, ν = 0.3: 206 / (2 · 0.91)), p = sqrt(F_n E* / (π w R')).
TEST(CamDynamics, HertzStressAtItsReportedAngleMatchesAHandComputation)
{
    // A flat face needs the larger base circle: with r0 = 40 its contour would have cusps (r0 + s + s'' < 0). A
    // grooved cam without clearance: its inner wall is the plain contour, carrying the roller where F = m a > 0.
    // F = m a is positive over the rise's first half and the return's second half, negative over the other halves
    // and 0 in the dwells: it changes sign at the starts and ends of the positive halves. A return to 360° meets
    // the rise's start at the seam, listed once at 0°. The first and the last cams are half a millimetre
    // wide: any width bears its stress.
    const struct { FollowerKind follower; double rf, r0, width, back; std::vector<double> crossovers; } cases[] = {
        {ROLLER_FOLLOWER, 12, 40, 0.5, 100, {}}, {FLAT_FOLLOWER, 0, 90, 15, 100, {}},
        {ROLLER_FOLLOWER, 12, 40, 10, 100, {0, 40, 170, 220}}, {ROLLER_FOLLOWER, 12, 40, 0.5, 240, {0, 40, 240}}};
    for (const auto& c : cases) {
        const bool grooved = !c.crossovers.empty();
        CamDesign cam = camFor(CYCLOID, 18, 80, 40, c.back, c.follower, c.rf);
        cam.baseRadius = c.r0;
        if (grooved)
            cam.groove = CamGroove{};
        const double spring = grooved ? 0 : 4, preload = grooved ? 0 : 60;
        const CamRunning running = runningAt(700, 0.4, spring, preload, 0, c.width);
        const CamDynamics::Forces forces = *dynamicsOf(cam, running, 10).forces;
        const std::optional<AngleExtreme> found = grooved ? forces.groove->innerWallStress : forces.maxContactStress;
        if (grooved) {
            ASSERT_EQ(forces.groove->wallCrossovers.size(), c.crossovers.size());
            for (size_t k = 0; k < c.crossovers.size(); k++)
                EXPECT_NEAR(forces.groove->wallCrossovers[k], c.crossovers[k], 1e-6);
        }
        ASSERT_TRUE(found.has_value()) << c.follower;
        const AngleExtreme stress = *found;
        const double t = stress.atDeg, d = 0.02, w = 2 * PI * 700 / 60, dRad = d * PI / 180;
        const CamPoint a = camPointAt(cam, t - d), p = camPointAt(cam, t), b = camPointAt(cam, t + d);
        const double dds = (b.s - 2 * p.s + a.s) / (dRad * dRad);
        const double force = 0.4 * dds * 1e-3 * w * w + spring * p.s + preload;
        // The pitch curve's normal against the line of motion, turned back by theta into the follower's frame.
        const double tx = b.pitchX - a.pitchX, ty = b.pitchY - a.pitchY, r = t * PI / 180;
        const double phi = c.follower == FLAT_FOLLOWER ? 0 : std::atan2(ty * std::cos(r) - tx * std::sin(r),
                                                                        -tx * std::cos(r) - ty * std::sin(r));
        const double ax = a.contourX, ay = a.contourY, bx = b.contourX, by = b.contourY;
        const double side1 = std::hypot(p.contourX - ax, p.contourY - ay), side2 = std::hypot(bx - p.contourX, by - p.contourY);
        const double side3 = std::hypot(bx - ax, by - ay);
        const double area2 = std::fabs((p.contourX - ax) * (by - ay) - (p.contourY - ay) * (bx - ax));
        const double rho = side1 * side2 * side3 / (2 * area2);
        const double inverseR = 1 / rho + (c.rf > 0 ? 1 / c.rf : 0);
        const double hand = std::sqrt(force / std::cos(phi) * 113.19e3 * inverseR / (PI * c.width));
        // 113.19 GPa is E* rounded to 3e-5 of itself, which moves p by half as much.
        EXPECT_NEAR(stress.value, hand, 2e-5 * hand) << c.follower << " at " << t;
    }
}

// One roller cam at two speeds through the command: the report's figures are the library's, it holds below the
// reported jump speed and jumps above it, the table's columns read back as the follower's state, the plot is
// SVG that xmllint and rsvg-convert read, the profile shows the follower, and the report's design gives the same
// cam back.
TEST(CamDynamicsCommand, ReportTableAndPlotAtTwoSpeeds)
{
    const std::string cam = "cam --segment rise,100,25,cycloid --segment dwell,50 --segment return,120,25,modified-sine "
                            "--base-radius 45 --follower roller --roller-radius 12 --offset 6 --mass 0.6 "
                            "--spring-rate 2.5 --preload 35 --load 4 --cam-width 8 --per-degree 2";
    CamDesign design = camFor(CYCLOID, 25, 100, 50, 120, ROLLER_FOLLOWER, 12, 6);
    MotionSegment back = design.program.segments[2];
    back.law.id = MODIFIED_SINE;
    design.program.segments.set(2, back);
    design.baseRadius = 45;
    const std::string table = scratch("dyn.csv"), plot = scratch("dyn.svg"), saved = scratch("dyn.json");
    const std::string profile = scratch("dyn-profile.svg");
    const Outcome slow =
        runCamprofile(cam + " --speed 400 --json --table " + table + " --plot " + plot + " --profile " + profile);
    ASSERT_EQ(slow.status, 0) << slow.err;
    const nlohmann::json report = nlohmann::json::parse(slow.out), d = report["dynamics"];
    const char* const keys[] = {
        "speed_rpm", "max_velocity_m_s", "max_acceleration_m_s2", "min_acceleration_m_s2", "max_jerk_m_s3",
        "jerk_infinite", "min_contact_force_N", "min_contact_force_at_deg", "max_contact_force_N",
        "max_contact_force_at_deg", "jump", "jump_stretches", "jump_speed_rpm", "required_preload_N", "max_torque_Nm",
        "max_torque_at_deg", "min_torque_Nm", "min_torque_at_deg", "max_power_W", "max_contact_stress_MPa",
        "max_contact_stress_at_deg"};
    EXPECT_EQ(d.size(), std::size(keys));
    for (const char* key : keys)
        EXPECT_TRUE(d.contains(key) && !d[key].is_null()) << key;
    const CamRunning running = runningAt(400, 0.6, 2.5, 35, 4, 8);
    const CamDynamics expected = dynamicsOf(design, running, 2);
    EXPECT_EQ(d["jump_speed_rpm"].get<double>(), expected.forces->jumpSpeedRpm);
    EXPECT_EQ(d["max_contact_stress_MPa"].get<double>(), expected.forces->maxContactStress->value);
    EXPECT_EQ(d["max_torque_Nm"].get<double>(), expected.forces->maxTorque.value);
    const double jumpSpeed = d["jump_speed_rpm"];
    EXPECT_FALSE(d["jump"].get<bool>());
    for (double factor : {0.999, 1.001}) {
        const Outcome run = runCamprofile(cam + " --json --speed " + std::to_string(factor * jumpSpeed));
        const nlohmann::json at = nlohmann::json::parse(run.out)["dynamics"];
        EXPECT_EQ(at["jump"].get<bool>(), factor > 1) << factor;
        EXPECT_EQ(at["jump_stretches"].empty(), factor < 1) << factor;
    }

    std::istringstream csv(readFile(table));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "theta_deg,s,pressure_angle_deg,pitch_curvature,x,y,velocity_m_s,acceleration_m_s2,jerk_m_s3,"
                    "contact_force_N,torque_Nm");
    for (int row = 0; std::getline(csv, line); row++) {
        double v[11];
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", &v[0], &v[1], &v[2], &v[3],
                              &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10]), 11) << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 10) << line;
        const FollowerAtSpeed f = followerAtSpeed(running, design, camPointAt(design, row / 2.0));
        EXPECT_TRUE(v[6] == f.velocity && v[7] == f.acceleration && v[8] == f.jerk && v[9] == f.contactForce &&
                    v[10] == f.torque) << line;
    }
    expectValidSvg(plot);
    const std::string svg = readFile(plot);
    for (const char* title : {"velocity v, m/s", "jerk j, m/s³", "contact force F_n, N", "camshaft torque T, N·m",
                              "rise 25 mm cycloid", "return 25 mm modified-sine"})
        EXPECT_NE(svg.find(title), std::string::npos) << title;

    // The profile: the roller drawn at theta = 0 where the geometry puts its centre, the pitch curve, the sense.
    expectValidSvg(profile);
    const std::string picture = readFile(profile);
    const CamPoint zero = camPointAt(design, 0);
    char roller[96];
    std::snprintf(roller, sizeof roller, "<circle cx=\"%.6f\" cy=\"%.6f\" r=\"12.000000\"", zero.pitchX, zero.pitchY);
    for (const std::string& part : {std::string(roller), std::string("id=\"pitch-curve\""), std::string("turns clockwise")})
        EXPECT_NE(picture.find(part), std::string::npos) << part;

    std::ofstream(saved) << slow.out;
    EXPECT_EQ(runCamprofile("cam --design " + saved + " --json").out, slow.out);
    // A grooved cam at speed (no spring: its groove holds the roller both ways) reads back from its report too.
    const Outcome grooved = runCamprofile("cam --segment rise,100,25,cycloid --segment return,120,25,cycloid "
                                          "--follower roller --roller-radius 10 --base-radius 45 --groove "
                                          "--speed 300 --mass 0.5 --json");
    ASSERT_EQ(grooved.status, 0) << grooved.err;
    std::ofstream(saved) << grooved.out;
    EXPECT_EQ(runCamprofile("cam --design " + saved + " --json").out, grooved.out);
    const nlohmann::json kinematic =
        nlohmann::json::parse(runCamprofile("cam cycloid --speed 300 --json").out)["dynamics"];
    EXPECT_TRUE(kinematic["max_velocity_m_s"].is_number() && kinematic["jump"].is_null() &&
                kinematic["max_torque_Nm"].is_null());
}

// The report's dynamics holds the keys its pages document, none left out and none more: docs/at-speed.md's list
// for a disk (a translating roller with its mass and contact width), that and docs/barrel.md's for a barrel (its
// groove's keys within `groove`).
TEST(CamDynamicsCommand, JsonKeysAreTheDocumentedOnes)
{
    // The key names quoted in a page between two texts (not the object's own name, nor a key it refers to).
    const auto documented = [](const std::string& page, const std::string& from, const std::string& to) {
        const std::string text = readFile(std::string(SOURCE_DIR) + "/docs/" + page);
        const size_t start = text.find(from), end = text.find(to, start);
        std::set<std::string> names;
        const std::string part = text.substr(start, end - start);
        const std::regex name("`([a-z][A-Za-z0-9_]*)`");
        for (std::sregex_iterator m(part.begin(), part.end(), name), stop; m != stop; ++m)
            names.insert((*m)[1]);
        names.erase("dynamics"), names.erase("concave");
        return names;
    };
    const auto keys = [](const std::string& arguments) {
        const nlohmann::json report = nlohmann::json::parse(runCamprofile("cam " + arguments + " --json").out);
        std::set<std::string> names;
        for (const auto& [key, value] : report["dynamics"].items()) {
            names.insert(key);
            if (key == "groove")
                for (const auto& inner : value.items())
                    names.insert(inner.key());
        }
        return names;
    };
    const std::set<std::string> disk =
        documented("at-speed.md", "`--json` adds the object `dynamics`", "Without `--mass`");
    std::set<std::string> barrel = documented("barrel.md", "With `--speed` a barrel's `dynamics`", "## Exact walls");
    barrel.insert(disk.begin(), disk.end());
    EXPECT_EQ(keys("cycloid --follower roller --roller-radius 10 --speed 300 --mass 1 --cam-width 10"), disk);
    EXPECT_EQ(keys("cycloid --cam barrel --follower roller --roller-radius 8 --barrel-radius 50 --groove-depth 10 "
                   "--lift 30 --speed 300 --mass 1"),
              barrel);
}

// Each bad running input: status 2, the option (or design key) named, and not one file written.
TEST(CamDynamicsCommand, RefusesBadRunningInputsWritingNothing)
{
    const std::string table = scratch("refused.csv"), plot = scratch("refused.svg");
    const std::string roller = "cam cycloid --follower roller --table " + table + " --plot " + plot;
    const std::string arm = "cam --segment rise,90,20,cycloid --segment return,90,20,cycloid --follower "
                            "oscillating-roller --pivot-distance 120 --arm-length 100 --speed 60 --table " + table;
    const struct { std::string arguments, named; } cases[] = {
        {roller + " --mass 1", "--mass"},
        {roller + " --speed 0", "--speed"},
        {roller + " --speed 1e6", "--speed"},
        {roller + " --speed 0x20", "--speed"},
        {roller + " --speed nan", "--speed"},
        {roller + " --speed 100 --mass -1", "--mass"},
        {roller + " --speed 100 --spring-rate -0.1", "--spring-rate"},
        {roller + " --speed 100 --preload inf", "--preload"},
        {roller + " --speed 100 --poisson 0.5 --cam-width 5", "--poisson"},
        {roller + " --speed 100 --youngs-modulus 200", "--youngs-modulus"},
        {"cam cycloid --speed 100 --cam-width 5 --table " + table, "--cam-width"},
        {arm + " --mass 1", "is a translating follower's moving mass: the oscillating arm turns about its pivot, give"},
        {arm + " --arm-inertia 1e-10", "--arm-inertia: must lie from 1e-9 to 1000"},
        {roller + " --speed 100 --arm-inertia 0.01", "is the oscillating arm's: a translating follower"},
        {roller + " --speed 100 --plot " + table + ".png", "--plot"},
    };
    for (const auto& c : cases) {
        std::remove(table.c_str());
        std::remove(plot.c_str());
        const Outcome result = runCamprofile(c.arguments);
        EXPECT_EQ(result.status, 2) << c.arguments;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << c.arguments << ": " << result.err;
        EXPECT_TRUE(readFile(table).empty() && readFile(plot).empty()) << c.arguments;
    }
    // The design file's running object by the same rules, named by its key.
    const std::string design = scratch("running.json");
    std::ofstream(design) << R"({"segments": [{"kind": "rise", "angle_deg": 90, "lift": 20, "law": 2},
        {"kind": "return", "angle_deg": 90, "lift": 20, "law": 2}], "running": {"speed_rpm": 100, "mass_kg": 0}})";
    const Outcome result = runCamprofile("cam --design " + design);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("running.mass_kg"), std::string::npos) << result.err;
}
