// camprofile cam: the window's cam, its contour against the window's points, the undercut threshold, and the
// exported files read back by real readers.
// Lengths in mm, angles in degrees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "app/app_state.h"
#include "camdesign/analysis/cam_check.h"
#include "curves/motion_tables.h"
#include "run_command.h"

using namespace camdesign;

static const TwoPoints POINTS = {0.3, 0.2, 0.7, 0.8};

// The window's cam (dwell 120°, lift 60) with a law, a follower, an offset, and a base, rise and return if given.
static CamDesign camFor(int law, double rollerRadius = 0, double offset = 0, double baseRadius = 50,
                        double riseDeg = 120, double returnDeg = 120)
{
    return camDesignFor({{law, POINTS}, baseRadius, 60, riseDeg, 120, returnDeg, rollerRadius, offset});
}

TEST(CamCheck, WindowsCamPressureAngleMaximaAreFoundToTheirLastPrintedDigit)
{
    const struct { int law; double maxDeg, atDeg; } cases[] = {
        {0, 35.610, 60.00}, {1, 31.249, 45.32}, {2, 37.285, 50.51}, {3, 36.679, 53.71},
        {4, 34.085, 47.59}, {6, 31.358, 27.11}, {5, 36.723, 53.44}};
    for (const auto& c : cases) {
        const CamCheck check = checkCam(camFor(c.law), 10);
        EXPECT_NEAR(check.riseMaxPressureAngleDeg, c.maxDeg, 5e-4) << "law " << c.law;
        EXPECT_NEAR(check.riseMaxPressureAngleAtDeg, c.atDeg, 5e-3) << "law " << c.law;
        // The return reads the rise backwards after a 120° dwell: the same peak, mirrored about 180°.
        EXPECT_NEAR(check.returnMaxPressureAngleDeg, c.maxDeg, 5e-4) << "law " << c.law;
        EXPECT_NEAR(check.returnMaxPressureAngleAtDeg, 360 - c.atDeg, 5e-3) << "law " << c.law;
        // Both pressure angles, quoting the maxima and the limit; parabolic and harmonic meet the dwells with a
        // jump of the acceleration too.
        ASSERT_EQ(check.warnings.size(), c.law < 2 ? 3u : 2u) << "law " << c.law;
        const NoticeCode codes[] = {NoticeCode::PRESSURE_ANGLE_RISE, NoticeCode::PRESSURE_ANGLE_RETURN};
        for (int phase = 0; phase < 2; phase++) {
            const Notice& warning = check.warnings[phase];
            EXPECT_EQ(warning.code, codes[phase]) << "law " << c.law;
            ASSERT_EQ(warning.values.size(), 3u);
            EXPECT_NEAR(warning.values[0], c.maxDeg, 5e-4) << "law " << c.law;
            EXPECT_NEAR(warning.values[1], phase == 0 ? c.atDeg : 360 - c.atDeg, 5e-3) << "law " << c.law;
            EXPECT_EQ(warning.values[2], 30) << "the default limit";
        }
        if (c.law < 2) {
            EXPECT_EQ(check.warnings[2].code, NoticeCode::INFINITE_JERK) << "law " << c.law;
        }
    }
}

TEST(CamGeometry, DefaultContourLiesOnTheWindowsContourPoints)
{
    appState.riseSteps = 100;
    appState.timeStep = 1.0 / appState.riseSteps;
    buildStandardCurves();
    buildTwoPointCurve(POINTS.Ta, POINTS.Sa, POINTS.Tb, POINTS.Sb, curveSlot(TWO_POINT_CURVE));
    const double windowStep = (TWO_PI / 3) / 100;
    for (int law = 0; law < CURVE_COUNT; law++) {
        const double* S = curveSlot(law);
        // The window's contour at step 0: the rise samples, the dwell at full lift, the rise read backwards.
        for (int n = 0; n < 300; n++) {
            const double r = 50 + 60 * (n <= 100 ? S[n] : n <= 200 ? 1.0 : S[300 - n]);
            const CamPoint point = camPointAt(camFor(law), 1.2 * n);
            EXPECT_NEAR(point.contourX, r * std::sin(-n * windowStep), 1e-9) << "law " << law << " sample " << n;
            EXPECT_NEAR(point.contourY, r * std::cos(-n * windowStep), 1e-9) << "law " << law << " sample " << n;
        }
    }
}

TEST(CamCheck, RollerUndercutsJustAboveTheSmallestConvexPitchRadiusAndNotJustBelow)
{
    const struct { int law; double pitch, offset, rise, ret; } cases[] = {
        {2, 30, 0, 60, 60}, {6, 35, -8, 80, 80}, {3, 40, 10, 70, 90}};
    for (const auto& c : cases) {
        // A knife-edge cam's contour is its pitch curve; a roller on the same pitch curve keeps r0 + rf.
        const double smallest = checkCam(camFor(c.law, 0, c.offset, c.pitch, c.rise, c.ret), 10).minConvexRadius;
        ASSERT_LT(smallest, c.pitch) << "law " << c.law << ": the test needs a bend sharper than the base";
        for (double factor : {1 - 1e-6, 1 + 1e-6}) {
            const double rf = factor * smallest;
            const CamCheck check = checkCam(camFor(c.law, rf, c.offset, c.pitch - rf, c.rise, c.ret), 10);
            EXPECT_EQ(check.undercut.empty(), factor < 1) << "law " << c.law << " factor " << factor;
            EXPECT_NEAR(check.minConvexRadius, (1 - factor) * smallest, 1e-9) << "law " << c.law;
            const auto undercut = std::find_if(check.warnings.begin(), check.warnings.end(), [](const Notice& n) {
                return n.code == NoticeCode::ROLLER_UNDERCUT;
            });
            ASSERT_EQ(undercut != check.warnings.end(), factor > 1) << "law " << c.law;
            if (factor > 1) {  // quotes the roller and the pitch curve's radius it exceeds
                EXPECT_TRUE(undercut->values[0] == rf && std::fabs(undercut->values[1] - smallest) < 1e-9);
            }
        }
    }
}

// The table and the DXF read back as the computed cam; the report's keys; a bad cam warns but does not fail.
TEST(CamCommand, TableDxfSvgAndJsonReadBackAsTheComputedCam)
{
    const std::string table = scratch("cam.csv"), dxf = scratch("cam.dxf"), svg = scratch("cam.svg");
    const std::string roller = "cam modified-sine --follower roller --roller-radius 12 --offset -8 --per-degree 4";
    ASSERT_EQ(runCamprofile(roller + " --table " + table + " --profile " + dxf).status, 0);
    // Every number reads back as the very double the geometry computes.
    std::istringstream csv(readFile(table));
    std::string line;
    EXPECT_TRUE(std::getline(csv, line) && line == "theta_deg,s,pressure_angle_deg,pitch_curvature,x,y");
    int rows = 0;
    for (std::vector<double> v(6); std::getline(csv, line); rows++) {
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf,%lf,%lf", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 6);
        const CamPoint p = camPointAt(camFor(4, 12, -8), rows / 4.0);
        EXPECT_EQ(v, (std::vector<double>{rows / 4.0, p.s, p.pressureAngleDeg, p.pitchCurvature, p.contourX,
                                          p.contourY})) << line;
    }
    EXPECT_EQ(rows, 1440);
    EXPECT_EQ(run("/usr/bin/python3 " DXF_CHECK " " + dxf + " " + table + " 50").status, 0);
    const Outcome result = runCamprofile("cam harmonic --json --profile " + svg);
    ASSERT_EQ(result.status, 0) << result.err;
    expectValidSvg(svg);
    EXPECT_NE(readFile(svg).find("mm\" height=\""), std::string::npos) << "width in millimetres";
    const nlohmann::json report = nlohmann::json::parse(result.out);
    std::set<std::string> keys;
    for (const auto& item : report.items())
        keys.insert(item.key());
    // Every key docs/disk-cam.md documents, and no other: its paragraph on --json and its table's first column.
    const std::string manual = readFile(std::string(SOURCE_DIR) + "/docs/disk-cam.md");
    const size_t from = manual.find("`--json` prints the same check"), to = manual.find("**The design file.**");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
    std::set<std::string> documented;
    std::istringstream section(manual.substr(from, to - from));
    for (std::string line; std::getline(section, line);) {
        // A table row documents the keys of its first cell; a paragraph line every key it names.
        const std::string named = line.rfind("| `", 0) == 0 ? line.substr(0, line.find(" |", 2)) : line;
        for (size_t at = named.find('`'); at != std::string::npos; at = named.find('`', named.find('`', at + 1) + 1)) {
            const std::string word = named.substr(at + 1, named.find('`', at + 1) - at - 1);
            if (word.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") == std::string::npos)
                documented.insert(word);
        }
    }
    documented.erase("dynamics");  // only with --speed
    EXPECT_EQ(keys, documented);
    EXPECT_TRUE(report["face_width"].is_null() && report["cusps"].is_null() && report["pivot_distance"].is_null());
    // Both pressure angles and the harmonic law's jumps, the codes beside the sentences in the same order.
    EXPECT_EQ(report["warning_codes"],
              nlohmann::json::array({"pressure_angle_rise", "pressure_angle_return", "infinite_jerk"}));
    EXPECT_EQ(report["warnings"].size(), 3u);
    EXPECT_EQ(report["concave"].size(), 1u);
    // The sentences quote the report's own figures: the angle to 3 places, where to 2, the limit.
    for (int k = 0; k < 2; k++) {
        const std::string phase = k == 0 ? "rise" : "return";
        char sentence[160];
        std::snprintf(sentence, sizeof sentence, "The pressure angle reaches %.3f° during the %s (at %.2f°), above 30°.",
                      report[phase + "_max_pressure_angle_deg"].get<double>(), phase.c_str(),
                      report[phase + "_max_pressure_angle_at_deg"].get<double>());
        EXPECT_EQ(report["warnings"][k], sentence);
    }
    // The joint table: the harmonic rise of 60 mm over 120 degrees ends at s'' = -(h / 2) (pi / beta)^2 = -67.5
    // mm/rad^2 into the dwell's 0, where the jerk is infinite, marked as `laws` marks it; at 0 the return's +67.5
    // meets the rise's with no jump.
    const std::string text = runCamprofile("cam harmonic").out;
    EXPECT_NE(text.find("\n   0.00°    0.000      0.000      0.000     67.500     67.500      0.000      0.000\n"),
              std::string::npos) << text;
    EXPECT_NE(text.find("\n 120.00°   60.000      0.000      0.000    -67.500      0.000          ∞          ∞\n"),
              std::string::npos) << text;
}

// A flat face meets the cam square, so its pressure angle is 0 all round: the report says so in words, and --json
// gives 0 for each phase, taken where the program's first rise and first return begin (the programs as typed: rises
// at 40° and 220°, returns at 170° and 300°; a poly rising from 40° through a cv, and a return from 210°).
TEST(CamCheck, FlatFaceHasNoPressureAngleAndPlacesItAtEachPhasesFirstMotion)
{
    const struct { std::string program; double riseAt, returnAt; } cases[] = {
        {"--segment dwell,40 --segment rise,80,20,2 --segment dwell,50 --segment return,50,20,2 "
         "--segment rise,40,10,2 --segment return,60,10,2", 40, 170},
        {"--segment dwell,40 --segment poly,40,5 --segment cv,40,10 --segment poly,40,20 --segment dwell,50 "
         "--segment return,100,20,2", 40, 210},
    };
    for (const auto& c : cases) {
        const std::string program = "cam --follower flat --base-radius 80 " + c.program;
        const Outcome result = runCamprofile(program + " --json");
        ASSERT_EQ(result.status, 0) << result.err;
        const nlohmann::json report = nlohmann::json::parse(result.out);
        EXPECT_EQ(report["rise_max_pressure_angle_deg"], 0.0) << c.program;
        EXPECT_EQ(report["rise_max_pressure_angle_at_deg"], c.riseAt) << c.program;
        EXPECT_EQ(report["return_max_pressure_angle_deg"], 0.0) << c.program;
        EXPECT_EQ(report["return_max_pressure_angle_at_deg"], c.returnAt) << c.program;
        const std::string text = runCamprofile(program).out;
        EXPECT_NE(text.find("\nPressure angle: 0° throughout (flat face)\n"), std::string::npos);
        // A face symmetric about its stem reaches the farther contact point on either side: twice its distance.
        std::smatch symmetric;
        ASSERT_TRUE(std::regex_search(text, symmetric, std::regex("symmetric about its stem needs ([0-9.]+) mm")));
        EXPECT_NEAR(std::stod(symmetric[1]), 2 * std::max(std::fabs(report["contact_min"].get<double>()),
                                                          std::fabs(report["contact_max"].get<double>())), 5e-4);
    }
}
