// The electronic cam's table and the deviations of its interpolations, each searched between the table's points.
#include "camdesign/machine/ecam_table.h"

#include <algorithm>
#include <cmath>

namespace camdesign {

// Indexed by EcamInterpolation, so the order here must match the enum's: "linear" for LINEAR_ECAM,
// "hermite" for HERMITE_ECAM.
const char* const ECAM_INTERPOLATION_WORDS[ECAM_INTERPOLATION_COUNT] = {"linear", "hermite"};

namespace {

// Degrees per radian: a derivative per radian divided by this is per degree, and a second
// derivative is divided by its square.
constexpr double RADIAN_DEG = 180 / PI;

// The distance from the cam of one interpolation, between the table's points.
class Deviation {
public:
    // Keeps references to the program and the table, so a Deviation must not outlive either;
    // ecamTable builds each one as a temporary for a single largestDeviation call.
    Deviation(const MotionProgram& program, double phase, const EcamTable& table, EcamInterpolation interpolation)
        : program(program), phase(phase), table(table), interpolation(interpolation)
    {
    }

    double operator()(double theta) const
    {
        const int n = table.points;
        // The row that starts theta's interval; the min sends theta = 360 to the last row, e.g. n
        // = 4: floor(4) = 4, clamped to 3, with t = 1.
        const int j = std::min(static_cast<int>(std::floor(theta * n / 360)), n - 1);
        const double from = ecamMaster(j, n), step = 360.0 / n, t = (theta - from) / step;
        // The last interval wraps from row n - 1 back to row 0 at 360, since the turn repeats.
        const int next = (j + 1) % n;
        const double s0 = table.position[static_cast<size_t>(j)], s1 = table.position[static_cast<size_t>(next)];
        double between = s0 + (s1 - s0) * t;
        if (interpolation == HERMITE_ECAM) {
            // The cubic through both points with the table's own velocities (per degree, so times the step).
            const double v0 = table.velocity[static_cast<size_t>(j)] * step;
            const double v1 = table.velocity[static_cast<size_t>(next)] * step;
            const double t2 = t * t, t3 = t2 * t;
            // At t = 0 this gives s0 and at t = 1 gives s1, with slopes v0 and v1 there.
            between = (2 * t3 - 3 * t2 + 1) * s0 + (t3 - 2 * t2 + t) * v0 + (-2 * t3 + 3 * t2) * s1 + (t3 - t2) * v1;
        }
        // Compares with the program's lift at the cam's own angle for master theta, which the
        // phase shifts.
        return std::fabs(programLiftAt(program, camAngleAt(theta, phase)).s - between);
    }

private:
    const MotionProgram& program;
    double phase;
    const EcamTable& table;
    EcamInterpolation interpolation;
};

// The turn's samples for the search: every point of the table, its intervals' quarters, every break.
std::vector<double> searchAngles(const MotionProgram& program, int points, double phase)
{
    // Break angles moved onto the master's turn, e.g. a break at 350 with phase 20 lands at 10.
    std::vector<double> breaks;
    for (double angle : programBreakAngles(program))
        breaks.push_back(camAngleAt(angle + phase, 0));
    std::sort(breaks.begin(), breaks.end());
    std::vector<double> angles;
    // Four quarters an interval, every break, and the closing 360.
    angles.reserve(4 * static_cast<size_t>(points) + breaks.size() + 1);
    auto pending = breaks.begin();
    std::vector<double> interval;
    for (int j = 0; j < points; j++) {
        const double from = ecamMaster(j, points), to = ecamMaster(j + 1, points);
        interval.clear();
        for (int quarter = 0; quarter < 4; quarter++)
            interval.push_back(from + (to - from) * quarter / 4);
        // pending only advances because breaks are sorted; a break on a boundary is dropped, since
        // that boundary is already a quarter sample.
        for (; pending != breaks.end() && *pending < to; ++pending)
            if (*pending > from)
                interval.push_back(*pending);
        std::sort(interval.begin(), interval.end());
        angles.insert(angles.end(), interval.begin(), interval.end());
    }
    // 360 closes the last interval; the list is ascending, so unique removes every duplicate.
    angles.push_back(360);
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    return angles;
}

// The largest deviation: the samples' largest first, then the one peak search within each interval whose samples
// come within half of it.
AngleExtreme largestDeviation(const Deviation& deviation, const std::vector<double>& angles, int points)
{
    std::vector<double> intervalTop(static_cast<size_t>(points), 0);
    double top = 0;
    for (double theta : angles) {
        const double value = deviation(theta);
        // The same clamp as Deviation's, so theta = 360 counts in the last interval.
        const size_t j = static_cast<size_t>(std::min(static_cast<int>(std::floor(theta * points / 360)), points - 1));
        intervalTop[j] = std::max(intervalTop[j], value);
        top = std::max(top, value);
    }
    AngleExtreme largest{0, 0};
    for (int j = 0; j < points; j++)
        if (intervalTop[static_cast<size_t>(j)] >= top / 2 && top > 0) {
            const SearchPoint found = largestOver(std::cref(deviation), angles, ecamMaster(j, points),
                                                  ecamMaster(j + 1, points));
            if (clearlyAbove(found.value, largest.value))
                largest = {found.value, found.x};
        }
    return largest;
}

} // namespace

EcamTable ecamTable(const MotionProgram& program, int points, double phaseDeg)
{
    // Deviations start at zero, and finite starts true so the rows can only clear it.
    EcamTable table{points, {}, {}, {}, {{0, 0}, {0, 0}}, true};
    for (int j = 0; j < points; j++) {
        // Row j's master angle turned back to the cam's own, e.g. N = 4, phase 90: row 1 (master
        // 90) reads the cam at 0.
        const ProgramLift lift = programLiftAt(program, camAngleAt(ecamMaster(j, points), phaseDeg));
        table.position.push_back(lift.s);
        // The program's derivatives are divided into per-degree values.
        table.velocity.push_back(lift.ds / RADIAN_DEG);
        table.acceleration.push_back(lift.dds / (RADIAN_DEG * RADIAN_DEG));
        // Once any row holds a NaN or infinite value, finite stays false.
        table.finite = table.finite && std::isfinite(lift.s) && std::isfinite(lift.ds) && std::isfinite(lift.dds);
    }
    const std::vector<double> angles = searchAngles(program, points, phaseDeg);
    // Both interpolations' deviations are found for every table, over the same search angles.
    for (int kind = 0; kind < ECAM_INTERPOLATION_COUNT; kind++)
        table.deviation[kind] =
            largestDeviation(Deviation(program, phaseDeg, table, static_cast<EcamInterpolation>(kind)), angles, points);
    return table;
}

EcamTable ecamTableWithin(const MotionProgram& program, double tolerance, EcamInterpolation interpolation,
                          double phaseDeg)
{
    // N runs 2, 4, 8 ... 2^20; each round rebuilds the whole table, and N reaches MAX_ECAM_POINTS
    // exactly, which ends the loop.
    for (int points = MIN_ECAM_POINTS;; points *= 2) {
        EcamTable table = ecamTable(program, points, phaseDeg);
        if (table.deviation[interpolation].value <= tolerance || points >= MAX_ECAM_POINTS)
            return table;
    }
}

} // namespace camdesign
