// The turn plot's series from the analysis' points and names what is drawn: titles with units, limit lines, stretches.
// Lengths in mm, angles in degrees, derivatives per radian of cam angle; at speed SI units (m/s, N, N·m).
#include "camprofile/writers/cam_turn_plot.h"
#include "camdesign/design/vocabulary.h"

#include <algorithm>
#include <cmath>

#include "camdesign/text/number_text.h"
#include "camprofile/writers/svg_turn_plot.h"

namespace {

// Enough for a smooth curve on a page 790 pixels wide (0.55 pixel a sample).
constexpr int PLOT_PER_DEGREE = 4;
// The contour radius chart shows -CLIP..CLIP of this many times the cam's largest radius.
constexpr double RADIUS_CLIP_FACTOR = 1.5;

// Just past a break: the later segment's values.
constexpr double PAST_BREAK_DEG = 1e-9;

// "5th", "2nd", "11th": a polynomial's degree as the plot names it.
std::string ordinal(int n)
{
    const int tens = n % 100, units = n % 10;
    const char* suffix = tens >= 11 && tens <= 13 ? "th" : units == 1 ? "st" : units == 2 ? "nd" : units == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

// What a segment's law is called in the title: its law's name, or the kind of a poly or cv.
std::string motionName(const MotionSegment& segment)
{
    const bool law = segment.kind == RISE_SEGMENT || segment.kind == RETURN_SEGMENT;
    return law ? LAW_WORDS[segment.law.id].name : SEGMENT_WORDS[segment.kind];
}

std::string segmentName(const CamDesign& cam, int index)
{
    const MotionSegment& segment = cam.program.segments[index];
    if (segment.kind == DWELL_SEGMENT || segment.kind == CV_SEGMENT)
        return SEGMENT_WORDS[segment.kind];
    if (segment.kind == POLY_SEGMENT)
        return "poly " + ordinal(programPoly(cam.program, index).degree()) + " degree";
    const char* unit = cam.follower == OSCILLATING_ROLLER_FOLLOWER ? "°" : " mm";
    return std::string(SEGMENT_WORDS[segment.kind]) + " " + shortestText(segment.lift) + unit + " " +
           LAW_WORDS[segment.law.id].name;
}

std::vector<PlotSegment> plotSegments(const CamDesign& cam)
{
    std::vector<PlotSegment> segments;
    const int count = static_cast<int>(cam.program.segments.size());
    for (int i = 0; i < count; i++)
        segments.push_back({segmentStartDeg(cam.program, i), segmentEndDeg(cam.program, i),
                            segmentName(cam, i)});
    if (programHasRest(cam.program))
        segments.push_back({segmentStartDeg(cam.program, count), 360, "dwell"});
    return segments;
}

std::string camTitle(const CamDesign& cam)
{
    std::string laws;
    for (const MotionSegment& segment : cam.program.segments)
        if (segment.kind != DWELL_SEGMENT && laws.find(motionName(segment)) == std::string::npos)
            laws += (laws.empty() ? "" : ", ") + motionName(segment);
    return "Cam over one turn: " + laws + ", " + FOLLOWER_TITLES[cam.follower] + " follower";
}

std::string camSubtitle(const CamDesign& cam, const std::optional<CamRunning>& running)
{
    std::string text = "base radius " + shortestText(cam.baseRadius) + " mm";
    if (rollerKind(cam.follower))
        text += ", roller radius " + shortestText(cam.rollerRadius) + " mm";
    if (cam.follower == OSCILLATING_ROLLER_FOLLOWER)
        text += ", pivot " + shortestText(cam.pivotDistance) + " mm, arm " + shortestText(cam.armLength) + " mm";
    else
        text += ", offset " + shortestText(cam.offset) + " mm";
    text += std::string(", turning ") + TURN_TITLES[cam.turn];
    if (running) {
        text += "; " + shortestText(running->speedRpm) + " rpm";
        if (running->massKg > 0)
            text += ", mass " + shortestText(running->massKg) + " kg, spring " + shortestText(running->springRate) +
                    " N/mm, preload " + shortestText(running->preload) + " N, load " + shortestText(running->load) +
                    " N";
        if (running->armInertia > 0)
            text += ", inertia " + shortestText(running->armInertia) + " kg·m², spring " +
                    shortestText(running->springRate) + " N·m/rad, preload " + shortestText(running->preload) +
                    " N·m, load " + shortestText(running->load) + " N·m";
    }
    return text;
}

std::vector<PlotStretch> plotStretches(const std::vector<AngleStretch>& stretches)
{
    std::vector<PlotStretch> list;
    for (const AngleStretch& s : stretches)
        list.push_back({s.fromDeg, s.toDeg});
    return list;
}

// Arrows where s'' jumps, up where it jumps up; at 0° the turn's end comes before.
std::vector<InfiniteMark> jerkMarks(const CamAnalysis& analysis)
{
    std::vector<InfiniteMark> marks;
    for (double angle : analysis.check.infiniteJerkAngles) {
        const double before = analysis.turn.at(angle == 0 ? 360 : angle).dds;
        marks.push_back({angle, analysis.turn.at(angle + PAST_BREAK_DEG).dds > before});
    }
    return marks;
}

} // namespace

std::optional<std::string> camTurnPlotSvg(const CamAnalysis& analysis)
{
    const CamDesign& cam = analysis.design();
    const CamCheck& check = analysis.check;
    const std::optional<CamRunning>& running = cam.running;
    const std::optional<CamDynamics>& dynamics = analysis.dynamics;
    TurnPlot plot;
    plot.title = camTitle(cam);
    plot.subtitle = camSubtitle(cam, running);
    plot.angles = turnGrid(cam.program, PLOT_PER_DEGREE, PAST_BREAKS);
    plot.segments = plotSegments(cam);

    const bool oscillating = cam.follower == OSCILLATING_ROLLER_FOLLOWER;
    const bool forces = dynamics && dynamics->forces;
    // The axes' names: by the follower, and at speed in real units.
    const char* const names[2][2][3] = {
        {{"ds/dθ, mm/rad", "d²s/dθ², mm/rad²", "d³s/dθ³, mm/rad³"},
         {"dψ/dθ, degrees/rad", "d²ψ/dθ², degrees/rad²", "d³ψ/dθ³, degrees/rad³"}},
        {{"velocity v, m/s", "acceleration a, m/s²", "jerk j, m/s³"},
         {"angular velocity ψ', rad/s", "angular acceleration ψ'', rad/s²", "angular jerk ψ''', rad/s³"}}};
    const auto name = [&](int k) { return names[running ? 1 : 0][oscillating ? 1 : 0][k]; };
    TurnChart lift{oscillating ? "arm swing ψ, degrees" : "lift s, mm", {}, {}, {}, {}, 0, {}, {}};
    TurnChart first{name(0), {}, {}, {}, {}, 0, {}, {}};
    TurnChart second{name(1), {}, {}, {}, {}, 0, {}, {}};
    TurnChart third{name(2), {}, {}, {}, jerkMarks(analysis), 0, {}, {}};
    TurnChart pressure{"pressure angle φ, degrees", {}, {}, {}, {}, 0, {}, {}};
    TurnChart radius{"radius of curvature of the contour ρ, mm (clipped)", {}, {}, {}, {}, 0, {}, {}};
    TurnChart force{"contact force F_n, N", {}, {{0, "F = 0", "#c00000"}}, {}, {}, 0, {}, {}};
    TurnChart torque{"camshaft torque T, N·m", {}, {}, {}, {}, 0, {}, {}};

    const double limit = cam.maxPressureAngleDeg;
    pressure.lines.push_back({limit, "limit " + shortestText(limit) + "°", "#c07000"});
    if (cam.follower == KNIFE_FOLLOWER || cam.follower == ROLLER_FOLLOWER)
        pressure.lines.push_back({-limit, "−limit", "#c07000"});
    if (rollerKind(cam.follower))
        radius.lines.push_back({cam.rollerRadius, "roller " + shortestText(cam.rollerRadius) + " mm", "#007000"});
    radius.shaded = {{"concave", "#3a7bd5", plotStretches(check.concave)},
                     {"undercut", "#e03030", plotStretches(check.undercut)},
                     {"cusp", "#9030c0", plotStretches(check.cusps)}};
    if (dynamics && dynamics->forces)
        force.shaded = {{"jump: F < 0", "#e03030", plotStretches(dynamics->forces->jumpStretches)}};
    // The elastic train: the mass's motion over the lift, its contact force (along the normal) over the rigid one,
    // and where it leaves the cam.
    const std::optional<CamVibration>& vibration = analysis.vibration;
    if (vibration) {
        lift.overlayLabel = "mass x, elastic train";
        force.overlayLabel = "with the vibration";
        force.shaded.push_back({"jump with the vibration", "#f0a000", plotStretches(vibration->jumpStretches)});
    }

    double largestRadius = cam.baseRadius;
    for (double theta : plot.angles) {
        const CamPoint p = analysis.turn.at(theta);
        largestRadius = std::max(largestRadius, std::hypot(p.contourX, p.contourY));
        lift.values.push_back(p.s);
        pressure.values.push_back(p.pressureAngleDeg);
        // A straight stretch of contour has an infinite radius: drawn at the clip's edge.
        radius.values.push_back(std::isfinite(p.contourRadius) ? p.contourRadius : HUGE_VAL);
        if (!running) {
            first.values.push_back(p.ds);
            second.values.push_back(p.dds);
            third.values.push_back(p.ddds);
            continue;
        }
        const FollowerAtSpeed f = followerAtSpeed(*running, cam.follower, p);
        first.values.push_back(f.velocity);
        second.values.push_back(f.acceleration);
        third.values.push_back(f.jerk);
        force.values.push_back(f.contactForce);
        torque.values.push_back(f.torque);
        if (vibration) {
            const OneMassSample mass = vibration->steady.at(theta);
            lift.overlay.push_back(mass.position);
            force.overlay.push_back(mass.contactForce / std::cos(p.pressureAngleDeg * M_PI / 180));
        }
    }
    radius.clip = RADIUS_CLIP_FACTOR * largestRadius;
    for (double& value : radius.values)
        value = std::clamp(value, -radius.clip, radius.clip);
    plot.charts = {lift, first, second, third, pressure, radius};
    if (forces) {
        plot.charts.push_back(force);
        plot.charts.push_back(torque);
    }
    for (const TurnChart& chart : plot.charts)
        if (!allFinite(chart.values))
            return std::nullopt;
    return turnPlotSvg(plot);
}
