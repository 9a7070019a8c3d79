// Sampling a function of the cam angle over the turn, then refining each peak and each sign change between the
// samples: the check's and the dynamics' one way to find extremes and stretches. Angles in degrees.
#include "camdesign/sampling/turn_scan.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace camdesign {

namespace {

using Sample = SearchPoint;

// The angles are ascending: those within [from, to] are found by bisection, so that scanning each of many segments
// costs its own samples, not the whole grid's.
std::vector<Sample> sampled(const RealFunction& f, const std::vector<double>& angles, double from, double to)
{
    std::vector<Sample> samples;
    const auto last = std::upper_bound(angles.begin(), angles.end(), to);
    for (auto theta = std::lower_bound(angles.begin(), last, from); theta < last; ++theta)
        samples.push_back({*theta, f(*theta)});
    return samples;
}

// Every local peak of the samples, refined between its neighbours; never worse than the sample itself.
std::vector<Sample> refinedPeaks(const RealFunction& f, const std::vector<Sample>& samples)
{
    std::vector<Sample> peaks;
    const int n = static_cast<int>(samples.size());
    for (int i = 0; i < n; i++) {
        bool aboveLeft = i == 0 || samples[i].value > samples[i - 1].value;
        bool notBelowRight = i == n - 1 || samples[i].value >= samples[i + 1].value;
        if (!aboveLeft || !notBelowRight)
            continue;
        Sample best = goldenSectionMax(f, samples[std::max(i - 1, 0)].x, samples[std::min(i + 1, n - 1)].x,
                                       ANGLE_TOLERANCE_DEG);
        peaks.push_back(best.value > samples[i].value ? best : samples[i]);
    }
    return peaks;
}

// The highest of the peaks (in ascending angle), the first of those equal to it within EQUAL_VALUE_SHARE; NaN when
// there is no peak at all: only a function that is NaN everywhere has none.
Sample highest(const std::vector<Sample>& samples)
{
    if (samples.empty())
        return {NAN, NAN};
    const Sample top = *std::max_element(samples.begin(), samples.end(),
                                         [](const Sample& a, const Sample& b) { return a.value < b.value; });
    for (const Sample& sample : samples)
        if (!clearlyAbove(top.value, sample.value))
            return sample;
    return top;
}

} // namespace

bool clearlyAbove(double a, double b)
{
    // An infinite value stands for "nothing here" (a scan's -HUGE_VAL): never equal to a finite one.
    const bool close = std::isfinite(a) && std::isfinite(b) &&
                       a - b <= EQUAL_VALUE_SHARE * std::max(std::fabs(a), std::fabs(b));
    return a > b && !close;
}

std::vector<double> turnGrid(const MotionProgram& program, int perDegree, GridExtras extras)
{
    // Just past a break: the later segment's values.
    constexpr double PAST_BREAK_DEG = 1e-9;
    std::vector<double> angles;
    for (int j = 0; j <= 360 * perDegree; j++)
        angles.push_back(static_cast<double>(j) / perDegree);
    std::vector<double> breaks = {0};
    for (double angle : programBreakAngles(program))
        if (angle <= 360) {
            breaks.push_back(angle);
            angles.push_back(angle);
            if (extras == PAST_BREAKS && angle + PAST_BREAK_DEG <= 360)
                angles.push_back(angle + PAST_BREAK_DEG);
        }
    breaks.push_back(360);
    if (extras == SEGMENT_SAMPLES)
        for (size_t i = 0; i + 1 < breaks.size(); i++) {
            const double from = breaks[i], to = breaks[i + 1];
            if ((to - from) * perDegree >= MIN_SEGMENT_SAMPLES)
                continue;
            for (int n = 1; n < MIN_SEGMENT_SAMPLES; n++)
                angles.push_back(from + (to - from) * n / MIN_SEGMENT_SAMPLES);
        }
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    return angles;
}

std::vector<double> phasedGrid(const std::vector<const MotionProgram*>& programs, const std::vector<double>& phases,
                               int perDegree, GridExtras extras)
{
    std::vector<double> angles;
    for (int j = 0; j <= 360 * perDegree; j++)
        angles.push_back(static_cast<double>(j) / perDegree);
    for (size_t k = 0; k < programs.size(); k++) {
        // The program's own places: its breaks, and what its grid holds beside its regular angles (the shaft's
        // regular angles stand for those).
        std::vector<double> places = programBreakAngles(*programs[k]);
        for (double angle : turnGrid(*programs[k], perDegree, extras))
            if (angle * perDegree != std::round(angle * perDegree))
                places.push_back(angle);
        for (double angle : places) {
            const double moved = std::fmod(angle + phases[k], 360.0);
            angles.push_back(moved < 0 ? moved + 360 : moved);
        }
    }
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    return angles;
}

Sample largestOver(const RealFunction& f, const std::vector<double>& angles, double from, double to)
{
    return highest(refinedPeaks(f, sampled(f, angles, from, to)));
}

std::vector<AngleStretch> positiveStretches(const RealFunction& f, const std::vector<double>& angles)
{
    std::vector<Sample> samples = sampled(f, angles, 0, 360);
    for (const Sample& peak : refinedPeaks(f, samples))
        if (peak.value > 0)
            samples.push_back(peak);
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.x < b.x; });

    std::vector<AngleStretch> stretches;
    bool inside = samples.front().value > 0;
    double from = samples.front().x;
    for (size_t i = 1; i < samples.size(); i++) {
        bool positive = samples[i].value > 0;
        if (positive == inside)
            continue;
        double edge = bisectCrossing(f, samples[i - 1].x, samples[i].x, ANGLE_TOLERANCE_DEG);
        if (positive)
            from = edge;
        else
            stretches.push_back({from, edge});
        inside = positive;
    }
    if (inside)
        stretches.push_back({from, samples.back().x});

    const bool wraps = stretches.size() > 1 && stretches.front().fromDeg == samples.front().x &&
                       stretches.back().toDeg == samples.back().x;
    if (wraps) {
        stretches.back().toDeg = stretches.front().toDeg;
        stretches.erase(stretches.begin());
    }
    return stretches;
}


// Edges this close are one place: the bisection stops within ANGLE_TOLERANCE_DEG of a zero.
constexpr double SEAM_DEG = 1e3 * ANGLE_TOLERANCE_DEG;

std::vector<double> signChanges(const RealFunction& f, const std::vector<double>& angles)
{
    std::vector<double> changes;
    for (const AngleStretch& stretch : positiveStretches(f, angles))
        if (!(stretch.fromDeg == 0 && stretch.toDeg == 360))
            for (double edge : {stretch.fromDeg, stretch.toDeg})
                // 360° is 0°: a stretch ending there and another starting there (f touches 0 at the seam) name
                // one place, listed once.
                changes.push_back(edge >= 360 - SEAM_DEG ? 0 : edge);
    std::sort(changes.begin(), changes.end());
    changes.erase(std::unique(changes.begin(), changes.end(),
                              [](double a, double b) { return b - a <= SEAM_DEG; }),
                  changes.end());
    return changes;
}

} // namespace camdesign
