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

// What a segment is called: a law's rise or return with its lift and law, a poly by its degree, a dwell or cv
// by its kind.
std::string segmentName(const CamDesign& cam, int index, const PictureWords& words)
{
    const MotionSegment& segment = cam.program.segments[index];
    if (segment.kind == DWELL_SEGMENT || segment.kind == CV_SEGMENT)
        return words.segmentWords[segment.kind];
    if (segment.kind == POLY_SEGMENT)
        return picturePolyName(words, programPoly(cam.program, index).degree());
    const char* unit = cam.follower == OSCILLATING_ROLLER_FOLLOWER ? "°" : " mm";
    return std::string(words.segmentWords[segment.kind]) + " " + shortestText(segment.lift) + unit + " " +
           pictureLawWord(words, segment.law.id);
}

std::vector<PlotSegment> plotSegments(const CamDesign& cam, const PictureWords& words)
{
    std::vector<PlotSegment> segments;
    const int count = static_cast<int>(cam.program.segments.size());
    for (int i = 0; i < count; i++)
        segments.push_back({segmentStartDeg(cam.program, i), segmentEndDeg(cam.program, i),
                            segmentName(cam, i, words)});
    if (programHasRest(cam.program))
        segments.push_back({segmentStartDeg(cam.program, count), 360, words.segmentWords[DWELL_SEGMENT]});
    return segments;
}

std::string camTitle(const CamDesign& cam, const PictureWords& words)
{
    std::string laws;
    for (const MotionSegment& segment : cam.program.segments) {
        if (segment.kind == DWELL_SEGMENT)
            continue;
        // A law by its name, a poly or cv by its kind.
        const bool law = segment.kind == RISE_SEGMENT || segment.kind == RETURN_SEGMENT;
        const std::string name = law ? pictureLawWord(words, segment.law.id) : words.segmentWords[segment.kind];
        if (laws.find(name) == std::string::npos)
            laws += (laws.empty() ? "" : words.listSeparator) + name;
    }
    return words.camTitle + laws + words.listSeparator + words.followerTitles[cam.follower] + words.followerSuffix;
}

std::string camSubtitle(const CamDesign& cam, const std::optional<CamRunning>& running, const PictureWords& words)
{
    std::string text = words.baseRadius + shortestText(cam.baseRadius) + " mm";
    if (rollerKind(cam.follower))
        text += words.rollerRadius + shortestText(cam.rollerRadius) + " mm";
    if (cam.follower == OSCILLATING_ROLLER_FOLLOWER)
        text += words.pivot + shortestText(cam.pivotDistance) + " mm" + words.arm + shortestText(cam.armLength) +
                " mm";
    else
        text += words.offset + shortestText(cam.offset) + " mm";
    text += std::string(words.turning) + words.turnTitles[cam.turn];
    if (running) {
        text += words.clauseSeparator + shortestText(running->speedRpm) + " rpm";
        if (running->massKg > 0)
            text += words.mass + shortestText(running->massKg) + " kg" + words.spring +
                    shortestText(running->springRate) + " N/mm" + words.preload + shortestText(running->preload) +
                    " N" + words.load + shortestText(running->load) + " N";
        if (running->armInertia > 0)
            text += words.inertia + shortestText(running->armInertia) + " kg·m²" + words.spring +
                    shortestText(running->springRate) + " N·m/rad" + words.preload + shortestText(running->preload) +
                    " N·m" + words.load + shortestText(running->load) + " N·m";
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

std::optional<std::string> camTurnPlotSvg(const CamAnalysis& analysis, const PictureWords& words)
{
    const CamDesign& cam = analysis.design();
    const CamCheck& check = analysis.check;
    const std::optional<CamRunning>& running = cam.running;
    const std::optional<CamDynamics>& dynamics = analysis.dynamics;
    TurnPlot plot;
    plot.title = camTitle(cam, words);
    plot.subtitle = camSubtitle(cam, running, words);
    plot.caption = words.plotCaption;
    plot.angleAxis = words.angleAxis;
    plot.angles = turnGrid(cam.program, PLOT_PER_DEGREE, PAST_BREAKS);
    plot.segments = plotSegments(cam, words);

    const bool oscillating = cam.follower == OSCILLATING_ROLLER_FOLLOWER;
    const bool forces = dynamics && dynamics->forces;
    // Which of a derivative chart's titles: per radian of a translating or a swinging follower, or at speed.
    const int derivative = (running ? 2 : 0) + (oscillating ? 1 : 0);
    TurnChart lift{words.liftChart[oscillating ? 1 : 0], {}, {}, {}, {}, 0, {}, {}};
    TurnChart first{words.derivativeCharts[0][derivative], {}, {}, {}, {}, 0, {}, {}};
    TurnChart second{words.derivativeCharts[1][derivative], {}, {}, {}, {}, 0, {}, {}};
    TurnChart third{words.derivativeCharts[2][derivative], {}, {}, {}, jerkMarks(analysis), 0, {}, {}};
    TurnChart pressure{words.pressureChart, {}, {}, {}, {}, 0, {}, {}};
    TurnChart radius{words.radiusChart, {}, {}, {}, {}, 0, {}, {}};
    TurnChart force{words.forceChart, {}, {{0, "F = 0", "#c00000"}}, {}, {}, 0, {}, {}};
    TurnChart torque{words.torqueChart, {}, {}, {}, {}, 0, {}, {}};

    const double limit = cam.maxPressureAngleDeg;
    pressure.lines.push_back({limit, words.limit + shortestText(limit) + "°", "#c07000"});
    if (cam.follower == KNIFE_FOLLOWER || cam.follower == ROLLER_FOLLOWER)
        pressure.lines.push_back({-limit, words.minusLimit, "#c07000"});
    if (rollerKind(cam.follower))
        radius.lines.push_back({cam.rollerRadius, words.roller + shortestText(cam.rollerRadius) + " mm", "#007000"});
    radius.shaded = {{words.concave, "#3a7bd5", plotStretches(check.concave)},
                     {words.undercut, "#e03030", plotStretches(check.undercut)},
                     {words.cusp, "#9030c0", plotStretches(check.cusps)}};
    if (dynamics && dynamics->forces)
        force.shaded = {{words.jump, "#e03030", plotStretches(dynamics->forces->jumpStretches)}};
    // The elastic train: the mass's motion over the lift, its contact force (along the normal) over the rigid one,
    // and where it leaves the cam.
    const std::optional<CamVibration>& vibration = analysis.vibration;
    if (vibration) {
        lift.overlayLabel = words.massOverlay;
        force.overlayLabel = words.forceOverlay;
        force.shaded.push_back({words.vibrationJump, "#f0a000", plotStretches(vibration->jumpStretches)});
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
