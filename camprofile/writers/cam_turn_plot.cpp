// The turn plot from the collected series: names what is drawn (titles with units, limit lines, stretches) and
// hands the series to the page. Lengths in mm, angles in degrees, derivatives per radian of cam angle; at speed SI
// units (m/s, N, N·m).
#include "camprofile/writers/cam_turn_plot.h"

#include "camdesign/design/vocabulary.h"
#include "camdesign/followers/follower.h"
#include "camdesign/text/number_text.h"
#include "camprofile/writers/svg_turn_plot.h"

namespace camprofile {

using namespace camdesign;

namespace {

// What a segment is called: a law's rise or return with its lift and law, a poly by its degree, a dwell, cv,
// spline or table by its kind.
std::string segmentName(const CamDesign& cam, const SeriesSegment& bound, const PictureWords& words)
{
    if (bound.index == static_cast<int>(cam.program.segments.size()))
        return words.segmentWords[DWELL_SEGMENT];
    const MotionSegment& segment = cam.program.segments[bound.index];
    if (segment.kind == DWELL_SEGMENT || segment.kind == CV_SEGMENT || splineKind(segment.kind))
        return words.segmentWords[segment.kind];
    if (segment.kind == POLY_SEGMENT)
        return picturePolyName(words, bound.polyDegree);
    const char* unit = followerOf(cam).swings() ? "°" : " mm";
    return std::string(words.segmentWords[segment.kind]) + " " + shortestText(segment.lift) + unit + " " +
           pictureLawWord(words, segment.law.id);
}

std::vector<PlotSegment> plotSegments(const CamDesign& cam, const TurnSeries& series, const PictureWords& words)
{
    std::vector<PlotSegment> segments;
    for (const SeriesSegment& bound : series.segments)
        segments.push_back({bound.fromDeg, bound.toDeg, segmentName(cam, bound, words)});
    return segments;
}

std::string camTitle(const CamDesign& cam, const PictureWords& words)
{
    const bool barrel = cam.kind == BARREL_CAM;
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
    return (barrel ? words.barrelTitle : words.camTitle) + laws + words.listSeparator + words.followerTitles[cam.follower] + words.followerSuffix;
}

// A barrel's cylinder and groove, its roller and turning sense.
std::string barrelDimensions(const CamDesign& cam, const PictureWords& words)
{
    return words.barrelRadius + shortestText(cam.barrel.radius) + " mm" + words.grooveDepth +
           shortestText(cam.barrel.grooveDepth) + " mm" + words.rollerRadius + shortestText(cam.rollerRadius) + " mm" +
           words.grooveClearance + shortestText(cam.barrel.clearance) + " mm" + words.turning +
           words.turnTitles[cam.turn];
}

std::string camSubtitle(const CamDesign& cam, const std::optional<CamRunning>& running, const PictureWords& words)
{
    const Follower& follower = followerOf(cam);
    if (cam.kind == BARREL_CAM) {
        // Held both ways in its groove: no spring nor preload.
        std::string text = barrelDimensions(cam, words);
        if (running)
            text += words.clauseSeparator + shortestText(running->speedRpm) + " rpm";
        if (running && running->massKg > 0)
            text += words.mass + shortestText(running->massKg) + " kg" + words.load + shortestText(running->load) +
                    " N";
        return text;
    }
    std::string text = words.baseRadius + shortestText(cam.baseRadius) + " mm";
    if (follower.roller())
        text += words.rollerRadius + shortestText(cam.rollerRadius) + " mm";
    if (follower.swings())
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

// Arrows where s'' jumps, up where it jumps up.
std::vector<InfiniteMark> jerkMarks(const TurnSeries& series)
{
    std::vector<InfiniteMark> marks;
    for (const AccelerationJump& jump : series.accelerationJumps)
        marks.push_back({jump.angleDeg, jump.up});
    return marks;
}

std::string distanceLabel(const PictureWords& words, int which, double t)
{
    return words.barrelDistances[which] + shortestText(t) + " mm";
}

// A barrel's pressure angle at the pitch and the top over the bottom's, its radius of curvature at the top over
// the bottom's on the development, against the walls' offset h: each curve named by its distance from the axis.
// Its groove holds the roller both ways: where the force changes sign the roller crosses to the other wall, no jump.
void barrelCharts(const TurnSeries& series, const PictureWords& words, TurnChart& pressure, TurnChart& radius,
                  TurnChart& force)
{
    const BarrelSeries& barrel = *series.barrel;
    pressure.overlays = {{barrel.topPressure, distanceLabel(words, 0, barrel.top)},
                         {barrel.pitchPressure, distanceLabel(words, 1, barrel.pitch)}};
    pressure.label = distanceLabel(words, 2, barrel.bottom);
    radius.title = words.developmentRadiusChart;
    radius.overlays = {{barrel.topRadius, distanceLabel(words, 0, barrel.top)}};
    radius.label = distanceLabel(words, 2, barrel.bottom);
    radius.lines = {{barrel.halfWidth, words.wallOffset + shortestText(barrel.halfWidth) + " mm", "#007000"}};
    radius.shaded = {{words.undercut, "#e03030", plotStretches(series.undercut)}};
    force.shaded.clear();
}

} // namespace

std::string camTurnPlotSvg(const TurnSeries& series, const CamDesign& cam, const PictureWords& words,
                           ChartPlacement* liftPlacement)
{
    const std::optional<CamRunning>& running = cam.running;
    TurnPlot plot;
    plot.title = camTitle(cam, words);
    plot.subtitle = camSubtitle(cam, running, words);
    plot.caption = words.plotCaption;
    plot.angleAxis = words.angleAxis;
    plot.angles = series.angles;
    plot.segments = plotSegments(cam, series, words);

    const Follower& follower = followerOf(cam);
    const bool oscillating = follower.swings();
    // Which of a derivative chart's titles: per radian of a translating or a swinging follower, or at speed.
    const int derivative = (running ? 2 : 0) + (oscillating ? 1 : 0);
    TurnChart lift{words.liftChart[oscillating ? 1 : 0], series.lift, {}, {}, {}, 0, {}, {}};
    TurnChart first{words.derivativeCharts[0][derivative], series.first, {}, {}, {}, 0, {}, {}};
    TurnChart second{words.derivativeCharts[1][derivative], series.second, {}, {}, {}, 0, {}, {}};
    TurnChart third{words.derivativeCharts[2][derivative], series.third, {}, {}, jerkMarks(series), 0, {}, {}};
    TurnChart pressure{words.pressureChart, series.pressure, {}, {}, {}, 0, {}, {}};
    TurnChart radius{words.radiusChart, series.radius, {}, {}, {}, series.radiusClip, {}, {}};
    TurnChart force{words.forceChart, series.force, {{0, "F = 0", "#c00000"}}, {}, {}, 0, {}, {}};
    TurnChart torque{words.torqueChart, series.torque, {}, {}, {}, 0, {}, {}};

    const double limit = cam.maxPressureAngleDeg;
    pressure.lines.push_back({limit, words.limit + shortestText(limit) + "°", "#c07000"});
    if (follower.signedPressureAngle())
        pressure.lines.push_back({-limit, words.minusLimit, "#c07000"});
    if (follower.roller())
        radius.lines.push_back({cam.rollerRadius, words.roller + shortestText(cam.rollerRadius) + " mm", "#007000"});
    radius.shaded = {{words.concave, "#3a7bd5", plotStretches(series.concave)},
                     {words.undercut, "#e03030", plotStretches(series.undercut)},
                     {words.cusp, "#9030c0", plotStretches(series.cusps)}};
    if (series.forces)
        force.shaded = {{words.jump, "#e03030", plotStretches(series.forceJumps)}};
    // The elastic train: the mass's motion over the lift, its contact force (along the normal) over the rigid one,
    // and where it leaves the cam.
    if (series.vibration) {
        lift.overlays = {{series.massLift, words.massOverlay}};
        force.overlays = {{series.massForce, words.forceOverlay}};
        force.shaded.push_back({words.vibrationJump, "#f0a000", plotStretches(series.vibrationJumps)});
    }
    if (series.barrel)
        barrelCharts(series, words, pressure, radius, force);
    plot.charts = {lift, first, second, third, pressure, radius};
    if (series.forces) {
        plot.charts.push_back(force);
        plot.charts.push_back(torque);
    }
    if (liftPlacement)
        *liftPlacement = turnPlotChartPlacement(plot, 0);
    return turnPlotSvg(plot);
}

} // namespace camprofile
