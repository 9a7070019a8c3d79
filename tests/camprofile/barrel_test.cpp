// The barrel cam's check against the closed forms of its development: the pressure angle atan(|s'| / t) at the top,
// pitch and bottom, the radius of curvature rho(t) = (t² + s'²)^(3/2) / (t |s''|) smallest over the groove's depth,
// the walls' undercut where rho < h; its rules refused by code, the files it does not give refused before anything
// is collected, its report read back from its design and its table; its size search and its forces at speed; its
// development read back by ezdxf against the walls' closed form (check_development.py), xmllint and rsvg-convert;
// its four-axis cutter path replayed by the test's own reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "camdesign/analysis/cam_sizing.h"
#include "camdesign/collect/cam_outputs.h"
#include "curve_distance.h"
#include "run_command.h"

using namespace camdesign;

namespace {

// A cycloid rise of 30 mm over `beta` (90° unless said), a dwell of 90°, the cycloid return over `beta`, the rest a
// dwell: the barrel of radius R with a groove D deep and a roller RF.
CamDesign cycloidBarrel(double R, double D, double rf, TurnSense turn = CLOCKWISE, double beta = 90)
{
    CamDimensions dimensions;
    dimensions.law.id = 2;
    dimensions.lift = 30;
    dimensions.riseDeg = dimensions.returnDeg = beta;
    dimensions.dwellDeg = 90;
    CamDesign cam = camDesignFor(dimensions);
    cam.kind = BARREL_CAM;
    cam.follower = ROLLER_FOLLOWER;
    cam.rollerRadius = rf;
    cam.turn = turn;
    cam.barrel.radius = R;
    cam.barrel.grooveDepth = D;
    return cam;
}

// The cycloid rise's s' and s'' per radian at theta (degrees, within the rise of betaDeg), from its closed form
// s = h (T - sin(2 pi T) / (2 pi)), T = theta / beta.
void cycloidRise(double thetaDeg, double& ds, double& dds, double betaDeg = 90)
{
    const double h = 30, beta = betaDeg * M_PI / 180, T = thetaDeg / betaDeg;
    ds = h / beta * (1 - std::cos(2 * M_PI * T));
    dds = h / (beta * beta) * 2 * M_PI * std::sin(2 * M_PI * T);
}

// rho(t) on the development, from the rise's closed form (the return mirrors it).
double riseRadius(double thetaDeg, double t)
{
    double ds, dds;
    cycloidRise(thetaDeg, ds, dds);
    return std::pow(t * t + ds * ds, 1.5) / (t * std::fabs(dds));
}

// The smallest rho over the rise at distance t, or over every t from `from` to `to`, on a fine grid.
double smallestRiseRadius(double from, double to)
{
    double least = HUGE_VAL;
    for (double theta = 0.0005; theta < 90; theta += 0.001)
        for (double t = from; t <= to + 1e-12; t += std::max((to - from) / 200, 1.0))
            least = std::min(least, riseRadius(theta, t));
    return least;
}

} // namespace

TEST(Barrel, PressureAnglesAndRadiiMeetTheDevelopmentsClosedForms)
{
    for (TurnSense turn : {CLOCKWISE, COUNTER_CLOCKWISE}) {
        CamDesign cam = cycloidBarrel(50, 10, 8, turn);
        cam.maxPressureAngleDeg = 45;
        const CamAnalysis analysis = analyseCam(cam, 10);
        ASSERT_TRUE(analysis.check.barrel && analysis.finite);
        const BarrelCheck& barrel = *analysis.check.barrel;
        // The figures of the cycloid rise of 30 mm over 90°: max s' = 2 h / beta = 38.197 mm/rad at mid-rise, where
        // the pressure angle is 37.38° at t = 50 mm and 43.68° at t = 40 mm (computed by hand from the formulas).
        EXPECT_NEAR(barrel.topPressureAngle.value, 37.38, 0.005);
        EXPECT_NEAR(barrel.bottomPressureAngle.value, 43.68, 0.005);
        EXPECT_NEAR(barrel.pitchPressureAngle.value, std::atan(120 / M_PI / 45) * 180 / M_PI, 1e-6);
        EXPECT_NEAR(40 * std::tan(barrel.bottomPressureAngle.value * M_PI / 180), 38.197, 0.0005);
        // Equal steepest places (mid-rise, mid-return) report the first.
        EXPECT_NEAR(barrel.bottomPressureAngle.atDeg, 45, 1e-3);
        // The limit is judged at the bottom: the rise's largest is the bottom's.
        EXPECT_NEAR(analysis.check.riseMaxPressureAngleDeg, barrel.bottomPressureAngle.value, 1e-6);
        // rho at the top and bottom, and over the whole depth, against a fine grid of the closed form.
        EXPECT_NEAR(barrel.topMinRadius.value, smallestRiseRadius(50, 50), 1e-5 * barrel.topMinRadius.value);
        EXPECT_NEAR(barrel.bottomMinRadius.value, smallestRiseRadius(40, 40), 1e-5 * barrel.bottomMinRadius.value);
        EXPECT_NEAR(barrel.minRadius.value, smallestRiseRadius(40, 50), 1e-5 * barrel.minRadius.value);
        EXPECT_NEAR(riseRadius(barrel.minRadius.atDeg, barrel.minRadiusDistance), barrel.minRadius.value,
                    1e-6 * barrel.minRadius.value);
        // rho at every t stays above h = 8 and the pressure angle below 45°: nothing to warn of.
        EXPECT_TRUE(barrel.upperUndercut.empty() && barrel.lowerUndercut.empty());
        EXPECT_TRUE(analysis.warnings.empty());
    }
}

TEST(Barrel, WallsFoldWhereRhoFallsBelowHalfTheGroovesWidthAtAnyDepth)
{
    // R = 20, D = 5: near the rise's start and end rho(15 mm) falls to about 5.5 mm, below h = 8; the curve bends
    // towards +z in the rise's first half (s'' > 0), so the upper wall folds there and the lower in its second.
    const CamAnalysis analysis = analyseCam(cycloidBarrel(20, 5, 8), 10);
    const BarrelCheck& barrel = *analysis.check.barrel;
    ASSERT_FALSE(barrel.upperUndercut.empty());
    ASSERT_FALSE(barrel.lowerUndercut.empty());
    const AngleStretch upper = barrel.upperUndercut.front(), lower = barrel.lowerUndercut.front();
    EXPECT_TRUE(upper.fromDeg > 0 && upper.toDeg < 45) << upper.fromDeg << " " << upper.toDeg;
    EXPECT_TRUE(lower.fromDeg > 45 && lower.toDeg < 90) << lower.fromDeg << " " << lower.toDeg;
    // At each end of a stretch the smallest rho over t in [15, 20] is h itself.
    for (double end : {upper.fromDeg, upper.toDeg, lower.fromDeg, lower.toDeg}) {
        double least = HUGE_VAL;
        for (double t = 15; t <= 20; t += 0.0005)
            least = std::min(least, riseRadius(end, t));
        EXPECT_NEAR(least, 8, 1e-4) << end;
    }
    // Warned once, after the pressure angles' warnings (above 30° at the bottom, 15 mm from the axis).
    ASSERT_EQ(analysis.warnings.size(), 3u);
    EXPECT_EQ(analysis.warnings[2].code, NoticeCode::BARREL_WALL_UNDERCUT);
    EXPECT_EQ(analysis.warnings[2].values[0], 8);
}

TEST(Barrel, ThePressureLimitBindsAtTheBottomFromRMinusDOf66Point16)
{
    // max s' / tan 30° = 66.159 mm: a bottom at 66.16 mm keeps the limit of 30°, one at 66.15 mm breaks it.
    for (const auto& [bottom, warned] : {std::pair{66.16, false}, {66.15, true}}) {
        const CamAnalysis analysis = analyseCam(cycloidBarrel(bottom + 10, 10, 8), 10);
        const bool found = std::any_of(analysis.warnings.begin(), analysis.warnings.end(), [](const Notice& n) {
            return n.code == NoticeCode::PRESSURE_ANGLE_RISE;
        });
        EXPECT_EQ(found, warned) << bottom;
    }
}

TEST(Barrel, BrokenRulesAndFilesItDoesNotGiveAreRefusedByCode)
{
    const auto changed = [](auto change) {
        CamDesign cam = cycloidBarrel(50, 10, 8);
        change(cam);
        return cam;
    };
    const struct {
        CamDesign cam;
        NoticeCode code;
        const char* key;
    } cases[] = {
        {changed([](CamDesign& c) { c.follower = KNIFE_FOLLOWER; }), NoticeCode::BARREL_NEEDS_ROLLER, "follower"},
        {changed([](CamDesign& c) { c.barrel.grooveDepth = 42; }), NoticeCode::BARREL_GROOVE_TOO_DEEP,
         "barrel.groove_depth_mm"},
        {changed([](CamDesign& c) { c.barrel.grooveDepth = 0; }), NoticeCode::LENGTH_OUT_OF_RANGE,
         "barrel.groove_depth_mm"},
        {changed([](CamDesign& c) { c.barrel.clearance = 9; }), NoticeCode::BARREL_VALUE_OUT_OF_RANGE,
         "barrel.clearance_mm"},
        {changed([](CamDesign& c) { c.barrel.length = 45; }), NoticeCode::BARREL_TOO_SHORT, "barrel.length_mm"},
        {changed([](CamDesign& c) { c.barrel.rim = 0; }), NoticeCode::BARREL_WALLS_REACH_ENDS, "barrel.rim_mm"},
        {changed([](CamDesign& c) { c.running = CamRunning{}, c.running->camWidth = 5; }),
         NoticeCode::NOT_OF_CAM_KIND, "running.cam_width_mm"},
    };
    for (const auto& c : cases) {
        const std::optional<Notice> fault = designFault(c.cam);
        ASSERT_TRUE(fault) << c.key;
        EXPECT_EQ(fault->code, c.code) << c.key;
        EXPECT_EQ(fault->key, c.key);
    }
    // The lift's range (30 mm), both walls' reach (2 h = 16 mm) and a rim of 5 at each end: 56 mm; a rim of 0 is
    // taken where a given length leaves room beyond the walls.
    EXPECT_FALSE(designFault(changed([](CamDesign& c) { c.barrel.length = 56; })));
    EXPECT_FALSE(designFault(changed([](CamDesign& c) { c.barrel.rim = 0, c.barrel.length = 47; })));
    // A file the barrel does not give is refused naming its option, before and when collecting.
    CamOutputsAsked asked;
    asked.polar = true;
    const CamDesign barrel = cycloidBarrel(50, 10, 8);
    const std::optional<Notice> refused = unofferedOutput(barrel, asked);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, NoticeCode::OUTPUT_NOT_OF_CAM_KIND);
    EXPECT_EQ(refused->option, "--polar");
    EXPECT_EQ(refused->words, std::vector<std::string>{"barrel"});
    EXPECT_EQ(collectCamOutputs(analyseCam(barrel, 1), asked).refusal->code, NoticeCode::OUTPUT_NOT_OF_CAM_KIND);
}

TEST(Barrel, TheCommandReportsTheDevelopmentWritesItsTableAndReadsItsReportBack)
{
    // The rise of the closed forms above on the command line: its report quotes the three pressure angles, and
    // the report read back by --design gives the same report, in either language.
    const std::string barrel = "cam cycloid --cam barrel --lift 30 --rise 90 --dwell 90 --return 90 --roller-radius "
                               "8 --groove-clearance 1 --turn ccw --barrel-length 70 --rim 0";
    const Outcome text = runCamprofile(barrel);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("at the top (50.000 mm) 37.378°, at the pitch (45.000 mm) 40.325°, at the bottom "
                            "(40.000 mm) 43.679°, all at 45.00°"),
              std::string::npos)
        << text.out;
    const Outcome json = runCamprofile(barrel + " --json");
    ASSERT_EQ(json.status, 0) << json.err;
    const std::string file = scratch("-barrel.json");
    std::ofstream(file) << json.out;
    for (const char* language : {"en", "ja"}) {
        const std::string lang = std::string(" --lang ") + language;
        EXPECT_EQ(runCamprofile("cam --design " + file + lang).out, runCamprofile(barrel + lang).out) << language;
    }
    // Its table at mid-rise (row 45 at one row a degree): s = 15, s' = 2 h / beta, and the three pressure angles.
    const std::string table = scratch("-barrel.csv");
    ASSERT_EQ(runCamprofile(barrel + " --per-degree 1 --table " + table).status, 0);
    std::istringstream rows(readFile(table));
    std::string line;
    std::getline(rows, line);
    EXPECT_EQ(line, "theta_deg,s,ds_mm_rad,dds_mm_rad2,ddds_mm_rad3,pressure_angle_top_deg,pressure_angle_pitch_deg,"
                    "pressure_angle_bottom_deg");
    for (int row = 0; row <= 45; row++)
        std::getline(rows, line);
    std::vector<double> mid;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');)
        mid.push_back(std::stod(cell));
    ASSERT_EQ(mid.size(), size_t(TABLE_BARREL_COLUMNS));
    const double steepest = 120 / M_PI;
    EXPECT_EQ(mid[0], 45);
    EXPECT_NEAR(mid[1], 15, 1e-12);
    EXPECT_NEAR(mid[2], steepest, 1e-12);
    for (int k = 0; k < 3; k++)
        EXPECT_NEAR(mid[5 + k], std::atan(steepest / (50 - 5 * k)) * 180 / M_PI, 1e-12) << k;
    const nlohmann::json design = nlohmann::json::parse(json.out)["design"];
    EXPECT_EQ(design["cam"], "barrel");
    EXPECT_EQ(design["barrel"]["length_mm"], 70);
    EXPECT_FALSE(design.contains("base_radius"));
}

TEST(Barrel, SizeFindsTheSmallestRadiusOfTheLimitThatBinds)
{
    // The pressure angle binds the rise over 90°: R = D + max s' / tan 30° = 10 + 66.159 mm, rounded up.
    const std::optional<CamSize> pressure = sizeCam(cycloidBarrel(50, 10, 8), {}, false, 10);
    ASSERT_TRUE(pressure);
    EXPECT_EQ(pressure->binding, PRESSURE_ANGLE_LIMIT);
    EXPECT_EQ(pressure->baseRadius, std::ceil((10 + 120 / M_PI / std::tan(M_PI / 6)) * 1000) / 1000);
    // A rise over 30° with a limit of 60° and a roller of 12: the walls bind. At the radius found the pitch curve
    // bends nowhere tighter than h = 12 at any t in [R - D, R], a thousandth less it does: rho(t) is smallest at
    // t = |s'| / sqrt(2) (the closed form's own minimum), clamped to the groove.
    CamDesign steep = cycloidBarrel(50, 10, 12, CLOCKWISE, 30);
    steep.maxPressureAngleDeg = 60;
    SizingLimits limits;
    limits.maxPressureAngleDeg = 60;
    const std::optional<CamSize> walls = sizeCam(steep, limits, false, 10);
    ASSERT_TRUE(walls);
    EXPECT_EQ(walls->binding, BARREL_WALL_LIMIT);
    const auto tightest = [](double R) {
        double least = HUGE_VAL;
        for (double theta = 0.00005; theta < 30; theta += 0.0001) {
            double ds, dds;
            cycloidRise(theta, ds, dds, 30);
            const double t = std::clamp(std::fabs(ds) / std::sqrt(2.0), R - 10, R);
            least = std::min(least, std::pow(t * t + ds * ds, 1.5) / (t * std::fabs(dds)));
        }
        return least;
    };
    EXPECT_GE(tightest(walls->baseRadius), 12 - 1e-9) << walls->baseRadius;
    EXPECT_LT(tightest(walls->baseRadius - 0.001), 12) << walls->baseRadius;
}

TEST(Barrel, AtSpeedItsForcesTorqueAndWallStressesMeetTheClosedForms)
{
    // The rise of 30 mm over 90° at 300 rpm with 2 kg: F = m s'' ω² (s'' in m/rad²), the normal force at the pitch
    // F / cos atan(s' / 45 mm), the torque F s' by the power balance, and each wall's Hertz stress over the
    // groove's depth D = 10 mm from the wall's radius on the development at the pitch, rho -/+ h, h = RF = 8 mm:
    // 1/R' = 1/RF - kappa / (1 + h kappa) on the wall towards -z, kappa -> -kappa on the other.
    CamDesign cam = cycloidBarrel(50, 10, 8);
    cam.running = CamRunning{};
    cam.running->speedRpm = 300, cam.running->massKg = 2;
    const CamAnalysis analysis = analyseCam(cam, 10);
    ASSERT_TRUE(analysis.dynamics && analysis.dynamics->forces && analysis.dynamics->forces->groove);
    const CamDynamics::Forces& f = *analysis.dynamics->forces;
    const double w2 = std::pow(300 * 2 * M_PI / 60, 2), t = 45, h = 8;
    const double eStar = 206e3 / (2 * (1 - 0.3 * 0.3));
    double normal = 0, torque = 0, lower = 0, upper = 0;
    for (double theta = 0.0005; theta < 90; theta += 0.001) {
        double ds, dds;
        cycloidRise(theta, ds, dds);
        const double force = 2 * dds * 1e-3 * w2, fn = force / std::cos(std::atan(ds / t));
        normal = std::max(normal, fn), torque = std::max(torque, force * ds * 1e-3);
        const double kappa = t * dds / std::pow(t * t + ds * ds, 1.5);
        const double k = force > 0 ? kappa : -kappa;
        const double relative = 1 / (1 / 8.0 - k / (1 + h * k));
        (force > 0 ? lower : upper) =
            std::max(force > 0 ? lower : upper, std::sqrt(std::fabs(fn) * eStar / (M_PI * 10 * relative)));
    }
    EXPECT_NEAR(f.maxForce.value, 2 * (240 / M_PI) * 1e-3 * w2, 1e-9);
    EXPECT_NEAR(f.maxForce.atDeg, 22.5, 1e-4);
    EXPECT_NEAR(f.maxContactForce.value, normal, 1e-6 * normal);
    EXPECT_NEAR(f.maxTorque.value, torque, 1e-6 * torque);
    EXPECT_NEAR(f.groove->innerWallStress->value, lower, 1e-6 * lower);
    EXPECT_NEAR(f.groove->outerWallStress->value, upper, 1e-6 * upper);
    // The roller changes walls where the acceleration changes sign: mid-rise and mid-return among them.
    for (double crossing : {45.0, 225.0})
        EXPECT_TRUE(std::any_of(f.groove->wallCrossovers.begin(), f.groove->wallCrossovers.end(),
                                [&](double at) { return std::fabs(at - crossing) < 1e-6; }))
            << crossing;
    // Held both ways: no jump, no preload.
    EXPECT_TRUE(f.jumpStretches.empty());
    EXPECT_EQ(f.requiredPreload, 0);
}

TEST(Barrel, TheDevelopmentsWallsMeetTheirClosedFormWithinTheTolerance)
{
    // The walls' sections at the top and the bottom and the pitch curves, read back by ezdxf and compared both ways
    // with the envelope P±(theta, t') that check_development.py computes on its own from the table's s and s' (its
    // t' by bisection). A wall drawn flat and wrapped stands 0.0123 mm off at R = 50, D = 10, h = 8 and 0.10 mm at
    // R = 40, D = 12, h = 10.2 (the bottom; the checker's own figure, within 7 % of its leading term
    // h³ sin⁴φ / (6 t²), docs/barrel.md's table), so a tolerance of 0.001 mm tells it from the exact one.
    struct Case {
        const char* arguments;
        const char* sizes;  // R D h sense tolerance, as the checker takes them
        double flatTop, flatBottom;  // the flat walls' distance from the exact ones, mm
    } const cases[] = {
        {"--barrel-radius 50 --groove-depth 10 --roller-radius 8", "50 10 8 cw 0.001", 0.0047, 0.0123},
        {"--barrel-radius 50 --groove-depth 10 --roller-radius 7 --groove-clearance 2 --turn ccw", "50 10 8 ccw 0.001",
         0.0047, 0.0123},
        {"--barrel-radius 40 --groove-depth 12 --roller-radius 10.2 --tolerance 0.01", "40 12 10.2 cw 0.01", 0.026,
         0.102},
    };
    const std::string rise = "cam cycloid --cam barrel --lift 30 --rise 90 --dwell 90 --return 90 --per-degree 20 ";
    const std::string dxf = scratch("-development.dxf"), svg = scratch("-development.svg"), table = scratch("-d.csv");
    for (const Case& c : cases) {
        const Outcome made = runCamprofile(rise + c.arguments + " --profile " + dxf + " --table " + table);
        ASSERT_EQ(made.status, 0) << c.arguments << made.err;
        const Outcome checked = run("/usr/bin/python3 " DEVELOPMENT_CHECK " " + dxf + " " + table + " " + c.sizes);
        EXPECT_EQ(checked.status, 0) << c.arguments << checked.err;
        const auto flat = [&checked](const std::string& where) {
            const size_t at = checked.out.find("flat " + where + " ");
            return at == std::string::npos ? NAN : std::stod(checked.out.substr(at + 6 + where.size()));
        };
        EXPECT_NEAR(flat("top"), c.flatTop, 0.0005) << checked.out;
        EXPECT_NEAR(flat("bottom"), c.flatBottom, 0.0005) << checked.out;
        ASSERT_EQ(runCamprofile(rise + c.arguments + " --profile " + svg).status, 0) << c.arguments;
        EXPECT_EQ(run("xmllint --noout " + svg + " && rsvg-convert " + svg + " -o " + svg + ".png").status, 0);
        // Two walls and the pitch curve at each distance, each an open path.
        const std::string picture = readFile(svg);
        for (const char* curve : {"class=\"walls-top\"", "class=\"walls-bottom\"", "class=\"pitch\""}) {
            size_t count = 0;
            for (size_t at = picture.find(curve); at != std::string::npos; at = picture.find(curve, at + 1))
                count++;
            EXPECT_EQ(count, 2u) << curve;
        }
        EXPECT_EQ(picture.find(" Z\""), std::string::npos);
    }
    // Walls that fold over the depth (R = 20, D = 5, h = 8: rho falls below h) have no section to draw and no solid:
    // refused by code, nothing written.
    for (const std::string& file : {dxf, scratch("-folded.stl")}) {
        std::remove(file.c_str());
        const std::string option = file == dxf ? " --profile " : " --solid ";
        const Outcome folded =
            runCamprofile(rise + "--barrel-radius 20 --groove-depth 5 --roller-radius 8 --json" + option + file);
        EXPECT_EQ(folded.status, 2) << option;
        EXPECT_NE((folded.out + folded.err).find("\"barrel_walls_fold_no_file\""), std::string::npos) << folded.err;
        EXPECT_FALSE(std::ifstream(file).good()) << option;
    }
}

TEST(Barrel, TheFourAxisPathKeepsTheEndMillOnThePitchCurveAtEveryDepth)
{
    // Replayed here as a four-axis controller plays it: X and A move linearly together, so that at depth Z the
    // cutter's centre runs the straight chord between (Z A, X) on the development there; each such chord's points
    // stand within the tolerance of the pitch curve (t theta, s(theta)) from the cycloid's closed form, each G93
    // move's F is the feed over its length there, and the depths step by --step-down to R - D.
    const auto lift = [](double thetaDeg) {
        const double theta = std::fmod(thetaDeg, 360), T = std::fmod(theta, 180) / 90;
        const double rise = 30 * (T - std::sin(2 * M_PI * T) / (2 * M_PI));
        return theta < 90 ? rise : theta < 180 ? 30 : theta < 270 ? 30 - rise : 0;
    };
    const struct {
        const char* arguments;
        double tolerance, xStart;
        std::vector<double> depths;
    } cases[] = {
        {"--roller-radius 8 --cutter-radius 8 --step-down 3 --x-start 10 --feed 200", 0.001, 10, {47, 44, 41, 40}},
        {"--roller-radius 7 --groove-clearance 2 --cutter-radius 8 --turn ccw --tolerance 0.01", 0.01, 0, {40}},
    };
    const std::string nc = scratch("-barrel.nc");
    for (const auto& c : cases) {
        const Outcome made = runCamprofile("cam cycloid --cam barrel --lift 30 --rise 90 --dwell 90 --return 90 "
                                           "--toolpath " + nc + " " + c.arguments);
        ASSERT_EQ(made.status, 0) << c.arguments << made.err;
        std::istringstream lines(readFile(nc));
        const std::regex word("([A-Z])([-+]?[0-9]*\\.?[0-9]+)");
        std::map<char, double> at = {{'X', NAN}, {'A', NAN}, {'Z', NAN}};
        bool inverseTime = false, spinning = false;
        std::vector<double> depths;
        double worst = 0, worstFeed = 0, turned = 0;
        const double feed = std::strstr(c.arguments, "--feed 200") ? 200 : 100;
        for (std::string line; std::getline(lines, line);) {
            line = std::regex_replace(line, std::regex("\\([^)]*\\)"), "");
            std::map<char, double> words;
            for (std::sregex_iterator w(line.begin(), line.end(), word), end; w != end; ++w)
                words[(*w)[1].str()[0]] = std::stod((*w)[2].str());
            const std::map<char, double> from = at;
            for (char axis : {'X', 'A', 'Z'})
                if (words.count(axis))
                    at[axis] = words[axis];
            const int g = words.count('G') ? int(words['G']) : -1;
            if (line.find("G93") != std::string::npos)
                inverseTime = true;
            if (line.find("G94") != std::string::npos)
                inverseTime = false;
            spinning = spinning || line.find("M3") != std::string::npos;
            if (g != 1)
                continue;
            EXPECT_TRUE(spinning) << line;
            if (words.count('Z')) {
                depths.push_back(at['Z']);
                continue;
            }
            ASSERT_TRUE(inverseTime) << line;
            const double t = at['Z'];
            const double length = std::hypot((at['A'] - from.at('A')) * M_PI / 180 * t, at['X'] - from.at('X'));
            worstFeed = std::max(worstFeed, std::fabs(words['F'] * length / feed - 1));
            turned = at['A'];
            for (int k = 0; k <= 8; k++) {
                const double a = from.at('A') + (at['A'] - from.at('A')) * k / 8;
                const double x = from.at('X') + (at['X'] - from.at('X')) * k / 8 - c.xStart;
                // The nearest point of the exact curve, near theta = a: chords 0.001° apart sag below 1e-8 mm.
                double nearest = HUGE_VAL;
                for (double theta = a - 0.2; theta < a + 0.2; theta += 0.001)
                    nearest = std::min(nearest, segmentDistance({a * M_PI / 180 * t, x},
                                                                {theta * M_PI / 180 * t, lift(theta + 720)},
                                                                {(theta + 0.001) * M_PI / 180 * t,
                                                                 lift(theta + 720.001)}));
                worst = std::max(worst, nearest);
            }
        }
        EXPECT_LE(worst, c.tolerance) << c.arguments;
        EXPECT_LT(worstFeed, 1e-3) << c.arguments;
        EXPECT_EQ(depths, c.depths) << c.arguments;
        EXPECT_EQ(turned, 360.0 * c.depths.size()) << c.arguments;
        EXPECT_FALSE(inverseTime);
        std::cout << c.arguments << ": worst " << worst << " mm\n";
    }
}
