// B-spline segments: the Cox-de Boor basis and its derivatives, every condition a row of a banded system (it
// touches only the K basis functions that are nonzero where it stands), and each piece's turning points.
#include "camdesign/motion/spline_segment.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "camdesign/motion/banded_system.h"
#include "curves/motion_laws.h"

namespace camdesign {

namespace {

constexpr int MAX_DEGREE = MAX_SPLINE_ORDER - 1;
// The solved spline must meet every condition to this share of the largest demanded value.
constexpr double MAX_RESIDUAL = 1e-9;
// A pivot at or below this, in rows scaled to a largest entry of 1, leaves a basis function undetermined; a small
// one above it (conditions crowded together) is judged by how well the solution meets them.
constexpr double SMALLEST_PIVOT = 1e-300;

// ders[k][j]: the k-th derivative by x of the basis function span - p + j, the only ones nonzero in the span.
using BasisTable = double[MAX_DEGREE + 1][MAX_DEGREE + 1];

// One condition: the derivative of this order by x at x equals value; `key` names it in a refusal.
struct Condition {
    double x;
    int order;
    double value;
    std::string key;
};

// The span holding x: knots[span] <= x < knots[span + 1], the last nonempty one at x = 1.
int spanOf(const std::vector<double>& knots, int p, double x)
{
    const int n = static_cast<int>(knots.size()) - p - 1;
    if (x >= knots[n])
        return n - 1;
    if (x <= knots[p])
        return p;
    return static_cast<int>(std::upper_bound(knots.begin() + p, knots.begin() + n + 1, x) - knots.begin()) - 1;
}

// The basis functions of degree p nonzero in `span` and their derivatives up to `most` at x, by the Cox-de Boor
// recurrence: the triangle of lower degrees' values and knot differences, then each derivative from it.
void basisAt(const std::vector<double>& knots, int span, double x, int p, int most, BasisTable& ders)
{
    double ndu[MAX_DEGREE + 1][MAX_DEGREE + 1], left[MAX_DEGREE + 1], right[MAX_DEGREE + 1], a[2][MAX_DEGREE + 1];
    ndu[0][0] = 1;
    for (int j = 1; j <= p; j++) {
        left[j] = x - knots[span + 1 - j];
        right[j] = knots[span + j] - x;
        double saved = 0;
        for (int r = 0; r < j; r++) {
            ndu[j][r] = right[r + 1] + left[j - r];
            const double temp = ndu[r][j - 1] / ndu[j][r];
            ndu[r][j] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        ndu[j][j] = saved;
    }
    for (int j = 0; j <= p; j++)
        ders[0][j] = ndu[j][p];
    for (int r = 0; r <= p; r++) {
        int s1 = 0, s2 = 1;
        a[0][0] = 1;
        for (int k = 1; k <= most; k++) {
            double d = 0;
            const int rk = r - k, pk = p - k;
            if (r >= k) {
                a[s2][0] = a[s1][0] / ndu[pk + 1][rk];
                d = a[s2][0] * ndu[rk][pk];
            }
            const int j1 = rk >= -1 ? 1 : -rk, j2 = r - 1 <= pk ? k - 1 : p - r;
            for (int j = j1; j <= j2; j++) {
                a[s2][j] = (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j];
                d += a[s2][j] * ndu[rk + j][pk];
            }
            if (r <= pk) {
                a[s2][k] = -a[s1][k - 1] / ndu[pk + 1][r];
                d += a[s2][k] * ndu[r][pk];
            }
            ders[k][r] = d;
            std::swap(s1, s2);
        }
    }
    double factor = p;
    for (int k = 1; k <= most; k++) {
        for (int j = 0; j <= p; j++)
            ders[k][j] *= factor;
        factor *= p - k;
    }
}

// The derivatives of the spline by x up to `most` at x.
std::vector<double> derivativesAt(const SplineSegment& spline, double x, int most)
{
    const int p = spline.order - 1, span = spanOf(spline.knots, p, x);
    BasisTable ders;
    basisAt(spline.knots, span, x, p, most, ders);
    std::vector<double> d(most + 1, 0.0);
    for (int k = 0; k <= most; k++)
        for (int j = 0; j <= p; j++)
            d[k] += spline.coefficients[span - p + j] * ders[k][j];
    return d;
}

Notice refused(NoticeCode code, std::vector<double> values, const std::string& key = "")
{
    return Notice{code, "", key, -1, std::move(values), {}};
}

// Whether the knots are n + K finite values, non-decreasing, K zeros, K ones and every other strictly between.
bool clampedKnots(const std::vector<double>& knots, int n, int order)
{
    if (static_cast<int>(knots.size()) != n + order)
        return false;
    for (int i = 0; i < n + order; i++) {
        const double t = knots[i];
        const bool end = i < order || i >= n;
        if (!(end ? t == (i < order ? 0.0 : 1.0) : t > 0 && t < 1) || (i > 0 && t < knots[i - 1]))
            return false;
    }
    return true;
}

// The conditions in the order of their places (a place's lower derivatives first): then the rows' basis
// functions move right with the rows, and the system is banded.
std::vector<Condition> conditionsOf(const SplineConditions& given, int order, double beta)
{
    std::vector<Condition> conditions = {{0, 0, given.s0, "start"}, {1, 0, given.s1, "lift"}};
    const double ends[2][3] = {{given.v0, given.a0, given.j0}, {given.v1, given.a1, given.j1}};
    const char* const keys[2][3] = {{"v0", "a0", "j0"}, {"v1", "a1", "j1"}};
    const int derivatives = order >= SPLINE_JERK_ORDER ? 3 : 2;
    for (int end = 0; end < 2; end++)
        for (int k = 0; k < derivatives; k++)
            conditions.push_back({double(end), k + 1, ends[end][k] * std::pow(beta, k + 1), keys[end][k]});
    for (size_t j = 0; j < given.constraints.size(); j++) {
        const SplineConstraint& c = given.constraints[j];
        const std::string key = "constraints[" + std::to_string(j) + "]";
        conditions.push_back({c.F, 0, c.S, key});
        if (c.V)
            conditions.push_back({c.F, 1, *c.V * beta, key});
        if (c.A)
            conditions.push_back({c.F, 2, *c.A * beta * beta, key});
    }
    std::stable_sort(conditions.begin(), conditions.end(), [](const Condition& a, const Condition& b) {
        return a.x < b.x || (a.x == b.x && a.order < b.order);
    });
    return conditions;
}

} // namespace

int splineBasisAt(const std::vector<double>& knots, int order, double x, int derivative, double* values)
{
    const int p = order - 1, span = spanOf(knots, p, x);
    BasisTable ders;
    basisAt(knots, span, x, p, derivative, ders);
    std::copy(ders[derivative], ders[derivative] + order, values);
    return span - p;
}

int splineConditionCount(int order, const std::vector<SplineConstraint>& constraints)
{
    int count = order >= SPLINE_JERK_ORDER ? 8 : 6;
    for (const SplineConstraint& c : constraints)
        count += 1 + (c.V ? 1 : 0) + (c.A ? 1 : 0);
    return count;
}

std::vector<double> averagedKnots(const std::vector<double>& sites, int order)
{
    const int n = static_cast<int>(sites.size());
    std::vector<double> knots(order, 0.0);
    for (int i = 1; i <= n - order; i++) {
        double sum = 0;
        for (int j = i; j <= i + order - 2; j++)
            sum += sites[j];
        knots.push_back(sum / (order - 1));
    }
    knots.insert(knots.end(), order, 1.0);
    return knots;
}

std::optional<Notice> solveSplineSegment(const SplineConditions& given, SplineSegment& segment)
{
    const int order = given.order, p = order - 1;
    if (order < MIN_SPLINE_ORDER || order > MAX_SPLINE_ORDER)
        return refused(NoticeCode::SPLINE_ORDER_OUT_OF_RANGE,
                       {double(order), double(MIN_SPLINE_ORDER), double(MAX_SPLINE_ORDER)}, "order");
    std::vector<double> fractions;
    for (size_t j = 0; j < given.constraints.size(); j++) {
        const double F = given.constraints[j].F;
        const std::string key = "constraints[" + std::to_string(j) + "]";
        if (!(F > 0 && F < 1))
            return refused(NoticeCode::POLY_VIA_OUTSIDE, {F}, key);
        if (std::find(fractions.begin(), fractions.end(), F) != fractions.end())
            return refused(NoticeCode::POLY_VIA_REPEATED, {F}, key);
        fractions.push_back(F);
    }
    const int n = splineConditionCount(order, given.constraints);
    if (n < order)
        return refused(NoticeCode::SPLINE_TOO_FEW_CONDITIONS, {double(n), double(order), double(order - n)});
    if (n > MAX_SPLINE_CONDITIONS)
        return refused(NoticeCode::SPLINE_TOO_MANY_CONDITIONS, {double(n), double(MAX_SPLINE_CONDITIONS)});
    const double beta = given.angleDeg * (PI / 180);
    const std::vector<Condition> conditions = conditionsOf(given, order, beta);
    std::vector<double> sites;
    for (const Condition& c : conditions)
        sites.push_back(c.x);
    const std::vector<double> knots = given.knots.empty() ? averagedKnots(sites, order) : given.knots;
    if (!clampedKnots(knots, n, order))
        return refused(NoticeCode::SPLINE_KNOTS_INVALID, {double(n + order), double(order)}, "knots");
    // Basis function i must be nonzero where condition i stands (Schoenberg and Whitney), the clamped ends
    // counting as inside: otherwise no spline on these knots meets the conditions, or many do.
    for (int i = 0; i < n; i++) {
        const double x = conditions[i].x;
        if (!((knots[i] < x || (x == 0 && knots[i] == 0)) && (x < knots[i + order] || (x == 1 && knots[i + order] == 1))))
            return refused(NoticeCode::SPLINE_NO_SUPPORT, {x}, conditions[i].key);
    }

    // Each row scaled to a largest entry of 1, so that a derivative's knot differences weigh no more than a lift.
    std::vector<BandRow> rows;
    double largest = 0;
    for (const Condition& c : conditions) {
        const int span = spanOf(knots, p, c.x);
        BasisTable ders;
        basisAt(knots, span, c.x, p, c.order, ders);
        BandRow row{span - p, std::vector<double>(ders[c.order], ders[c.order] + order), c.value};
        double scale = 0;
        for (double v : row.values)
            scale = std::max(scale, std::fabs(v));
        if (!(scale > 0) || !std::isfinite(c.value / scale))
            return refused(NoticeCode::SPLINE_NOT_MET, {HUGE_VAL});
        for (double& v : row.values)
            v /= scale;
        row.rhs /= scale;
        largest = std::max(largest, std::fabs(row.rhs));
        rows.push_back(row);
    }
    BandedSystem system(rows);
    const int unsupported = system.factor(SMALLEST_PIVOT);
    if (unsupported >= 0)
        return refused(NoticeCode::SPLINE_NO_SUPPORT, {conditions[unsupported].x}, conditions[unsupported].key);
    const std::vector<double> c = system.solve();
    double missed = 0;
    for (const BandRow& row : rows) {
        double r = row.rhs;
        for (size_t j = 0; j < row.values.size(); j++)
            r -= row.values[j] * c[row.first + j];
        missed = std::max(missed, std::fabs(r));
    }
    const double share = missed / std::max(largest, DBL_MIN);
    if (!(share <= MAX_RESIDUAL))
        return refused(NoticeCode::SPLINE_NOT_MET, {share});
    segment = SplineSegment{order, knots, c, beta};
    if (!std::isfinite(segment.accelerationBound()))
        return refused(NoticeCode::SPLINE_NOT_MET, {HUGE_VAL});
    return std::nullopt;
}

SegmentLift SplineSegment::at(double x) const
{
    const std::vector<double> d = derivativesAt(*this, x, 3);
    return {d[0], d[1] / betaRad, d[2] / (betaRad * betaRad), d[3] / (betaRad * betaRad * betaRad)};
}

std::vector<double> SplineSegment::turningPoints() const
{
    const int p = order - 1, n = static_cast<int>(coefficients.size());
    std::vector<double> places;
    for (int span = p; span < n; span++) {
        const double lo = knots[span], hi = knots[span + 1];
        if (!(hi > lo))
            continue;
        // The piece's slope about its middle in t = -1..1: s'(m + h t) = sum s^(k+1)(m) (h t)^k / k!.
        const double m = (lo + hi) / 2, h = (hi - lo) / 2;
        const std::vector<double> d = derivativesAt(*this, m, p);
        std::vector<double> slope;
        double factor = 1;
        for (int k = 0; k < p; k++) {
            slope.push_back(d[k + 1] * factor);
            factor *= h / (k + 1);
        }
        for (double t : polynomialZeros(slope, -1, 1))
            places.push_back(m + h * t);
    }
    return places;
}

std::vector<double> SplineSegment::interiorKnots() const
{
    std::vector<double> inside;
    for (double t : knots)
        if (t > 0 && t < 1 && (inside.empty() || inside.back() != t))
            inside.push_back(t);
    return inside;
}

double SplineSegment::accelerationBound() const
{
    const int p = order - 1, n = static_cast<int>(coefficients.size());
    // The derivative of a spline is a spline of one order less whose control values are these differences.
    std::vector<double> first, second;
    for (int i = 0; i + 1 < n; i++) {
        const double width = knots[i + p + 1] - knots[i + 1];
        first.push_back(width > 0 ? p * (coefficients[i + 1] - coefficients[i]) / width : 0);
    }
    double most = 0;
    for (int i = 0; i + 2 < n; i++) {
        const double width = knots[i + p + 1] - knots[i + 2];
        most = std::max(most, std::fabs(width > 0 ? (p - 1) * (first[i + 1] - first[i]) / width : 0));
    }
    return most / (betaRad * betaRad);
}

} // namespace camdesign
