// The one analysis' promises: equal places report the smallest angle, narrow features are found whatever the table's
// density, the cutter check quotes what it compares, the SVG profile keeps its tolerance, and numbers as text read
// back as the doubles they stand for; a grooved cam's walls are as tight as the walls built point by point.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <sstream>

#include "camdesign/analysis/cam_analysis.h"
#include "camdesign/geometry/cam_geometry.h"
#include "camdesign/sampling/turn_scan.h"
#include "camdesign/geometry/cam_outline.h"
#include "camdesign/text/number_text.h"
#include "run_command.h"

using namespace camdesign;

namespace {

nlohmann::json report(const std::string& arguments)
{
    const Outcome result = runCamprofile("cam " + arguments + " --json");
    EXPECT_EQ(result.status, 0) << arguments << ": " << result.err;
    return result.status == 0 ? nlohmann::json::parse(result.out) : nlohmann::json::object();
}

// A rise and its mirror image as the return, the dwell between them: polynomial-4567, r0 20, lift 40.
std::string symmetricCam(double riseDeg)
{
    char text[160];
    std::snprintf(text, sizeof text, "9 --base-radius 20 --lift 40 --rise %.2f --dwell %.2f --return %.2f", riseDeg,
                  360 - 2 * riseDeg, riseDeg);
    return text;
}

} // namespace

TEST(Analysis, EqualPlacesReportTheSmallestAngle)
{
    // Two peaks of the same height within rounding, at a and at b > a: the tie goes to a.
    const struct { double a, b, scale; } peaks[] = {{100, 260, 1}, {20.42, 339.58, 1e-3}, {5, 355, 30}};
    const std::vector<double> grid = turnGrid(MotionProgram{}, 10, BREAKS_ONLY);
    for (const auto& p : peaks) {
        const RealFunction f = [&](double t) { return 1 - p.scale * std::pow((t - p.a) * (t - p.b) / 1e4, 2); };
        EXPECT_NEAR(largestOver(f, grid, 0, 360).x, p.a, 1e-4) << p.a;
    }
    // Symmetric cams whose two concave minima are mirror images, at x and 360 - x: 119.70 gives 20.42° and
    // 339.58°; at 119.75 the mirror's last bits came out the smaller one.
    for (double rise : {119.70, 119.75}) {
        const nlohmann::json r = report(symmetricCam(rise));
        ASSERT_EQ(r["concave"].size(), 2u) << rise;
        // The stretches mirror each other about 180°, and the place reported lies in the first.
        EXPECT_NEAR(double(r["concave"][1][0]), 360 - double(r["concave"][0][1]), 1e-6) << rise;
        EXPECT_NEAR(double(r["concave"][1][1]), 360 - double(r["concave"][0][0]), 1e-6) << rise;
        const double at = r["min_concave_radius_at_deg"];
        EXPECT_TRUE(at > double(r["concave"][0][0]) && at < double(r["concave"][0][1])) << rise << ": " << at;
    }
    EXPECT_EQ(fixedText(report(symmetricCam(119.70))["min_concave_radius_at_deg"], 2), "20.42");
}

TEST(Analysis, NarrowFeaturesAreFoundWhateverTheTableDensity)
{
    const struct { const char* cam; size_t stretches; double radius; } cases[] = {
        // Two 0.05° segments of 0.001 mm: concave at both ends of the dwell, 0.305 mm at 100 points a degree
        // before every segment was sampled sixteen times.
        {"--segment rise,0.05,0.001,cycloid --segment dwell,10 --segment return,0.05,0.001,cycloid", 2, 0.305},
        // Law 7 with its points at the very ends: concave stretches a few thousandths of a degree wide.
        {"--segment rise,120,20,two-point,0.0001,0.0001,0.9999,0.9999 --segment return,120,20,cycloid "
         "--base-radius 40", 0, 0},
    };
    for (const auto& c : cases) {
        const nlohmann::json coarse = report(std::string(c.cam) + " --per-degree 10");
        const nlohmann::json fine = report(std::string(c.cam) + " --per-degree 100");
        // Concave somewhere exactly when a smallest concave radius is given.
        for (const nlohmann::json* r : {&coarse, &fine})
            EXPECT_EQ((*r)["concave"].empty(), (*r)["min_concave_radius"].is_null()) << c.cam;
        ASSERT_EQ(coarse["concave"].size(), fine["concave"].size()) << c.cam;
        if (c.stretches > 0) {
            EXPECT_EQ(coarse["concave"].size(), c.stretches) << c.cam;
        }
        for (size_t i = 0; i < coarse["concave"].size(); i++)
            for (int end = 0; end < 2; end++)
                EXPECT_NEAR(double(coarse["concave"][i][end]), double(fine["concave"][i][end]), 1e-8) << c.cam;
        ASSERT_FALSE(coarse["min_concave_radius"].is_null()) << c.cam;
        const double a = coarse["min_concave_radius"], b = fine["min_concave_radius"];
        EXPECT_NEAR(a, b, 1e-9 * a) << c.cam;
        if (c.radius > 0) {
            EXPECT_EQ(fixedText(a, 3), fixedText(c.radius, 3)) << c.cam;
        }
    }
}

TEST(Analysis, CutterAtTheReportedRadiusIsTakenAndJustAboveIsRefusedQuotingTheDifference)
{
    const std::string cam = "harmonic --follower roller --roller-radius 6 --base-radius 40 --lift 30 --rise 80 "
                            "--return 80 --toolpath " + scratch("cut.nc");
    const double radius = report("harmonic --follower roller --roller-radius 6 --base-radius 40 --lift 30 --rise 80 "
                                 "--return 80")["min_concave_radius"];
    // The report's own figure, given back at another density, is not larger than itself (the path may still meet
    // a cusp where the cutter fits the bend exactly).
    const Outcome fits = runCamprofile("cam " + cam + " --per-degree 37 --cutter-radius " + shortestText(radius));
    EXPECT_EQ(fits.err.find("is larger than"), std::string::npos) << fits.err;
    // A cutter larger by a part in 10^12 is refused, and the radius quoted reads below the cutter.
    for (double factor : {1 + 1e-12, 1 + 1e-6, 1.01}) {
        const double rc = radius * factor;
        const Outcome refused = runCamprofile("cam " + cam + " --cutter-radius " + shortestText(rc));
        ASSERT_EQ(refused.status, 2) << factor;
        std::smatch quoted;
        ASSERT_TRUE(std::regex_search(refused.err, quoted, std::regex("concave radius, ([0-9.]+) mm"))) << refused.err;
        EXPECT_LT(std::stod(quoted[1]), rc) << refused.err;
        EXPECT_NE(refused.err.find(shortestText(rc) + " mm is larger"), std::string::npos) << refused.err;
    }
}

TEST(Analysis, SvgProfileIsWrittenWithTheDigitsItsToleranceNeeds)
{
    // The arcs' ends as the fit computes them (a second construction of the written path), and as written.
    CamDimensions dimensions;
    dimensions.law.id = 2;
    dimensions.baseRadius = 40;
    dimensions.lift = 20;
    const CamDesign cam = camDesignFor(dimensions);
    for (double tolerance : {1e-6, 1e-5, 1e-3}) {
        const std::string svg = scratch("tolerance.svg");
        const Outcome result = runCamprofile("cam cycloid --base-radius 40 --lift 20 --profile " + svg +
                                             " --tolerance " + shortestText(tolerance));
        ASSERT_EQ(result.status, 0) << result.err;
        const std::string text = readFile(svg);
        const size_t from = text.find(" d=\"", text.find("id=\"cam-contour\"")) + 4;
        std::istringstream path(text.substr(from, text.find('"', from) - from));
        const std::vector<ArcPiece> arcs = fitCamCurve(cam, WORKING_CONTOUR, 0, tolerance).arcs;
        std::vector<double> ends;  // x, y of every arc's end, from the path's "A rx ry 0 0 sweep x y"
        for (std::string word; path >> word;)
            if (word == "A") {
                double rx, ry, rotation, large, sweep, x, y;
                path >> rx >> ry >> rotation >> large >> sweep >> x >> y;
                ends.insert(ends.end(), {x, y});
            } else if (word == "L") {
                double x, y;
                path >> x >> y;
                ends.insert(ends.end(), {x, y});
            }
        ASSERT_EQ(ends.size(), 2 * arcs.size()) << tolerance;
        // Rounding adds at most a hundredth of the tolerance, and the default keeps its six places.
        for (size_t i = 0; i < arcs.size(); i++) {
            EXPECT_NEAR(ends[2 * i], arcs[i].x1, tolerance / 100) << tolerance;
            EXPECT_NEAR(ends[2 * i + 1], arcs[i].y1, tolerance / 100) << tolerance;
        }
        if (tolerance == 1e-3) {
            EXPECT_NE(text.find("r=\"40.000000\""), std::string::npos) << "six places at the default";
        }
    }
}

// A grooved cam's walls are the pitch curve moved out and in by w = RF + clearance / 2. The check finds their
// smallest radii from the pitch curve's curvature (1/k -+ w where it is convex, 1/|k| +- w where it is concave);
// here each wall is built from the pitch curve's points alone (the normal from the neighbours' chord) and its radius
// taken through three neighbouring points, every 0.02 degrees. Both cams bend the pitch curve concave in the
// return, where the outer wall is tightest: the concave side must count.
TEST(Analysis, GrooveWallsAreAsTightAsTheWallsBuiltPointByPoint)
{
    const struct { int law; double baseRadius, lift, clearance; } cases[] = {{1, 20, 30, 2}, {3, 25, 35, 0}};
    for (const auto& c : cases) {
        CamDimensions dimensions;
        dimensions.law.id = c.law;
        dimensions.baseRadius = c.baseRadius;
        dimensions.lift = c.lift;
        dimensions.riseDeg = 90;
        dimensions.dwellDeg = 30;
        dimensions.returnDeg = 90;
        dimensions.rollerRadius = 4;
        CamDesign cam = camDesignFor(dimensions);
        cam.groove = CamGroove{c.clearance, 5, 0};
        const CamAnalysis analysis = analyseCam(cam, 10);
        ASSERT_TRUE(analysis.check.groove);
        const GrooveCheck& groove = *analysis.check.groove;
        ASSERT_LT(groove.minConcavePitchRadius, 1e6) << "the pitch curve is concave somewhere";
        const double w = 4 + c.clearance / 2;
        const int n = 18000;
        std::vector<double> px(n), py(n);
        for (int j = 0; j < n; j++) {
            const CamPoint point = camPointAt(cam, 360.0 * j / n);
            px[j] = point.pitchX, py[j] = point.pitchY;
        }
        for (int side : {-1, 1}) {
            std::vector<double> x(n), y(n);
            for (int j = 0; j < n; j++) {
                // The pitch curve runs counter-clockwise as theta grows: its outward normal is the chord turned
                // clockwise.
                const double dx = px[(j + 1) % n] - px[(j + n - 1) % n], dy = py[(j + 1) % n] - py[(j + n - 1) % n];
                const double length = std::hypot(dx, dy);
                x[j] = px[j] + side * w * dy / length, y[j] = py[j] - side * w * dx / length;
            }
            double smallest = HUGE_VAL;
            for (int j = 0; j < n; j++) {
                const int a = (j + n - 1) % n, b = (j + 1) % n;
                const double ab = std::hypot(x[b] - x[a], y[b] - y[a]), aj = std::hypot(x[j] - x[a], y[j] - y[a]);
                const double jb = std::hypot(x[b] - x[j], y[b] - y[j]);
                const double cross = (x[j] - x[a]) * (y[b] - y[a]) - (y[j] - y[a]) * (x[b] - x[a]);
                smallest = std::min(smallest, ab * aj * jb / (2 * std::fabs(cross)));
            }
            const AngleExtreme& reported = side < 0 ? groove.innerWallMinRadius : groove.outerWallMinRadius;
            EXPECT_NEAR(reported.value, smallest, 1e-3 * smallest)
                << "law " << c.law << (side < 0 ? ", inner wall" : ", outer wall");
        }
    }
}

TEST(NumberText, ShortestReadableAndSignificantTextsMatchTheLibrarysOwn)
{
    // std::to_chars (shortest, fixed for the readable range) and printf's %g are the independent truths.
    std::vector<double> values = {0, -0.0, 0.1, 1e22, 123456, -2.5e-7, 1e15, 999999999999999.9, 5e-324, 1.7e308,
                                  0.00010134463552816109, 258.03993046314645, 1e-6, 9.999999e-7, 30.5, 100000};
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; i++) {
        const double mantissa = std::uniform_real_distribution<double>(-10, 10)(random);
        values.push_back(std::ldexp(mantissa, static_cast<int>(random() % 200) - 100));
    }
    for (double value : values) {
        char text[400];
        EXPECT_EQ(shortestText(value), std::string(text, std::to_chars(text, text + sizeof text, value).ptr));
        const double size = std::fabs(value);
        const auto form = value == 0 || (size >= 1e-6 && size < 1e15) ? std::chars_format::fixed
                                                                       : std::chars_format::general;
        EXPECT_EQ(readableText(value), std::string(text, std::to_chars(text, text + sizeof text, value, form).ptr));
        for (int digits : {6, 10}) {
            std::snprintf(text, sizeof text, "%.*g", digits, value);
            EXPECT_EQ(significantText(value, digits), text);
        }
    }
}
