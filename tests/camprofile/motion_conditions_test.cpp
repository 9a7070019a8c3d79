// Motion from end conditions: the polynomial segment and the sine-constant-cosine family against closed forms,
// the window's own laws (curves/motion_laws.h) and finite differences.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "camdesign/motion/law_characteristics.h"
#include "camdesign/motion/motion_program.h"
#include "camdesign/motion/poly_segment.h"
#include "camdesign/motion/scca_law.h"
#include "camdesign/text/english.h"

using namespace camdesign;

namespace {

// The library's own degree, from its PI.
constexpr double DEG = PI / 180;
constexpr int GRID = 20000;

// The k-th derivative by x of sum c[i] x^i, summed term by term.
double polynomialDerivative(const std::vector<double>& c, int k, double x)
{
    double sum = 0;
    for (int i = k; i < static_cast<int>(c.size()); i++) {
        double factor = 1;
        for (int m = 0; m < k; m++)
            factor *= i - m;
        sum += factor * c[i] * std::pow(x, i - k);
    }
    return sum;
}

PolyConditions restToRest(double angleDeg, double s0, double s1)
{
    PolyConditions conditions{angleDeg, s0, s1, 0.0, 0.0, std::nullopt, 0.0, 0.0, std::nullopt, {}};
    return conditions;
}

TEST(PolySegment, MeetsTheClosedForms)
{
    const double H = 12.5, beta = 80 * DEG, V = 7.25;
    PolyConditions jerkFree = restToRest(80, 0, H);
    jerkFree.j0 = jerkFree.j1 = 0.0;
    PolyConditions singleDwell = restToRest(80, 0, 0);
    singleDwell.vias = {{0.5, H}};
    PolyConditions endVelocity = restToRest(80, 0, H);
    endVelocity.v1 = V;
    struct Case {
        const char* name;
        PolyConditions conditions;
        std::vector<double> coefficients;  // the closed form's, of x lowest first
        int law;                           // the window's law it equals rising from 0 to H, or -1
        double peakAcceleration;           // its largest |s''| in mm/rad^2 where known by hand, else 0
    };
    const Case cases[] = {
        // 10x^3 - 15x^4 + 6x^5 and 35x^4 - 84x^5 + 70x^6 - 20x^7: the laws' own formulas (basic_curves.cpp).
        {"rest to rest", restToRest(80, 0, H), {0, 0, 0, 10 * H, -15 * H, 6 * H}, POLYNOMIAL_345, 0},
        {"jerk free", jerkFree, {0, 0, 0, 0, 35 * H, -84 * H, 70 * H, -20 * H}, POLYNOMIAL_4567, 0},
        {"return", restToRest(80, H, 0), {H, 0, 0, -10 * H, 15 * H, -6 * H}, -1, 0},
        // 64x^3 (1 - x)^3 = 64x^3 - 192x^4 + 192x^5 - 64x^6: zero with v, a at both ends, 1 at x = 0.5. By hand,
        // s_xx = H (384x - 2304x^2 + 3840x^3 - 1920x^4), largest in magnitude at x = 0.5: -24 H, so 24 H / beta^2.
        {"single dwell", singleDwell, {0, 0, 0, 64 * H, -192 * H, 192 * H, -64 * H}, -1, 24 * H / (beta * beta)},
        // H (10x^3 - 15x^4 + 6x^5) + V beta (-4x^3 + 7x^4 - 3x^5): the second part has s = s'' = 0 at 1, s' = 1.
        {"end velocity",
         endVelocity,
         {0, 0, 0, 10 * H - 4 * V * beta, -15 * H + 7 * V * beta, 6 * H - 3 * V * beta},
         -1,
         0},
    };
    for (const Case& c : cases) {
        PolySegment segment;
        ASSERT_FALSE(solvePolySegment(c.conditions, segment)) << c.name;
        ASSERT_EQ(segment.coefficients.size(), c.coefficients.size()) << c.name;
        EXPECT_EQ(segment.degree(), static_cast<int>(c.coefficients.size()) - 1) << c.name;
        for (size_t i = 0; i < c.coefficients.size(); i++)
            EXPECT_NEAR(segment.coefficients[i], c.coefficients[i], 1e-11 * H) << c.name << " x^" << i;
        // The closed form's lift and derivatives per radian, and each one's peak, which sets its tolerance.
        std::vector<std::array<double, 4>> truth(GRID + 1);
        double peak[4] = {0, 0, 0, 0};
        for (int i = 0; i <= GRID; i++)
            for (int k = 0; k < 4; k++) {
                truth[i][k] = polynomialDerivative(c.coefficients, k, double(i) / GRID) / std::pow(beta, k);
                peak[k] = std::fmax(peak[k], std::fabs(truth[i][k]));
            }
        double peakAcceleration = 0;
        for (int i = 0; i <= GRID; i++) {
            const double x = double(i) / GRID;
            const SegmentLift lift = segment.at(x);
            peakAcceleration = std::fmax(peakAcceleration, std::fabs(lift.dds));
            const double got[4] = {lift.s, lift.ds, lift.dds, lift.ddds};
            const LawSample law = evaluateLaw(std::max(c.law, 0), x, TwoPoints{});
            const double lawLift[4] = {H * law.S, H * law.V / beta, H * law.A / (beta * beta),
                                       H * law.J / (beta * beta * beta)};
            for (int k = 0; k < 4; k++) {
                EXPECT_NEAR(got[k], truth[i][k], 1e-12 * peak[k]) << c.name << " derivative " << k << " at " << x;
                if (c.law >= 0) {
                    EXPECT_NEAR(got[k], lawLift[k], 1e-12 * peak[k]) << c.name << " as the law at " << x;
                }
            }
        }
        if (c.peakAcceleration > 0) {
            EXPECT_NEAR(peakAcceleration, c.peakAcceleration, 1e-12 * c.peakAcceleration) << c.name;
        }
    }
}

// Conditions with no closed form, up to the most allowed, each met by the solved polynomial.
TEST(PolySegment, MeetsEveryCondition)
{
    PolyConditions skewed{65, 3, 11, -4.0, 30.0, 200.0, 2.5, -12.0, std::nullopt, {{0.7, 9}, {0.2, 4}}};
    PolyConditions most{210, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, {}};
    for (int i = 1; i <= 7; i++)
        most.vias.push_back({i / 8.0, 10 * std::sin(PI * i / 8.0)});
    for (const PolyConditions& c : {skewed, most}) {
        PolySegment segment;
        ASSERT_FALSE(solvePolySegment(c, segment));
        const double beta = c.angleDeg * DEG;
        const SegmentLift start = segment.at(0), end = segment.at(1);
        const std::optional<double> wanted[8] = {c.s0, c.v0, c.a0, c.j0, c.s1, c.v1, c.a1, c.j1};
        const double got[8] = {start.s, start.ds, start.dds, start.ddds, end.s, end.ds, end.dds, end.ddds};
        for (int k = 0; k < 8; k++)
            if (wanted[k]) {
                EXPECT_NEAR(got[k], *wanted[k], 1e-8 * (1 + std::fabs(*wanted[k])) / std::pow(beta, k % 4))
                    << "condition " << k << " of degree " << segment.degree();
            }
        for (const ViaPoint& via : c.vias)
            EXPECT_NEAR(segment.at(via.F).s, via.S, 1e-8) << "via " << via.F;
    }
}

TEST(PolySegment, RefusesBadConditions)
{
    auto withVias = [](std::vector<ViaPoint> vias) {
        PolyConditions conditions = restToRest(90, 0, 10);
        conditions.vias = vias;
        return conditions;
    };
    PolyConditions sixteen = withVias({});
    sixteen.j0 = sixteen.j1 = 0.0;
    for (int i = 1; i <= 8; i++)
        sixteen.vias.push_back({i / 9.0, 1});
    // Lifts at both ends and a jerk: a polynomial of degree 2 has none to give.
    const PolyConditions jerkOfParabola{90, 0, 10, std::nullopt, std::nullopt, 1.0, std::nullopt, std::nullopt,
                                        std::nullopt, {}};
    // An acceleration of 1e308 at 90 degrees: (beta / 2)^2 = 0.617 keeps the condition finite, the polynomial's
    // terms overflow. A jerk of 1e308 at 170 degrees: (beta / 2)^3 = 3.27 takes the condition itself past the
    // largest double.
    PolyConditions hugeAcceleration = restToRest(90, 0, 10), scaledAway = restToRest(170, 0, 10);
    hugeAcceleration.a1 = 1e308;
    scaledAway.j0 = 1e308;
    struct Case {
        const char* name;
        PolyConditions conditions;
        NoticeCode code;
        std::vector<double> values;
        const char* key;
    };
    const Case cases[] = {
        {"via at the start", withVias({{0, 1}}), NoticeCode::POLY_VIA_OUTSIDE, {0}, "via"},
        {"via at the end", withVias({{0.5, 5}, {1, 1}}), NoticeCode::POLY_VIA_OUTSIDE, {1}, "via"},
        {"via beyond", withVias({{1.5, 1}}), NoticeCode::POLY_VIA_OUTSIDE, {1.5}, "via"},
        {"via before", withVias({{-0.25, 1}}), NoticeCode::POLY_VIA_OUTSIDE, {-0.25}, "via"},
        {"via repeated", withVias({{0.3, 1}, {0.6, 2}, {0.3, 1}}), NoticeCode::POLY_VIA_REPEATED, {0.3}, "via"},
        {"sixteen conditions", sixteen, NoticeCode::POLY_TOO_MANY_CONDITIONS, {16, 15}, ""},
        {"singular", jerkOfParabola, NoticeCode::POLY_SINGULAR, {}, ""},
        {"vias too close", withVias({{0.5, 5}, {0.5 + 1e-8, 5}}), NoticeCode::POLY_ILL_CONDITIONED, {}, ""},
        // Each overflow names the condition that causes it, with its value as given.
        {"an acceleration whose terms overflow", hugeAcceleration, NoticeCode::POLY_OVERFLOWS, {1e308}, "a1"},
        {"a jerk that overflows scaled", scaledAway, NoticeCode::POLY_OVERFLOWS, {1e308}, "j0"},
        {"a via near the largest double", withVias({{0.5, 5e307}}), NoticeCode::POLY_OVERFLOWS, {5e307}, "via"},
    };
    for (const Case& c : cases) {
        PolySegment segment;
        const std::optional<Notice> notice = solvePolySegment(c.conditions, segment);
        ASSERT_TRUE(notice) << c.name;
        EXPECT_EQ(notice->code, c.code) << c.name;
        EXPECT_TRUE(segment.coefficients.empty()) << c.name;
        EXPECT_FALSE(englishText(*notice).empty()) << c.name;
        for (size_t i = 0; i < c.values.size(); i++)
            EXPECT_EQ(notice->values.at(i), c.values[i]) << c.name;
        EXPECT_EQ(notice->key, c.key) << c.name;
    }
}

// The places where s' = 0, built from chosen roots of s'(t) (t = 2x - 1): near an end, a pair closer than any grid,
// the fourteen of a degree-15 lift, and none where every root lies outside the segment.
TEST(PolySegment, FindsEveryTurningPoint)
{
    std::vector<double> chebyshev;
    for (int k = 1; k <= 13; k++)
        chebyshev.push_back(std::cos(k * PI / 14));
    const std::vector<std::vector<double>> rootSets = {
        {-0.5, 0.3}, {-1 + 1e-7, 0.2}, {0.1, 0.1 + 1e-6, 0.7}, chebyshev, {1.5, -3}};
    for (const std::vector<double>& roots : rootSets) {
        std::vector<double> slope = {1};  // prod (t - r), lowest power first
        for (double r : roots) {
            slope.push_back(0);
            for (size_t i = slope.size() - 1; i > 0; i--)
                slope[i] = slope[i - 1] - r * slope[i];
            slope[0] *= -r;
        }
        PolySegment lift{{}, {0}, 1};
        for (size_t i = 0; i < slope.size(); i++)
            lift.centred.push_back(slope[i] / double(i + 1));
        std::vector<double> expected;
        for (double r : roots)
            if (r > -1 && r < 1)
                expected.push_back((r + 1) / 2);
        std::sort(expected.begin(), expected.end());
        const std::vector<double> found = lift.turningPoints();
        ASSERT_EQ(found.size(), expected.size()) << roots.size() << " roots from " << roots[0];
        // A root is found to the rounding of s' over its slope there: 1e-16 / 1e-6 near the close pair, still a
        // thousandth of the pair's distance.
        for (size_t i = 0; i < found.size(); i++)
            EXPECT_NEAR(found[i], expected[i], 1e-9) << roots[0];
    }
    // A via a hundredth into a rise from rest: the lift dips just before it, narrower than any grid's step; the
    // lowest lift reported is the lowest of a dense sampling, to its rounding.
    const MotionProgram program{{{DWELL_SEGMENT, 30, 0, {}}, {POLY_SEGMENT, 150, 10, {}, {{}, {}, {}, {}, {}, {}, {{0.01, 0}}}},
                                 {POLY_SEGMENT, 180, 0, {}}}};
    double sampled = 0;
    for (int i = 0; i <= 200000; i++)
        sampled = std::min(sampled, segmentLiftAt(program, 1, i / 200000.0).s);
    ASSERT_LT(sampled, -1e-8);
    EXPECT_NEAR(segmentLiftExtremes(program, 1).lowest, sampled, 1e-12);
}

// The family's members and the window's laws are built separately (composite_curves.cpp, basic_curves.cpp); the
// joints are B/2, (B + C)/2 and their mirrors 1 - T where the pieces have width.
// Programs of polys and cvs: every poly's defaults meet its neighbours (v and a continuous at its joints, the turn
// closing periodically), a cv runs at CHANGE / beta, the joint table's one-sided v and a are the lift's one-sided
// finite differences, its jumps where those differ, and one poly through a via point between rests is the
// single-dwell closed form.
TEST(MotionProgram, PolysMeetTheirNeighbours)
{
    const double H = 20;
    const struct { const char* name; MotionProgram program; } cases[] = {
        {"feed", {{{DWELL_SEGMENT, 30, 0, {}}, {POLY_SEGMENT, 60, 10, {}}, {CV_SEGMENT, 90, 30, {}},
                   {POLY_SEGMENT, 60, 50, {}}, {DWELL_SEGMENT, 30, 0, {}}, {POLY_SEGMENT, 90, 0, {}}}}},
        // A harmonic rise ends with an acceleration the poly after it takes up; the rest closes the turn.
        {"after a harmonic", {{{RISE_SEGMENT, 90, H, {1}}, {POLY_SEGMENT, 60, 30, {}},
                               {RETURN_SEGMENT, 120, 30, {2}}}}},
        // Poly after poly, and the last into the first across 360 degrees.
        {"periodic", {{{POLY_SEGMENT, 150, H, {}, {{}, {}, 3.0, 5.0, -2.0, {}, {{0.5, 12}}}},
                       {POLY_SEGMENT, 210, 0, {}, {{}, {}, {}, 1.5, 0.5, {}, {}}}}}},
        {"single dwell", {{{POLY_SEGMENT, 120, 0, {}, {{}, {}, {}, {}, {}, {}, {{0.5, H}}}}}}},
        // No rest of the turn: the last poly ends at the velocity the first segment, a cv, starts at.
        {"into a cv across 360 degrees", {{{CV_SEGMENT, 90, 30, {}}, {POLY_SEGMENT, 270, 0, {}}}}},
    };
    const double h = 1e-3;  // degrees
    for (const auto& c : cases) {
        const MotionProgram& program = c.program;
        const auto s = [&](double deg) { return programLiftAt(program, deg).s; };
        const std::vector<ProgramJoint> joints = programJoints(program);
        ASSERT_FALSE(joints.empty()) << c.name;
        EXPECT_EQ(joints[0].atDeg, 0) << c.name;
        EXPECT_NEAR(s(360), 0, 1e-12 * H) << c.name;
        for (const ProgramJoint& joint : joints) {
            const double at = joint.atDeg, r = h * DEG;
            // Second-order one-sided differences, each within its own segment (a bound belongs to the earlier one).
            const double before = at > 0 ? at : 360, after = at;
            const double vLeft = (3 * s(before) - 4 * s(before - h) + s(before - 2 * h)) / (2 * r);
            const double aLeft = (2 * s(before) - 5 * s(before - h) + 4 * s(before - 2 * h) - s(before - 3 * h)) / (r * r);
            const double vRight = (-3 * s(after) + 4 * s(after + h) - s(after + 2 * h)) / (2 * r);
            const double aRight = (2 * s(after) - 5 * s(after + h) + 4 * s(after + 2 * h) - s(after + 3 * h)) / (r * r);
            EXPECT_NEAR(joint.left.ds, vLeft, 1e-6 * H) << c.name << " at " << at;
            EXPECT_NEAR(joint.right.ds, vRight, 1e-6 * H) << c.name << " at " << at;
            EXPECT_NEAR(joint.left.dds, aLeft, 2e-3 * H) << c.name << " at " << at;
            EXPECT_NEAR(joint.right.dds, aRight, 2e-3 * H) << c.name << " at " << at;
            // The joint's jump of the acceleration stands where the differences jump (by 0 or by 2 H / rad^2 and
            // more here: the harmonic rise from rest), and only there.
            EXPECT_EQ(joint.jerkInfinite, std::fabs(aRight - aLeft) > 0.1 * H) << c.name << " at " << at;
            // Where a poly or a cv meets another segment, the defaults carry v and a across.
            const auto conditioned = [&](int k) {
                return k < static_cast<int>(program.segments.size()) &&
                       (program.segments[k].kind == POLY_SEGMENT || program.segments[k].kind == CV_SEGMENT);
            };
            if (conditioned(joint.before) || conditioned(joint.after)) {
                EXPECT_NEAR(joint.left.ds, joint.right.ds, 1e-9 * H) << c.name << " at " << at;
                EXPECT_NEAR(joint.left.dds, joint.right.dds, 1e-8 * H) << c.name << " at " << at;
            }
        }
        for (size_t k = 0; k < program.segments.size(); k++)
            if (program.segments[k].kind == CV_SEGMENT)
                for (double x : {0.0, 0.3, 1.0}) {
                    const ProgramLift lift = segmentLiftAt(program, static_cast<int>(k), x);
                    EXPECT_NEAR(lift.ds, program.segments[k].lift / (program.segments[k].angleDeg * DEG), 1e-12 * H);
                    EXPECT_EQ(lift.dds, 0);
                }
    }
    // The single dwell: H (64 x^3 - 192 x^4 + 192 x^5 - 64 x^6), its largest |a|, 24 H / beta^2, at the middle.
    const std::vector<double> closed = {0, 0, 0, 64 * H, -192 * H, 192 * H, -64 * H};
    const PolySegment& single = programPoly(cases[3].program, 0);
    ASSERT_EQ(single.coefficients.size(), closed.size());
    for (size_t i = 0; i < closed.size(); i++)
        EXPECT_NEAR(single.coefficients[i], closed[i], 1e-9 * 192 * H) << i;
    EXPECT_NEAR(std::fabs(single.at(0.5).dds), 24 * H / std::pow(120 * DEG, 2), 1e-9 * H);
}

// Any member: from rest at 0 to rest at 1, S and V continuous across every joint and the middle, and V, A, J the
// derivatives of S, V, A by central differences (error about h^2 times the next derivative) away from the joints.
TEST(SccaLaw, DerivativesMatchDifferences)
{
    const double shapes[][2] = {{0.3, 0.2}, {0.1, 0.7}, {0.6, 0.4}, {0, 0.3}, {0.9, 0}};
    const double h = 1e-5;
    for (const auto& shape : shapes) {
        const SccaLaw scca(shape[0], shape[1]);
        const LawSample start = scca.at(0), end = scca.at(1);
        EXPECT_NEAR(start.S, 0, 1e-15);
        EXPECT_NEAR(end.S, 1, 1e-15);
        EXPECT_NEAR(start.V, 0, 1e-15);
        EXPECT_NEAR(end.V, 0, 1e-15);
        double joints[MAX_LAW_JOINTS + 1];
        const int count = scca.joints(joints);
        joints[count] = 0.5;
        for (int k = 0; k <= count; k++) {
            const LawSample before = scca.at(joints[k]), after = scca.at(std::nextafter(joints[k], 1.0));
            EXPECT_NEAR(before.S, after.S, 1e-14) << "S at joint " << joints[k];
            EXPECT_NEAR(before.V, after.V, 1e-13) << "V at joint " << joints[k];
        }
        for (int i = 1; i < 1000; i++) {
            const double T = i / 1000.0;
            bool nearJoint = false;
            for (int k = 0; k < count; k++)
                nearJoint = nearJoint || std::fabs(T - joints[k]) <= 2 * h;
            if (nearJoint)
                continue;
            const LawSample before = scca.at(T - h), here = scca.at(T), after = scca.at(T + h);
            const std::string where = "B " + std::to_string(shape[0]) + " C " + std::to_string(shape[1]) +
                                      " at " + std::to_string(T);
            EXPECT_NEAR(here.V, (after.S - before.S) / (2 * h), 1e-6) << where;
            EXPECT_NEAR(here.A, (after.V - before.V) / (2 * h), 1e-6 * scca.peakAcceleration()) << where;
            EXPECT_NEAR(here.J, (after.A - before.A) / (2 * h), 1e-4 * scca.peakAcceleration()) << where;
        }
    }
}

TEST(SccaLaw, ShapeRange)
{
    const struct {
        double B, C;
        bool valid;
    } cases[] = {{0, 0, true},         {1, 0, true},        {0, 1, true},        {0.3, 0.7, true}, {-0.01, 0.5, false},
                 {0.5, -1e-9, false}, {0.6, 0.5, false}, {NAN, 0, false}, {0, INFINITY, false}};
    for (const auto& c : cases)
        EXPECT_EQ(sccaShapeValid(c.B, c.C), c.valid) << c.B << ", " << c.C;
}

}  // namespace
