// Motion tables against the cycloid they were sampled from: interpolated, and fitted through seeded noise; the
// reader's refusals by line; a table of 100,000 points read and fitted in well under a second.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <random>

#include "camdesign/analysis/cam_check.h"
#include "camdesign/motion/motion_program.h"
#include "camdesign/motion/motion_table.h"
#include "curves/motion_laws.h"

using namespace camdesign;

namespace {

// The cycloid rise of H over beta (curves/motion_laws.h's law 2) sampled every `step` degrees as deg,lift, each
// lift moved by up to +-noise (seeded) but the ends.
std::string cycloidTable(double H, double angleDeg, double step, double noise)
{
    std::mt19937 random(2);
    std::uniform_real_distribution<double> off(-noise, noise);
    std::string text = "deg,lift\n";
    const int count = static_cast<int>(std::lround(angleDeg / step));
    for (int i = 0; i <= count; i++) {
        const double T = double(i) / count;
        const double s = H * evaluateLaw(2, T, {}).S + (i > 0 && i < count ? off(random) : 0);
        char line[64];
        std::snprintf(line, sizeof line, "%.17g,%.17g\n", i * step, s);
        text += line;
    }
    return text;
}

} // namespace

// Every 2 degrees over a 120-degree rise of 20 mm: through every point, within 1e-6 mm of the cycloid everywhere
// and its acceleration within 1e-3 of the cycloid's peak 2 pi H / beta^2; with noise of +-0.002 mm and fit=0.002
// the residual's root mean square at most 0.002 mm and the acceleration's peak within 2 % of the cycloid's. The
// cycloid's jerk changes sign twice (cos 2 pi T); the noise interpolated makes it change dozens of times, which the
// cam's check warns about as the table's segment (before a return of the cycloid), and fitted it does not.
TEST(MotionTable, MeetsTheCycloidItWasSampledFrom)
{
    const double H = 20, angle = 120, beta = angle * PI / 180, peak = 2 * PI * H / (beta * beta);
    const struct {
        double noise, fit;
        bool wavers;
    } cases[] = {{0, 0, false}, {0.002, 0, true}, {0.002, 0.002, false}};
    for (const auto& c : cases) {
        MotionTable table;
        ASSERT_FALSE(readMotionTable(cycloidTable(H, angle, 2, c.noise), table));
        ASSERT_EQ(table.points.size(), 61u);
        TableFit fit;
        ASSERT_FALSE(fitMotionTable(table, {angle, 0, 0, 0, 0, 0, c.fit}, fit));
        double largest = 0;
        for (int i = 0; i <= 6000; i++) {
            const double T = i / 6000.0;
            const LawSample law = evaluateLaw(2, T, {});
            const SegmentLift got = fit.spline.at(T);
            largest = std::max(largest, std::fabs(got.dds));
            if (c.noise == 0) {
                ASSERT_NEAR(got.s, H * law.S, 1e-6) << T;
                ASSERT_NEAR(got.dds, H * law.A / (beta * beta), 1e-3 * peak) << T;
            }
        }
        if (c.fit == 0) {
            EXPECT_LT(fit.residualMax, 1e-9);
        } else {
            EXPECT_LE(fit.residualRms, c.noise);
            EXPECT_GT(fit.residualRms, c.noise / 4) << "smoothed, not interpolated";
            EXPECT_NEAR(largest, peak, 0.02 * peak);
        }
        // The first and last points exactly, at rest at both ends.
        EXPECT_NEAR(fit.spline.at(0).s, 0, 1e-12);
        EXPECT_NEAR(fit.spline.at(1).s, H, 1e-9 * H);
        for (double x : {0.0, 1.0})
            EXPECT_NEAR(fit.spline.at(x).ds, 0, 1e-9 * H / beta);
        EXPECT_EQ(fit.moves, 1);
        if (!c.wavers) {
            EXPECT_EQ(fit.jerkSignChanges, 2);
        }
        CamDesign cam;
        MotionSegment segment = {TABLE_SEGMENT, angle, H, {}};
        segment.table = {table, c.fit};
        cam.program.segments = SegmentList({segment, {RETURN_SEGMENT, angle, H, {2, {}, 0, 0}}});
        int warned = 0;
        for (const Notice& warning : checkCam(cam, 1).warnings)
            if (warning.code == NoticeCode::TABLE_JERK_WAVERS) {
                warned++;
                EXPECT_EQ(warning.key, "segments[0].table");
                EXPECT_EQ(warning.values, (std::vector<double>{1, double(fit.jerkSignChanges), 4, 1}));
            }
        EXPECT_EQ(warned, c.wavers ? 1 : 0) << "noise " << c.noise << " fit " << c.fit;
    }
}

// Each bad table refused by its code, with its line (or count) first.
TEST(MotionTable, RefusesBadTablesNamingTheLine)
{
    const struct {
        const char* text;
        double angle, s0, fit;
        NoticeCode code;
        std::vector<double> values;
    } cases[] = {
        {"x,y\n0,0\n", 90, 0, 0, NoticeCode::TABLE_HEADER, {1}},
        {"\n\ndeg,lift\n0,0\n30,1\n60;2\n90,3\n", 90, 0, 0, NoticeCode::TABLE_NOT_NUMBERS, {6}},
        {"deg,lift\n0,0\n30,nan\n", 90, 0, 0, NoticeCode::TABLE_NOT_NUMBERS, {3}},
        {"deg,lift\n0,0\n30,1\n30,2\n90,3\n", 90, 0, 0, NoticeCode::TABLE_NOT_INCREASING, {4, 30, 30}},
        {"t,s\n0,0\n0.5,1\n1,2\n", 90, 0, 0, NoticeCode::TABLE_POINT_COUNT, {3, 4, 100000}},
        {"deg,lift\n0,0\n30,1\n60,2\n80,3\n", 90, 0, 0, NoticeCode::TABLE_NOT_SPANNING, {0, 80, 90}},
        {"t,s\n0.1,0\n0.4,1\n0.7,2\n1,3\n", 90, 0, 0, NoticeCode::TABLE_NOT_SPANNING, {0.1, 1, 1}},
        {"t,s\n0,1\n0.4,1\n0.7,2\n1,3\n", 90, 0, 0, NoticeCode::TABLE_START_MISMATCH, {1, 0}},
        {"t,s\n0,0\n0.4,1\n0.7,2\n1,3\n", 90, 0, -0.1, NoticeCode::TABLE_FIT_NEGATIVE, {-0.1}},
    };
    for (const auto& c : cases) {
        MotionTable table;
        std::optional<Notice> notice = readMotionTable(c.text, table);
        TableFit fit;
        if (!notice)
            notice = fitMotionTable(table, {c.angle, c.s0, 0, 0, 0, 0, c.fit}, fit);
        ASSERT_TRUE(notice) << c.text;
        EXPECT_EQ(notice->code, c.code) << c.text;
        EXPECT_EQ(notice->values, c.values) << c.text;
        EXPECT_TRUE(fit.spline.coefficients.empty()) << c.text;
    }
}

// 100,000 points of a cycloid with noise, read and fitted to fit=0.002: about 0.7 s on the 2-core machine, bounded at
// 3 s here. Timed by the processor time this process spent, not the clock's: ctest runs tests side by side, and
// other builds may share the machine. Fitted on the knots of every 100th point, the acceleration's peak is the
// cycloid's 2 pi H / beta^2 within 2 % and its jerk changes sign twice, as for the table of every 2 degrees (with a
// knot at every point the normal equations lost their digits: a peak 13 times the cycloid's).
TEST(MotionTable, ReadsAndFitsAHundredThousandPointsQuickly)
{
    const double H = 20, angle = 100, beta = angle * PI / 180, peak = 2 * PI * H / (beta * beta);
    const std::string text = cycloidTable(H, angle, angle / 99999, 0.002);
    const std::clock_t start = std::clock();
    MotionTable table;
    ASSERT_FALSE(readMotionTable(text, table));
    TableFit fit;
    ASSERT_FALSE(fitMotionTable(table, {angle, 0, 0, 0, 0, 0, 0.002}, fit));
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_EQ(table.points.size(), 100000u);
    EXPECT_LE(fit.residualRms, 0.002);
    EXPECT_LT(seconds, 3.0);
    double largest = 0;
    for (int i = 0; i <= 6000; i++)
        largest = std::max(largest, std::fabs(fit.spline.at(i / 6000.0).dds));
    EXPECT_NEAR(largest, peak, 0.02 * peak);
    EXPECT_EQ(fit.jerkSignChanges, 2);
    std::printf("100,000 points read and fitted in %.3f s\n", seconds);
}

// In a program a table takes its neighbours' velocity and acceleration (here a cv's before it, a dwell after), and
// a first lift that misses the segment before is refused under the table's key.
TEST(MotionTable, JoinsItsNeighboursInAProgram)
{
    MotionSegment table = {TABLE_SEGMENT, 90, 0, {}};
    ASSERT_FALSE(readMotionTable("t,s\n0,10\n0.3,14\n0.6,17\n1,20\n", table.table.table));
    table.lift = 20;
    MotionProgram program;
    program.segments = SegmentList({{CV_SEGMENT, 45, 10, {}}, table, {DWELL_SEGMENT, 45, 0, {}},
                                    {RETURN_SEGMENT, 120, 20, {2, {}, 0, 0}}});
    ASSERT_FALSE(programPolyFault(program));
    // 10 mm over 45 degrees at constant velocity: 12.732 mm/rad, met by the table's start.
    // The table's two joints (the cv's start from rest, a jump a real program refuses, is not the table's).
    for (const ProgramJoint& joint : programJoints(program)) {
        if (joint.after != 1 && joint.before != 1)
            continue;
        EXPECT_NEAR(joint.left.ds, joint.right.ds, 1e-9 * 20) << joint.atDeg;
        EXPECT_NEAR(joint.left.dds, joint.right.dds, 1e-9 * 20) << joint.atDeg;
    }
    EXPECT_NEAR(programLiftAt(program, 45 + 0.3 * 90).s, 14, 1e-9);
    table.table.table.points[0][1] = 9;
    program.segments.set(1, table);
    const std::optional<Notice> refused = programPolyFault(program);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, NoticeCode::TABLE_START_MISMATCH);
    EXPECT_EQ(refused->key, "segments[1].table");
}
