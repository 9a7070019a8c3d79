// Motion tables: the CSV read line by line, and the quintic spline on the knots the averaging rule gives the points
// and the end conditions. Through every point it is one banded solve; smoothed, the penalty on the jerk's square
// is weighed against the residuals by a factor found by bisection on its logarithm, each trial one banded solve,
// a long table's on the knots of every k-th point.
#include "camdesign/motion/motion_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "camdesign/motion/banded_system.h"
#include "curves/motion_laws.h"

namespace camdesign {

namespace {

constexpr int ORDER = 6;
// The first point meets the segment before within this share of the table's largest lift (at least 1 mm's).
constexpr double START_TOLERANCE = 1e-9;
// The penalty's weight is searched over this many decades either side of the one that balances the two terms, and
// to this width of a decade.
constexpr double WEIGHT_DECADES = 14;
constexpr double WEIGHT_WIDTH = 1e-3;
// Smoothed, a table of more points than this is fitted on the knots of every k-th point, about this many: with a
// knot at each of many thousands of points the penalty's normal equations lose their digits (the fitted
// acceleration of a noisy cycloid of 100,000 points came out 13 times its peak), while a thousand spans hold any
// motion a cam makes. A fit through every point (fit=0) keeps a knot at each.
constexpr size_t SMOOTHING_SITES = 1000;

Notice refused(NoticeCode code, std::vector<double> values, std::vector<std::string> words = {})
{
    return Notice{code, "", "table", -1, std::move(values), std::move(words)};
}

// A finite decimal number filling the whole text.
bool decimal(const std::string& text, double& value)
{
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r"), last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The places of the conditions in order: each end's lift, velocity and acceleration, and the inner points.
std::vector<double> sitesOf(const std::vector<double>& x)
{
    std::vector<double> sites = {0, 0, 0};
    sites.insert(sites.end(), x.begin() + 1, x.end() - 1);
    sites.insert(sites.end(), {1, 1, 1});
    return sites;
}

// The smoothing problem's parts that do not change with the weight: the six end coefficients the end conditions fix,
// and the normal equations' two banded matrices (data and jerk penalty, 11 diagonals) with the data's right side.
struct Smoothing {
    int n = 0;
    std::vector<double> fixed;                        // n coefficients, the free ones 0
    std::vector<std::array<double, 2 * ORDER - 1>> data, penalty;  // [j][k - j + ORDER - 1]
    std::vector<double> dataRhs;
    // Each point's first nonzero basis function and the values of the six there, kept for the residuals.
    std::vector<int> firsts;
    std::vector<std::array<double, ORDER>> values;

    // The spline's value at every point and the residuals' largest, where, and root mean square.
    void measure(const std::vector<double>& x, const std::vector<double>& y, TableFit& fit) const
    {
        double sum = 0;
        fit.residualMax = 0, fit.residualMaxAtX = 0;
        for (size_t i = 0; i < x.size(); i++) {
            double s = 0;
            for (int j = 0; j < ORDER; j++)
                s += values[i][j] * fit.spline.coefficients[firsts[i] + j];
            const double r = std::fabs(s - y[i]);
            sum += r * r;
            if (r > fit.residualMax)
                fit.residualMax = r, fit.residualMaxAtX = x[i];
        }
        fit.residualRms = std::sqrt(sum / x.size());
    }

    // The free coefficients 3 .. n - 4 for the weight lambda, the fixed ones' share of both terms moved to the
    // right side; false when the system is singular.
    bool solve(double lambda, std::vector<double>& c) const
    {
        const int first = 3, last = n - 4;
        std::vector<BandRow> rows;
        rows.reserve(last - first + 1);
        for (int j = first; j <= last; j++) {
            const int lo = std::max(first, j - (ORDER - 1)), hi = std::min(last, j + ORDER - 1);
            BandRow row{lo - first, {}, dataRhs[j]};
            for (int k = j - (ORDER - 1); k <= j + ORDER - 1; k++) {
                if (k < 0 || k >= n)
                    continue;
                const double a = data[j][k - j + ORDER - 1] + lambda * penalty[j][k - j + ORDER - 1];
                if (k >= lo && k <= hi)
                    row.values.push_back(a);
                else
                    row.rhs -= a * fixed[k];
            }
            rows.push_back(row);
        }
        BandedSystem system(rows);
        if (system.factor(0) >= 0)
            return false;
        const std::vector<double> free = system.solve();
        c = fixed;
        for (int j = first; j <= last; j++)
            c[j] = free[j - first];
        return true;
    }
};

Smoothing smoothingFor(const std::vector<double>& knots, const std::vector<double>& x, const std::vector<double>& y,
                       const double ends[2][3])
{
    Smoothing s;
    s.n = static_cast<int>(knots.size()) - ORDER;
    s.fixed.assign(s.n, 0.0);
    // At a clamped end the k-th derivative involves only the k + 1 outermost coefficients.
    double b[ORDER];
    for (int k = 0; k < 3; k++) {
        splineBasisAt(knots, ORDER, 0, k, b);
        double rest = ends[0][k];
        for (int i = 0; i < k; i++)
            rest -= b[i] * s.fixed[i];
        s.fixed[k] = rest / b[k];
        const int first = splineBasisAt(knots, ORDER, 1, k, b);
        rest = ends[1][k];
        for (int i = ORDER - k; i < ORDER; i++)
            rest -= b[i] * s.fixed[first + i];
        s.fixed[first + ORDER - 1 - k] = rest / b[ORDER - 1 - k];
    }
    s.data.assign(s.n, {});
    s.penalty.assign(s.n, {});
    s.dataRhs.assign(s.n, 0.0);
    for (size_t i = 0; i < x.size(); i++) {
        const int first = splineBasisAt(knots, ORDER, x[i], 0, b);
        s.firsts.push_back(first);
        s.values.push_back({b[0], b[1], b[2], b[3], b[4], b[5]});
        // The end points are met by the fixed coefficients.
        if (i == 0 || i + 1 == x.size())
            continue;
        for (int j = 0; j < ORDER; j++) {
            s.dataRhs[first + j] += b[j] * y[i];
            for (int k = 0; k < ORDER; k++)
                s.data[first + j][k - j + ORDER - 1] += b[j] * b[k];
        }
    }
    // The jerk of a quintic is quadratic on each span, its square quartic: three Gauss points integrate it exactly.
    const double gauss[3] = {-std::sqrt(0.6), 0, std::sqrt(0.6)}, weights[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
    for (int span = ORDER - 1; span < s.n; span++) {
        const double lo = knots[span], hi = knots[span + 1];
        if (!(hi > lo))
            continue;
        for (int q = 0; q < 3; q++) {
            const double at = (lo + hi) / 2 + (hi - lo) / 2 * gauss[q], w = weights[q] * (hi - lo) / 2;
            const int first = splineBasisAt(knots, ORDER, at, 3, b);
            for (int j = 0; j < ORDER; j++)
                for (int k = 0; k < ORDER; k++)
                    s.penalty[first + j][k - j + ORDER - 1] += w * b[j] * b[k];
        }
    }
    return s;
}

// The sign changes of a quintic spline's jerk over 0..1, lobes below JERK_LOBE_SHARE of the largest left out. The
// jerk is quadratic on each span: its value at the span's ends and at its vertex, where inside, bound every lobe.
int jerkSignChanges(const SplineSegment& spline)
{
    const std::vector<double>& t = spline.knots;
    std::vector<double> samples = {spline.at(0).ddds};
    for (size_t span = ORDER - 1; span + ORDER < t.size(); span++) {
        const double lo = t[span], hi = t[span + 1];
        if (!(hi > lo))
            continue;
        // The jerk is continuous: the span's start is the last one's end.
        const double j0 = samples.back(), jm = spline.at((lo + hi) / 2).ddds, j1 = spline.at(hi).ddds;
        // j(u) = a u^2 + b u + j0 on u = 0..1 through the three values.
        const double a = 2 * (j0 - 2 * jm + j1), b = j1 - j0 - a;
        if (a != 0 && -b / (2 * a) > 0 && -b / (2 * a) < 1)
            samples.push_back(j0 - b * b / (4 * a));
        samples.push_back(j1);
    }
    // Each lobe's sign and largest |jerk|, then the large ones, merged where a small one stood between two alike.
    std::vector<std::pair<int, double>> lobes;
    double largest = 0;
    for (double j : samples) {
        const int sign = (j > 0) - (j < 0);
        largest = std::max(largest, std::fabs(j));
        if (sign == 0)
            continue;
        if (lobes.empty() || lobes.back().first != sign)
            lobes.push_back({sign, 0});
        lobes.back().second = std::max(lobes.back().second, std::fabs(j));
    }
    int changes = -1, last = 0;
    for (const auto& [sign, peak] : lobes)
        if (peak >= JERK_LOBE_SHARE * largest && sign != last)
            changes++, last = sign;
    return std::max(changes, 0);
}

// The table's rises and falls: the lift followed from its last turn, a new move begun where it comes back from
// there by more than TABLE_MOVE_SHARE of its range.
int tableMoves(const std::vector<double>& y)
{
    const auto [low, high] = std::minmax_element(y.begin(), y.end());
    const double band = TABLE_MOVE_SHARE * (*high - *low);
    double turn = y.front();
    int moves = 0, direction = 0;
    for (double s : y) {
        if (direction != 0 && (s - turn) * direction > 0)
            turn = s;
        else if (std::fabs(s - turn) > band) {
            direction = s > turn ? 1 : -1;
            moves++;
            turn = s;
        }
    }
    return moves;
}

// The quintic spline on `knots`, its ends' lift, velocity and acceleration fixed: the points' least squares (through
// every point on every point's knots) and, for a fit above 0, the largest weight on the jerk's square whose
// residual's root mean square stays within it. False when the system is singular, or when the weight 0 already
// leaves a residual above the fit.
bool smoothedOn(const std::vector<double>& knots, const std::vector<double>& x, const std::vector<double>& y,
                const double ends[2][3], double beta, double fitMm, TableFit& made)
{
    const Smoothing smoothing = smoothingFor(knots, x, y, ends);
    made = TableFit{};
    made.spline = SplineSegment{ORDER, knots, {}, beta};
    const auto trial = [&](double lambda) {
        if (!smoothing.solve(lambda, made.spline.coefficients))
            return false;
        smoothing.measure(x, y, made);
        return true;
    };
    if (!trial(0))
        return false;
    if (fitMm > 0) {
        if (!(made.residualRms <= fitMm))
            return false;
        // The weight that balances the two terms' sizes, then the largest whose residual stays within the fit.
        double data = 0, penalty = 0;
        for (int j = 0; j < smoothing.n; j++)
            data += smoothing.data[j][ORDER - 1], penalty += smoothing.penalty[j][ORDER - 1];
        const double balance = data / std::max(penalty, 1e-300);
        double lo = -WEIGHT_DECADES, hi = WEIGHT_DECADES;
        TableFit best = made;
        if (trial(balance * std::pow(10, hi)) && made.residualRms <= fitMm)
            best = made;
        else
            while (hi - lo > WEIGHT_WIDTH) {
                const double mid = (lo + hi) / 2;
                if (trial(balance * std::pow(10, mid)) && made.residualRms <= fitMm)
                    lo = mid, best = made;
                else
                    hi = mid;
            }
        made = best;
    }
    return true;
}

// The fit taken up with its jerk's sign changes and the table's moves counted; refused where a coefficient is not
// finite.
std::optional<Notice> finished(TableFit& made, const std::vector<double>& y, TableFit& fit)
{
    for (double c : made.spline.coefficients)
        if (!std::isfinite(c))
            return refused(NoticeCode::TABLE_NOT_SOLVED, {});
    made.jerkSignChanges = jerkSignChanges(made.spline);
    made.moves = tableMoves(y);
    fit = made;
    return std::nullopt;
}

} // namespace

std::optional<Notice> readMotionTable(const std::string& text, MotionTable& table)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool header = false;
    MotionTable read;
    while (std::getline(lines, line)) {
        number++;
        if (trimmed(line).empty())
            continue;
        const size_t comma = line.find(',');
        const std::string first = trimmed(line.substr(0, comma)),
                          second = comma == std::string::npos ? "" : trimmed(line.substr(comma + 1));
        if (!header) {
            header = true;
            if (first == "deg" && second == "lift")
                read.axis = TABLE_DEGREES;
            else if (first == "t" && second == "s")
                read.axis = TABLE_FRACTIONS;
            else
                return refused(NoticeCode::TABLE_HEADER, {double(number)}, {trimmed(line)});
            continue;
        }
        double x, s;
        if (comma == std::string::npos || !decimal(first, x) || !decimal(second, s))
            return refused(NoticeCode::TABLE_NOT_NUMBERS, {double(number)}, {trimmed(line)});
        if (!read.points.empty() && !(x > read.points.back()[0]))
            return refused(NoticeCode::TABLE_NOT_INCREASING, {double(number), x, read.points.back()[0]});
        if (read.points.size() == MAX_TABLE_POINTS)
            return refused(NoticeCode::TABLE_POINT_COUNT,
                           {double(MAX_TABLE_POINTS + 1), double(MIN_TABLE_POINTS), double(MAX_TABLE_POINTS)});
        read.points.push_back({x, s});
    }
    if (!header)
        return refused(NoticeCode::TABLE_HEADER, {double(number + 1)}, {""});
    if (read.points.size() < MIN_TABLE_POINTS)
        return refused(NoticeCode::TABLE_POINT_COUNT,
                       {double(read.points.size()), double(MIN_TABLE_POINTS), double(MAX_TABLE_POINTS)});
    table = read;
    return std::nullopt;
}

std::optional<Notice> fitMotionTable(const MotionTable& table, const TableConditions& given, TableFit& fit)
{
    const std::vector<std::array<double, 2>>& points = table.points;
    const double end = table.axis == TABLE_DEGREES ? given.angleDeg : 1.0;
    const double beta = given.angleDeg * (PI / 180);
    if (points.size() < MIN_TABLE_POINTS || points.size() > MAX_TABLE_POINTS)
        return refused(NoticeCode::TABLE_POINT_COUNT,
                       {double(points.size()), double(MIN_TABLE_POINTS), double(MAX_TABLE_POINTS)});
    for (size_t i = 1; i < points.size(); i++)
        if (!(points[i][0] > points[i - 1][0]))
            return refused(NoticeCode::TABLE_NOT_INCREASING, {double(i + 1), points[i][0], points[i - 1][0]});
    if (points.front()[0] != 0 || std::fabs(points.back()[0] - end) > 1e-9 * end)
        return refused(NoticeCode::TABLE_NOT_SPANNING, {points.front()[0], points.back()[0], end});
    double largest = 1;
    std::vector<double> x, y;
    for (const auto& point : points) {
        x.push_back(std::min(point[0] / end, 1.0));
        y.push_back(point[1]);
        largest = std::max(largest, std::fabs(point[1]));
    }
    x.back() = 1;
    if (std::fabs(y.front() - given.s0) > START_TOLERANCE * largest)
        return refused(NoticeCode::TABLE_START_MISMATCH, {y.front(), given.s0});
    if (!(given.fit >= 0))
        return refused(NoticeCode::TABLE_FIT_NEGATIVE, {given.fit});

    const double ends[2][3] = {{y.front(), given.v0 * beta, given.a0 * beta * beta},
                               {y.back(), given.v1 * beta, given.a1 * beta * beta}};
    TableFit made;
    // Smoothed on the knots of every k-th point where the table is long and those knots alone (the penalty's weight
    // 0) come within the fit; otherwise on the knots of every point.
    if (given.fit > 0 && x.size() > SMOOTHING_SITES) {
        const size_t step = (x.size() + SMOOTHING_SITES - 1) / SMOOTHING_SITES;
        std::vector<double> fewer;
        for (size_t i = 0; i + 1 < x.size(); i += step)
            fewer.push_back(x[i]);
        fewer.push_back(x.back());
        if (smoothedOn(averagedKnots(sitesOf(fewer), ORDER), x, y, ends, beta, given.fit, made))
            return finished(made, y, fit);
    }
    if (!smoothedOn(averagedKnots(sitesOf(x), ORDER), x, y, ends, beta, given.fit, made))
        return refused(NoticeCode::TABLE_NOT_SOLVED, {});
    return finished(made, y, fit);
}

} // namespace camdesign
