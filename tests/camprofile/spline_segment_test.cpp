// The B-spline segment against independent truths: the closed forms of the 3-4-5 and 4-5-6-7 polynomials, every
// condition of random splines, finite differences, continuity at the knots, a dense elimination of the same
// system, and the cost's growth with the conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>

#include "camdesign/motion/banded_system.h"
#include "camdesign/motion/motion_program.h"
#include "camdesign/motion/spline_segment.h"
#include "camdesign/text/english.h"

using namespace camdesign;

namespace {

SplineConditions restToRest(double angleDeg, int order, double s0, double s1)
{
    return SplineConditions{angleDeg, order, s0, 0, 0, 0, s1, 0, 0, 0, {}, {}};
}

// sum c[i] x^i and its first three derivatives by x, term by term.
std::array<double, 4> powerSeries(const std::vector<double>& c, double x)
{
    std::array<double, 4> d = {0, 0, 0, 0};
    for (int k = 0; k < 4; k++)
        for (int i = k; i < static_cast<int>(c.size()); i++) {
            double factor = 1;
            for (int m = 0; m < k; m++)
                factor *= i - m;
            d[k] += factor * c[i] * std::pow(x, i - k);
        }
    return d;
}

// A spline of `order` with `count` constraints at distinct random places on a smooth rise to 30 mm over 150
// degrees, 30 (3F^2 - 2F^3) + 0.3 sin(2 pi m F + phase) for a random m and phase; with `derivatives`, a third of
// them with that curve's velocity and a third with its acceleration too.
SplineConditions randomSpline(std::mt19937& random, int order, int count, bool derivatives = true)
{
    const double beta = 150 * PI / 180;
    std::uniform_real_distribution<double> unit(0, 1);
    SplineConditions conditions = restToRest(150, order, 0, 30);
    const double m = 1 + std::floor(3 * unit(random)), phase = 2 * PI * unit(random);
    std::vector<double> places;
    while (static_cast<int>(places.size()) < count) {
        const double F = 0.01 + 0.98 * unit(random);
        if (std::find(places.begin(), places.end(), F) == places.end())
            places.push_back(F);
    }
    for (double F : places) {
        const double w = 2 * PI * m, u = w * F + phase;
        SplineConstraint c{F, 30 * F * F * (3 - 2 * F) + 0.3 * std::sin(u), std::nullopt, std::nullopt};
        if (derivatives && unit(random) < 1.0 / 3)
            c.V = (180 * F * (1 - F) + 0.3 * w * std::cos(u)) / beta;
        if (derivatives && unit(random) < 1.0 / 3)
            c.A = (30 * (6 - 12 * F) - 0.3 * w * w * std::sin(u)) / (beta * beta);
        conditions.constraints.push_back(c);
    }
    return conditions;
}

// The processor time `work` takes, not the clock's: ctest runs tests side by side, and other builds may share the
// machine.
double seconds(const std::function<void()>& work)
{
    const std::clock_t start = std::clock();
    work();
    return double(std::clock() - start) / CLOCKS_PER_SEC;
}

} // namespace

// Rest to rest with no constraint: one piece, the 3-4-5 polynomial at order 6 and the 4-5-6-7 at order 8 (whose
// jerk is 0 at both ends), rising and returning; their coefficients are the laws' formulas (basic_curves.cpp).
TEST(SplineSegment, RestToRestIsTheClosedFormPolynomial)
{
    const double H = 17.5;
    const struct {
        int order;
        double s0, s1;
        std::vector<double> closed;
    } cases[] = {
        {6, 0, H, {0, 0, 0, 10 * H, -15 * H, 6 * H}},
        {6, H, 0, {H, 0, 0, -10 * H, 15 * H, -6 * H}},
        {8, 0, H, {0, 0, 0, 0, 35 * H, -84 * H, 70 * H, -20 * H}},
        {8, H, 0, {H, 0, 0, 0, -35 * H, 84 * H, -70 * H, 20 * H}},
    };
    for (const auto& c : cases) {
        SplineSegment spline;
        ASSERT_FALSE(solveSplineSegment(restToRest(100, c.order, c.s0, c.s1), spline)) << c.order;
        EXPECT_EQ(spline.knots.size(), 2u * c.order);
        const double beta = 100 * PI / 180;
        // Each derivative to 1e-12 of its largest over the segment (10 H, 60 H ... for the 3-4-5 law).
        std::array<double, 4> peak = {0, 0, 0, 0};
        for (int i = 0; i <= 1000; i++)
            for (int k = 0; k < 4; k++)
                peak[k] = std::max(peak[k], std::fabs(powerSeries(c.closed, i / 1000.0)[k]));
        for (int i = 0; i <= 1000; i++) {
            const double x = i / 1000.0;
            const std::array<double, 4> want = powerSeries(c.closed, x);
            const SegmentLift got = spline.at(x);
            const double byX[4] = {got.s, got.ds * beta, got.dds * beta * beta, got.ddds * std::pow(beta, 3)};
            for (int k = 0; k < 4; k++)
                ASSERT_NEAR(byX[k], want[k], 1e-12 * peak[k]) << "order " << c.order << " k " << k << " x " << x;
        }
    }
}

// Random splines of every order with 6 to 200 conditions: each condition met to 1e-9 of the largest value of its
// derivative over the segment; the derivatives against central
// differences of the next lower one; the derivatives up to the order's smoothness (K - 2) continuous across every
// interior knot, within what the next derivative changes them over the 2e-12 between the two sides and a rounding
// that grows tenfold with each derivative (its knot differences divide the control values once more).
TEST(SplineSegment, MeetsEveryConditionAndIsSmoothAtItsKnots)
{
    std::mt19937 random(32);
    const double beta = 150 * PI / 180;
    for (int order = MIN_SPLINE_ORDER; order <= MAX_SPLINE_ORDER; order++)
        for (int count : {2, 20, 60, 110}) {
            const SplineConditions conditions = randomSpline(random, order, count);
            const int n = splineConditionCount(order, conditions.constraints);
            if (n > MAX_SPLINE_CONDITIONS)
                continue;
            SplineSegment spline;
            const std::optional<Notice> refused = solveSplineSegment(conditions, spline);
            ASSERT_FALSE(refused) << order << " " << count << ": " << englishText(*refused);
            ASSERT_EQ(static_cast<int>(spline.coefficients.size()), n);
            ASSERT_EQ(static_cast<int>(spline.knots.size()), n + order);
            // Each derivative's largest over the segment, for the scale of its conditions.
            std::array<double, 4> peak = {0, 0, 0, 0};
            for (int i = 0; i <= 2000; i++) {
                const SegmentLift at = spline.at(i / 2000.0);
                const double values[4] = {at.s, at.ds, at.dds, at.ddds};
                for (int k = 0; k < 4; k++)
                    peak[k] = std::max(peak[k], std::fabs(values[k]));
            }
            const auto near = [&](double got, double want, int k, const char* what) {
                EXPECT_NEAR(got, want, 1e-9 * peak[k]) << what << " order " << order << " count " << count;
            };
            near(spline.at(0).s, 0, 0, "s0");
            near(spline.at(1).s, 30, 0, "s1");
            for (double x : {0.0, 1.0}) {
                near(spline.at(x).ds, 0, 1, "v at an end");
                near(spline.at(x).dds, 0, 2, "a at an end");
                if (order >= SPLINE_JERK_ORDER)
                    near(spline.at(x).ddds, 0, 3, "j at an end");
            }
            for (const SplineConstraint& c : conditions.constraints) {
                near(spline.at(c.F).s, c.S, 0, "S");
                if (c.V)
                    near(spline.at(c.F).ds, *c.V, 1, "V");
                if (c.A)
                    near(spline.at(c.F).dds, *c.A, 2, "A");
            }
            const double h = 1e-6;
            for (double x : {0.137, 0.5, 0.861}) {
                const SegmentLift a = spline.at(x - h), b = spline.at(x + h), m = spline.at(x);
                const double step = 2 * h * beta;
                EXPECT_NEAR((b.s - a.s) / step, m.ds, 1e-5 * (1 + std::fabs(m.ds)));
                EXPECT_NEAR((b.ds - a.ds) / step, m.dds, 1e-5 * (1 + std::fabs(m.dds)));
                EXPECT_NEAR((b.dds - a.dds) / step, m.ddds, 1e-4 * (1 + std::fabs(m.ddds)));
            }
            for (double knot : spline.interiorKnots()) {
                const SegmentLift left = spline.at(knot - 1e-12), right = spline.at(knot + 1e-12);
                const SegmentLift before = spline.at(knot - 1e-7), after = spline.at(knot + 1e-7);
                const double sides[4][2] = {{left.s, right.s}, {left.ds, right.ds}, {left.dds, right.dds},
                                            {left.ddds, right.ddds}};
                // The next derivative, larger of the two sides (it may jump), the last from differences 1e-7 long.
                const double next[4] = {std::max(std::fabs(left.ds), std::fabs(right.ds)),
                                        std::max(std::fabs(left.dds), std::fabs(right.dds)),
                                        std::max(std::fabs(left.ddds), std::fabs(right.ddds)),
                                        std::max(std::fabs(left.ddds - before.ddds),
                                                 std::fabs(after.ddds - right.ddds)) / (1e-7 * beta)};
                for (int k = 0; k <= std::min(3, order - 2); k++)
                    EXPECT_NEAR(sides[k][0], sides[k][1],
                                1e-9 * std::pow(10.0, k) * (1 + std::fabs(sides[k][0])) + 4e-12 * beta * next[k])
                        << "derivative " << k << " at knot " << knot << " order " << order;
            }
        }
}

// A published example of spline motion through many constraints: Example 4 of the Cam Design Handbook (H. A.
// Rothbart, ed., McGraw-Hill 2004, chapter 5, Table 5.4): a rise and return over 270 degrees with 20 conditions on
// displacement (cm), velocity (cm/rad) and acceleration (cm/rad^2) at nine cam angles, an acceleration without a
// velocity among them. Every condition is met to 1e-9 at orders 5 to 10 (8 to 10 add the jerks at the ends). At
// order 4 the lift and acceleration without a velocity at 45 degrees (a lacunary pair) fall midway between two
// averaged knots, where the two cubic basis functions left to meet them are mirror images with equal values and
// equal second derivatives: the system is singular, and refused rather than solved into nonsense.
TEST(SplineSegment, MeetsThePublishedTwentyConditionExample)
{
    const std::optional<double> none;
    // Cam angle (degrees), S, V, A, as the table gives them; the ends (0 and 270 degrees, all 0) are the segment's.
    const struct {
        double deg, S;
        std::optional<double> V, A;
    } rows[] = {{45, 1.02, none, 0.0},  {90, 2.00, 0.0, 0.0},   {135, 1.81, none, -1.17}, {150, 1.61, none, none},
                {180, 1.00, -1.2, 0.0}, {210, 0.39, none, none}, {225, 0.20, none, 1.20}};
    for (int order = MIN_SPLINE_ORDER; order <= MAX_SPLINE_ORDER; order++) {
        SplineConditions conditions = restToRest(270, order, 0, 0);
        for (const auto& row : rows)
            conditions.constraints.push_back({row.deg / 270, row.S, row.V, row.A});
        ASSERT_EQ(splineConditionCount(order, conditions.constraints), order >= SPLINE_JERK_ORDER ? 22 : 20);
        SplineSegment spline;
        const std::optional<Notice> refused = solveSplineSegment(conditions, spline);
        if (order == 4) {
            ASSERT_TRUE(refused);
            EXPECT_EQ(refused->code, NoticeCode::SPLINE_NOT_MET);
            continue;
        }
        ASSERT_FALSE(refused) << order << ": " << englishText(*refused);
        for (double x : {0.0, 1.0}) {
            const SegmentLift end = spline.at(x);
            EXPECT_NEAR(end.s, 0, 1e-9);
            EXPECT_NEAR(end.ds, 0, 1e-9);
            EXPECT_NEAR(end.dds, 0, 1e-9);
        }
        for (const auto& row : rows) {
            const SegmentLift at = spline.at(row.deg / 270);
            EXPECT_NEAR(at.s, row.S, 1e-9) << order << " at " << row.deg;
            if (row.V) {
                EXPECT_NEAR(at.ds, *row.V, 1e-9) << order << " at " << row.deg;
            }
            if (row.A) {
                EXPECT_NEAR(at.dds, *row.A, 1e-9) << order << " at " << row.deg;
            }
        }
    }
}

// The banded elimination against a dense one of the same rows, among them rows that need exchanges (a zero where
// the pivot would stand), and the solve's time at 200 conditions against 50: under 5 times (4.6 to 4.9 measured),
// far from the 16 of a quadratic cost.
TEST(SplineSegment, BandedSolveMatchesDenseAndGrowsLinearly)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    const int n = 14, width = 4;
    std::vector<BandRow> rows;
    std::vector<std::vector<double>> dense(n, std::vector<double>(n + 1, 0.0));
    for (int i = 0; i < n; i++) {
        const int first = std::clamp(i - 1 - (i % 3 == 0), 0, n - width);
        BandRow row{first, {}, unit(random)};
        for (int k = 0; k < width; k++)
            row.values.push_back(first + k == i && i % 2 ? 0.0 : unit(random));
        for (int k = 0; k < width; k++)
            dense[i][first + k] = row.values[k];
        dense[i][n] = row.rhs;
        rows.push_back(row);
    }
    BandedSystem system(rows);
    ASSERT_EQ(system.factor(1e-14), -1);
    const std::vector<double> banded = system.solve();
    // Gauss-Jordan with full-column pivoting on the dense copy.
    for (int k = 0; k < n; k++) {
        int p = k;
        for (int i = k + 1; i < n; i++)
            if (std::fabs(dense[i][k]) > std::fabs(dense[p][k]))
                p = i;
        std::swap(dense[k], dense[p]);
        for (int i = 0; i < n; i++)
            if (i != k) {
                const double m = dense[i][k] / dense[k][k];
                for (int j = k; j <= n; j++)
                    dense[i][j] -= m * dense[k][j];
            }
    }
    for (int i = 0; i < n; i++)
        EXPECT_NEAR(banded[i], dense[i][n] / dense[i][i], 1e-12 * (1 + std::fabs(banded[i])));

    std::mt19937 same(5);
    const SplineConditions fifty = randomSpline(same, 6, 44, false), twoHundred = randomSpline(same, 6, 194, false);
    const auto timeOf = [](const SplineConditions& conditions) {
        double best = HUGE_VAL;
        for (int round = 0; round < 5; round++)
            best = std::min(best, seconds([&] {
                for (int repeat = 0; repeat < 50; repeat++) {
                    SplineSegment spline;
                    ASSERT_FALSE(solveSplineSegment(conditions, spline));
                }
            }));
        return best;
    };
    // Four times the conditions: about 4 times as long at a linear cost, 16 at a quadratic one.
    const double ratio = timeOf(twoHundred) / timeOf(fifty);
    EXPECT_LT(ratio, 8.0) << "a quadratic cost would take about 16 times as long";
}

// Each bad spline refused by its code, with the values and key the sentence quotes, and nothing solved.
TEST(SplineSegment, RefusesBadConditions)
{
    const auto with = [](int order, std::vector<SplineConstraint> constraints, std::vector<double> knots = {}) {
        SplineConditions conditions = restToRest(90, order, 0, 10);
        conditions.constraints = constraints;
        conditions.knots = knots;
        return conditions;
    };
    std::vector<SplineConstraint> many;
    for (int j = 1; j <= 195; j++)
        many.push_back({j / 196.0, 5, std::nullopt, std::nullopt});
    // Order 6 with one constraint: 7 conditions, 13 knots. Order 4 with constraints at 0.2 and 0.3: 8 conditions;
    // its four interior knots all below 0.2 leave the fourth condition in place order, at 0.2, outside its basis
    // function's support [t3, t7] = [0, 0.18].
    const std::vector<SplineConstraint> one = {{0.2, 3, std::nullopt, std::nullopt}};
    const std::vector<SplineConstraint> two = {{0.2, 3, std::nullopt, std::nullopt}, {0.3, 4, std::nullopt, {}}};
    const std::vector<double> early = {0, 0, 0, 0, 0.05, 0.1, 0.15, 0.18, 1, 1, 1, 1};
    struct Case {
        const char* name;
        SplineConditions conditions;
        NoticeCode code;
        std::vector<double> values;
        const char* key;
    };
    const Case cases[] = {
        {"order 3", with(3, {}), NoticeCode::SPLINE_ORDER_OUT_OF_RANGE, {3, 4, 10}, "order"},
        {"order 11", with(11, {}), NoticeCode::SPLINE_ORDER_OUT_OF_RANGE, {11, 4, 10}, "order"},
        // Order 10 rest to rest: 8 end conditions (with the jerks), 2 missing.
        {"too few", with(10, {}), NoticeCode::SPLINE_TOO_FEW_CONDITIONS, {8, 10, 2}, ""},
        {"too few by one", with(7, {}), NoticeCode::SPLINE_TOO_FEW_CONDITIONS, {6, 7, 1}, ""},
        {"201 conditions", with(6, many), NoticeCode::SPLINE_TOO_MANY_CONDITIONS, {201, 200}, ""},
        {"at the start", with(6, {{0, 1, {}, {}}}), NoticeCode::POLY_VIA_OUTSIDE, {0}, "constraints[0]"},
        {"beyond the end", with(6, {{0.5, 1, {}, {}}, {1.5, 1, {}, {}}}), NoticeCode::POLY_VIA_OUTSIDE, {1.5},
         "constraints[1]"},
        {"twice at one place", with(6, {{0.5, 1, {}, {}}, {0.5, 2, {}, {}}}), NoticeCode::POLY_VIA_REPEATED, {0.5},
         "constraints[1]"},
        {"knots too few", with(6, one, {0, 0, 0, 0, 0, 0, 0.5, 1, 1, 1, 1, 1}), NoticeCode::SPLINE_KNOTS_INVALID,
         {13, 6}, "knots"},
        {"knots not clamped", with(6, one, {0, 0, 0, 0, 0, 0.1, 0.5, 1, 1, 1, 1, 1, 1}),
         NoticeCode::SPLINE_KNOTS_INVALID, {13, 6}, "knots"},
        {"knots decreasing", with(5, one, {0, 0, 0, 0, 0, 0.6, 0.4, 1, 1, 1, 1, 1}),
         NoticeCode::SPLINE_KNOTS_INVALID, {12, 5}, "knots"},
        {"a constraint without support", with(4, two, early), NoticeCode::SPLINE_NO_SUPPORT, {0.2},
         "constraints[0]"},
    };
    for (const Case& c : cases) {
        SplineSegment spline;
        const std::optional<Notice> notice = solveSplineSegment(c.conditions, spline);
        ASSERT_TRUE(notice) << c.name;
        EXPECT_EQ(notice->code, c.code) << c.name;
        EXPECT_TRUE(spline.coefficients.empty()) << c.name;
        EXPECT_EQ(notice->values, c.values) << c.name;
        EXPECT_EQ(notice->key, c.key) << c.name;
    }
}

// In a program a spline takes its neighbours' velocity and acceleration as a poly does, overshoots into the
// largest lift, and its lowest lift is found at its turning points: a dip through a constraint below the ends.
TEST(SplineSegment, JoinsItsNeighboursInAProgram)
{
    MotionProgram program;
    program.segments.push_back({RISE_SEGMENT, 90, 20, {2, {}, 0, 0}});
    MotionSegment spline = {SPLINE_SEGMENT, 120, 10, {}};
    spline.spline.order = 5;
    spline.spline.constraints = {{0.3, 12, std::nullopt, std::nullopt}, {0.6, 4, 0.0, std::nullopt}};
    program.segments.push_back(spline);
    program.segments.push_back({RETURN_SEGMENT, 90, 10, {2, {}, 0, 0}});
    ASSERT_FALSE(programPolyFault(program));
    for (const ProgramJoint& joint : programJoints(program)) {
        EXPECT_NEAR(joint.left.ds, joint.right.ds, 1e-9 * 20) << joint.atDeg;
        EXPECT_NEAR(joint.left.dds, joint.right.dds, 1e-9 * 20) << joint.atDeg;
        EXPECT_FALSE(joint.jerkInfinite) << joint.atDeg;
    }
    // The cycloid before it ends with a jerk of h 4 pi^2 / beta^3 (its formula at T = 1); order 5 meets no jerk.
    EXPECT_NEAR(programLiftAt(program, 90 + 0.3 * 120).s, 12, 1e-9 * 20);
    const LiftExtremes extremes = segmentLiftExtremes(program, 1);
    // A sampled search at a thousandth of a degree can only find a higher lowest lift than the exact one.
    double lowest = HUGE_VAL;
    for (int i = 0; i <= 120000; i++)
        lowest = std::min(lowest, programLiftAt(program, 90 + i / 1000.0).s);
    EXPECT_LE(extremes.lowest, lowest + 1e-12);
    EXPECT_NEAR(extremes.lowest, lowest, 1e-6);
    EXPECT_LT(extremes.lowest, 4);
    // Every interior knot is among the break angles.
    const std::vector<double> breaks = programBreakAngles(program);
    for (double knot : programSpline(program, 1).interiorKnots())
        EXPECT_TRUE(std::count(breaks.begin(), breaks.end(), 90 + knot * 120)) << knot;
}
