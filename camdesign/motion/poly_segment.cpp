// A polynomial segment solved from its conditions in t = 2x - 1 on -1..1, whose powers are far better conditioned
// than those of x on 0..1 (fifteen conditions: 1e5 against 1e10); the powers of x follow from it for the report.
#include "camdesign/motion/poly_segment.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "curves/motion_laws.h"

namespace camdesign {

namespace {

// Systems whose 1-norm condition number exceeds this leave fewer than about eight good digits in the lift; fifteen
// conditions spread evenly stay below 1e5.
constexpr double MAX_CONDITION_NUMBER = 1e8;
// The solved polynomial must meet every condition to this share of the largest demanded value.
constexpr double MAX_RESIDUAL = 1e-9;

// One condition: the k-th derivative by t at t equals value; given as `key` = `as given` (per radian, or a via's S).
struct Condition {
    double t;
    int order;
    double value;
    const char* key;
    double asGiven;
};

using Matrix = std::vector<std::vector<double>>;

// The row of d^order/dt^order of t^i at t, for i = 0..n-1.
std::vector<double> conditionRow(const Condition& condition, int n)
{
    std::vector<double> row(n, 0.0);
    for (int i = condition.order; i < n; i++) {
        double factor = 1;
        for (int m = 0; m < condition.order; m++)
            factor *= i - m;
        row[i] = factor * std::pow(condition.t, i - condition.order);
    }
    return row;
}

// An LU factorization with partial pivoting of a square matrix, in place; false when a column has no pivot.
struct Factored {
    Matrix lu;
    std::vector<int> order;

    bool factor()
    {
        const int n = static_cast<int>(lu.size());
        order.resize(n);
        for (int i = 0; i < n; i++)
            order[i] = i;
        for (int k = 0; k < n; k++) {
            int pivot = k;
            for (int i = k + 1; i < n; i++)
                if (std::fabs(lu[i][k]) > std::fabs(lu[pivot][k]))
                    pivot = i;
            if (lu[pivot][k] == 0)
                return false;
            std::swap(lu[k], lu[pivot]);
            std::swap(order[k], order[pivot]);
            for (int i = k + 1; i < n; i++) {
                lu[i][k] /= lu[k][k];
                for (int j = k + 1; j < n; j++)
                    lu[i][j] -= lu[i][k] * lu[k][j];
            }
        }
        return true;
    }

    std::vector<double> solve(const std::vector<double>& b) const
    {
        const int n = static_cast<int>(lu.size());
        std::vector<double> y(n);
        for (int i = 0; i < n; i++) {
            y[i] = b[order[i]];
            for (int j = 0; j < i; j++)
                y[i] -= lu[i][j] * y[j];
        }
        for (int i = n - 1; i >= 0; i--) {
            for (int j = i + 1; j < n; j++)
                y[i] -= lu[i][j] * y[j];
            y[i] /= lu[i][i];
        }
        return y;
    }
};

// The 1-norm condition number of a matrix from its factors: the inverse's columns are few (at most 15).
double conditionNumber(const Matrix& matrix, const Factored& factored)
{
    const int n = static_cast<int>(matrix.size());
    double norm = 0, inverseNorm = 0;
    for (int j = 0; j < n; j++) {
        std::vector<double> unit(n, 0.0);
        unit[j] = 1;
        const std::vector<double> column = factored.solve(unit);
        double sum = 0, inverseSum = 0;
        for (int i = 0; i < n; i++) {
            sum += std::fabs(matrix[i][j]);
            inverseSum += std::fabs(column[i]);
        }
        norm = std::max(norm, sum);
        inverseNorm = std::max(inverseNorm, inverseSum);
    }
    return norm * inverseNorm;
}

Notice refused(NoticeCode code, std::vector<double> values, const char* key = "")
{
    Notice notice{code, "", key, -1, std::move(values), {}};
    return notice;
}

// The largest magnitude in a list.
double largest(const std::vector<double>& values)
{
    double most = 0;
    for (double value : values)
        most = std::max(most, std::fabs(value));
    return most;
}

// The powers of x of sum a[i] t^i with t = 2x - 1, by Horner's rule on polynomials.
std::vector<double> powersOfX(const std::vector<double>& centred)
{
    std::vector<double> c;
    for (auto a = centred.rbegin(); a != centred.rend(); ++a) {
        c.push_back(0);
        for (size_t j = c.size() - 1; j > 0; j--)
            c[j] = 2 * c[j - 1] - c[j];
        c[0] = *a - c[0];
    }
    return c;
}

// sum c[i] t^i by Horner's rule.
double valueAt(const std::vector<double>& c, double t)
{
    double sum = 0;
    for (auto a = c.rbegin(); a != c.rend(); ++a)
        sum = sum * t + *a;
    return sum;
}

// The places in the open interval (lo, hi) where sum c[i] t^i is zero, ascending. Between two such places of its
// derivative the polynomial is monotone, so each stretch holds at most one, found by bisection; a zero that is
// also one of the derivative's (a double root, where the polynomial only touches 0) is that place. The
// derivative's places come the same way, down to a line.
std::vector<double> zerosWithin(const std::vector<double>& c, double lo, double hi)
{
    size_t n = c.size();
    while (n > 0 && c[n - 1] == 0)
        n--;
    if (n < 2)
        return {};
    std::vector<double> derivative(n - 1);
    for (size_t i = 1; i < n; i++)
        derivative[i - 1] = double(i) * c[i];
    std::vector<double> bounds = zerosWithin(derivative, lo, hi);
    bounds.insert(bounds.begin(), lo);
    bounds.push_back(hi);
    std::vector<double> zeros;
    for (size_t k = 0; k + 1 < bounds.size(); k++) {
        double a = bounds[k], b = bounds[k + 1];
        const double fa = valueAt(c, a), fb = valueAt(c, b);
        if (k > 0 && fa == 0) {
            zeros.push_back(a);
            continue;
        }
        if (!((fa < 0 && fb > 0) || (fa > 0 && fb < 0)))
            continue;
        // To a width far below what the lift's tolerance needs (t spans 2).
        while (b - a > 1e-15) {
            const double m = (a + b) / 2, fm = valueAt(c, m);
            if (fm == 0) {
                a = b = m;
                break;
            }
            ((fm < 0) == (fa < 0) ? a : b) = m;
        }
        zeros.push_back((a + b) / 2);
    }
    return zeros;
}

}  // namespace

std::optional<Notice> solvePolySegment(const PolyConditions& given, PolySegment& segment)
{
    const double beta = given.angleDeg * (PI / 180);
    // A derivative by theta becomes one by t = 2x - 1: d^k s/dt^k = (beta / 2)^k d^k s/dtheta^k.
    std::vector<Condition> conditions = {{-1, 0, given.s0, "", given.s0}, {1, 0, given.s1, "", given.s1}};
    const std::optional<double> ends[2][3] = {{given.v0, given.a0, given.j0}, {given.v1, given.a1, given.j1}};
    const char* const endKeys[2][3] = {{"v0", "a0", "j0"}, {"v1", "a1", "j1"}};
    for (int end = 0; end < 2; end++)
        for (int k = 0; k < 3; k++)
            if (ends[end][k])
                conditions.push_back({end ? 1.0 : -1.0, k + 1, *ends[end][k] * std::pow(beta / 2, k + 1),
                                      endKeys[end][k], *ends[end][k]});
    std::vector<double> fractions;
    for (const ViaPoint& via : given.vias) {
        if (!(via.F > 0 && via.F < 1))
            return refused(NoticeCode::POLY_VIA_OUTSIDE, {via.F}, "via");
        if (std::find(fractions.begin(), fractions.end(), via.F) != fractions.end())
            return refused(NoticeCode::POLY_VIA_REPEATED, {via.F}, "via");
        fractions.push_back(via.F);
        conditions.push_back({2 * via.F - 1, 0, via.S, "via", via.S});
    }
    const int n = static_cast<int>(conditions.size());
    if (n > MAX_POLY_CONDITIONS)
        return refused(NoticeCode::POLY_TOO_MANY_CONDITIONS, {double(n), double(MAX_POLY_CONDITIONS)});
    // A derivative given near the largest double overflows when scaled to t; the largest condition is the one that
    // makes the polynomial overflow when its solution or its derivatives do.
    const auto overflow = [&](const Condition& culprit) {
        return refused(NoticeCode::POLY_OVERFLOWS, {culprit.asGiven}, culprit.key);
    };
    const Condition* largestCondition = &conditions[0];
    for (const Condition& condition : conditions) {
        if (!std::isfinite(condition.value))
            return overflow(condition);
        if (std::fabs(condition.value) > std::fabs(largestCondition->value))
            largestCondition = &condition;
    }

    // Each row scaled to a largest entry of 1, so that a derivative's factorials weigh no more than a lift.
    Matrix matrix;
    std::vector<double> values;
    for (const Condition& condition : conditions) {
        std::vector<double> row = conditionRow(condition, n);
        const double scale = largest(row);
        if (scale == 0)
            return refused(NoticeCode::POLY_SINGULAR, {});
        for (double& entry : row)
            entry /= scale;
        matrix.push_back(row);
        values.push_back(condition.value / scale);
    }
    Factored factored{matrix, {}};
    if (!factored.factor())
        return refused(NoticeCode::POLY_SINGULAR, {});
    const std::vector<double> centred = factored.solve(values);
    // How well the solution meets the conditions it came from, its powers summed in double as at() sums them.
    std::vector<double> residuals = values;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++)
            residuals[i] -= matrix[i][j] * centred[j];
    // Every derivative up to the third stays below sum |a_i| i^3 (2 / beta)^3 over the segment: finite if that is.
    double bound = 0;
    for (int i = 0; i < n; i++)
        bound += std::fabs(centred[i]) * std::pow(std::max(i, 1), 3) * std::pow(std::max(2 / beta, 1.0), 3);
    if (!std::isfinite(bound) || !std::isfinite(largest(residuals)))
        return overflow(*largestCondition);
    const double condition = conditionNumber(matrix, factored);
    const double residual = largest(residuals) / std::max(largest(values), DBL_MIN);
    if (!(condition <= MAX_CONDITION_NUMBER && residual <= MAX_RESIDUAL))
        return refused(NoticeCode::POLY_ILL_CONDITIONED, {condition, residual});
    segment.centred = centred;
    segment.coefficients = powersOfX(centred);
    segment.betaRad = beta;
    return std::nullopt;
}

SegmentLift PolySegment::at(double x) const
{
    // Horner's rule in t carried to the third derivative: p[k] ends as (d^k s/dt^k) / k!, and d/dtheta = 2/beta d/dt.
    const double t = 2 * x - 1, r = 2 / betaRad;
    double p[4] = {0, 0, 0, 0};
    for (auto a = centred.rbegin(); a != centred.rend(); ++a) {
        p[3] = p[3] * t + p[2];
        p[2] = p[2] * t + p[1];
        p[1] = p[1] * t + p[0];
        p[0] = p[0] * t + *a;
    }
    return {p[0], p[1] * r, 2 * p[2] * r * r, 6 * p[3] * r * r * r};
}

std::vector<double> PolySegment::turningPoints() const
{
    std::vector<double> slope;
    for (size_t i = 1; i < centred.size(); i++)
        slope.push_back(double(i) * centred[i]);
    std::vector<double> places;
    for (double t : zerosWithin(slope, -1, 1))
        places.push_back((t + 1) / 2);
    return places;
}

std::vector<double> polynomialZeros(const std::vector<double>& c, double lo, double hi)
{
    return zerosWithin(c, lo, hi);
}

SegmentLift constantVelocityLift(double s0, double change, double betaRad, double x)
{
    return {s0 + change * x, change / betaRad, 0, 0};
}

} // namespace camdesign
