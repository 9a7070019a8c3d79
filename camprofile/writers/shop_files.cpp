// The shop's files of `camprofile cam`: arcs fitted to the contour, the cutter's path, the pitch curve and the polar
// table, each refused with its coded reason where the cam cannot give it. Lengths in mm, angles in degrees.
#include "camprofile/writers/shop_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "camdesign/design/vocabulary.h"
#include "camdesign/geometry/cam_outline.h"
#include "camdesign/geometry/cam_solid.h"
#include "camdesign/text/number_text.h"
#include "camprofile/input/refusal.h"
#include "camprofile/writers/cam_files.h"
#include "camprofile/writers/gcode_writer.h"
#include "camprofile/writers/output.h"
#include "camprofile/writers/stl_writer.h"

namespace {

// Arcs for the curve, or the reason none fit (a corner: a contour with a cusp on it) as a refusal.
ArcFit fitted(const CamDesign& cam, CamCurveKind kind, double offset, double tolerance, const std::string& option)
{
    ArcFit fit = fitCamCurve(cam, kind, offset, tolerance);
    if (fit.cornerAt)
        throw Refusal(Notice{NoticeCode::NO_ARCS_FIT, option, "", -1, {camAngleAt(cam, *fit.cornerAt)}, {}});
    return fit;
}

ProfileDrawing drawingOf(const CamDesign& cam, CamCurveKind kind, const ArcFit& fit)
{
    ProfileDrawing drawing;
    drawing.baseRadius = cam.baseRadius;
    drawing.arcs = fit.arcs;
    const CamPoint zero = camPointAt(cam, 0);
    drawing.zeroX = kind == PITCH_CURVE ? zero.pitchX : zero.contourX;
    drawing.zeroY = kind == PITCH_CURVE ? zero.pitchY : zero.contourY;
    drawing.clockwise = cam.turn == CLOCKWISE;
    if (kind == PITCH_CURVE)
        drawing.contourLayer = "CAM_PITCH";
    return drawing;
}

std::string toolpathText(const CamAnalysis& analysis, const ShopOptions& options)
{
    const CamDesign& cam = analysis.design();
    const double rc = *options.cutterRadius;
    if (const std::optional<AngleExtreme>& concave = analysis.check.minConcaveRadius; concave && rc > concave->value)
        throw Refusal(Notice{NoticeCode::CUTTER_TOO_LARGE, "--cutter-radius", "", -1,
                             {rc, concave->value, concave->atDeg}, {}});
    // Fitted closer by what the G-code's rounding may add, so that the written path keeps the tolerance.
    const ArcFit path = fitted(cam, WORKING_CONTOUR, rc, options.tolerance - GCODE_ROUNDING_MM, "--toolpath");
    const CurveSample start = offsetCurve(camCurve(cam, WORKING_CONTOUR), rc)(0);
    const double speed = std::hypot(start.dx, start.dy);
    ToolpathJob job;
    job.feed = options.feed;
    job.comments = {"camprofile: one pass round the outside of the cam",
                    camSummary(cam),
                    "cutter radius " + shortestText(rc) + " mm: its centre follows the contour moved out by " +
                        shortestText(rc) + " mm, within " + shortestText(options.tolerance) + " mm",
                    "cam at rest, centre X0 Y0; starts at the contour's theta = 0, clockwise (climb milling)",
                    "no Z moves: the depth is the machinist's"};
    std::ostringstream text;
    writeToolpathGcode(text, {path.arcs}, start.dy / speed, -start.dx / speed, job);
    return text.str();
}

// A grooved cam's track cut by a cutter no wider than it: one pass on the pitch curve when the cutter fills the
// track, else one along each wall, its centre RC inside the wall.
std::string grooveToolpathText(const CamAnalysis& analysis, const ShopOptions& options)
{
    const CamDesign& cam = analysis.design();
    const double rc = *options.cutterRadius, w = grooveHalfWidth(cam);
    if (rc > w)
        throw Refusal(Notice{NoticeCode::GROOVE_CUTTER_TOO_WIDE, "--cutter-radius", "", -1, {rc, w}, {}});
    const double tolerance = options.tolerance - GCODE_ROUNDING_MM;
    std::vector<std::vector<ArcPiece>> passes;
    for (double offset : rc == w ? std::vector<double>{0} : std::vector<double>{rc - w, w - rc})
        passes.push_back(fitted(cam, PITCH_CURVE, offset, tolerance, "--toolpath").arcs);
    const CurveSample start = camCurve(cam, PITCH_CURVE)(0);
    const double speed = std::hypot(start.dx, start.dy);
    ToolpathJob job;
    job.feed = options.feed;
    job.approach = 0;
    job.comments = {"camprofile: the track of a grooved cam",
                    camSummary(cam),
                    "cutter radius " + shortestText(rc) + " mm in a track " + shortestText(2 * w) + " mm wide: " +
                        (passes.size() == 1 ? std::string("one pass, its centre on the pitch curve")
                                            : "a pass along each wall, its centre " + shortestText(w - rc) +
                                                  " mm inside and outside the pitch curve") +
                        ", within " + shortestText(options.tolerance) + " mm",
                    "cam at rest, centre X0 Y0; starts on the track at theta = 0, clockwise",
                    "no Z moves: the depth is the machinist's; plunge at the start"};
    std::ostringstream text;
    writeToolpathGcode(text, passes, start.dy / speed, -start.dx / speed, job);
    return text.str();
}

// The walls of a grooved cam's track, which must not fold over: the pitch curve moved in and out by RF + c / 2.
ClosedCurve grooveWall(const CamDesign& cam, double side)
{
    return camClosedCurve(cam, PITCH_CURVE, side * grooveHalfWidth(cam));
}

void refuseFoldedWall(const CamAnalysis& analysis, const char* option)
{
    if (grooveWallCrosses(analysis.check))
        throw Refusal(Notice{NoticeCode::GROOVE_WALL_CROSSES, option, "", -1, {}, {}});
}

std::string polarText(const CamDesign& cam, int perDegree)
{
    const std::optional<std::vector<double>> radii = polarRadii(cam, perDegree);
    if (!radii)
        throw Refusal(Notice{NoticeCode::POLAR_NOT_ONE_RADIUS, "--polar", "", -1, {}, {}});
    std::string text = "polar_angle_deg,radius\n";
    for (size_t j = 0; j < radii->size(); j++)
        text += shortestText(static_cast<double>(j) / perDegree) + ',' + shortestText((*radii)[j]) + '\n';
    return text;
}

// The least material a bore must leave between itself and the contour, mm.
const double LEAST_BORE_WALL_MM = 1;
// The solid's thickness when neither --thickness nor the cam's width is given, mm.
const double DEFAULT_THICKNESS_MM = 10;
// Samples a turn for the contour's farthest point, which sets the float32 rounding.
const int EXTENT_SAMPLES = 3600;

// The point of the polygon nearest the origin.
PlanePoint nearestToCentre(const std::vector<PlanePoint>& polygon)
{
    PlanePoint nearest{HUGE_VAL, HUGE_VAL};
    for (size_t i = 0; i < polygon.size(); i++) {
        const PlanePoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
        const double u = length2 > 0 ? std::clamp(-(a.x * dx + a.y * dy) / length2, 0.0, 1.0) : 0;
        const PlanePoint p{a.x + u * dx, a.y + u * dy};
        if (std::hypot(p.x, p.y) < std::hypot(nearest.x, nearest.y))
            nearest = p;
    }
    return nearest;
}

std::string solidText(const CamAnalysis& analysis, const ShopOptions& options)
{
    const CamDesign& cam = analysis.design();
    if (cam.groove)
        refuseFoldedWall(analysis, "--solid");
    else if (contourCrossesItself(analysis.check))
        throw Refusal(Notice{NoticeCode::CONTOUR_CROSSES_NO_SOLID, "--solid", "", -1,
                             {analysis.check.cusps.empty() ? 0.0 : 1.0}, {}});
    // A grooved cam's outline is its outer wall (the rim beyond it), its bore's neighbour the inner wall.
    const ClosedCurve contour = cam.groove ? grooveWall(cam, -1) : camClosedCurve(cam, WORKING_CONTOUR, 0);
    const ClosedCurve outline = cam.groove ? grooveWall(cam, 1) : contour;
    // The farthest sampled point, with a margin for the stretch between samples, sets the float32 rounding, which
    // the facets' tolerance gives up as the toolpath's does for its decimals.
    double extent = 0;
    for (int i = 0; i <= EXTENT_SAMPLES; i++) {
        const CurveSample p = outline.curve(360.0 * i / EXTENT_SAMPLES);
        extent = std::max(extent, std::hypot(p.x, p.y) + (cam.groove ? cam.groove->rim : 0));
    }
    const double rounding = stlRoundingMm(1.01 * extent);
    if (options.tolerance < 2 * rounding)
        throw Refusal(Notice{NoticeCode::TOLERANCE_BELOW_STL_ROUNDING, "--tolerance", "", -1,
                             {options.tolerance, rounding}, {}});
    SolidShape shape;
    shape.tolerance = options.tolerance - rounding;
    shape.boreDiameter = options.boreDiameter;
    shape.thickness = options.thickness         ? *options.thickness
                      : cam.running && cam.running->camWidth > 0 ? cam.running->camWidth
                                                                  : DEFAULT_THICKNESS_MM;
    if (shape.boreDiameter > 0) {
        // The facets stand within the tolerance of the contour, and the bore's polygon within it of its circle:
        // the wall counted is the thinnest either could leave.
        const PlanePoint nearest = nearestToCentre(chordPoints(contour, shape.tolerance).points);
        const double wall = std::hypot(nearest.x, nearest.y) - shape.boreDiameter / 2 - 2 * shape.tolerance;
        if (wall < LEAST_BORE_WALL_MM)
            throw Refusal(Notice{NoticeCode::BORE_LEAVES_THIN_WALL, "--bore", "", -1,
                                 {shape.boreDiameter, wall, LEAST_BORE_WALL_MM, nearest.x, nearest.y}, {}});
    }
    // The solid as built, or its fault refused under --solid.
    const auto solidOf = [](SolidBuild build) {
        if (build.fault) {
            build.fault->option = "--solid";
            throw Refusal(*build.fault);
        }
        return build.mesh;
    };
    std::ostringstream bytes;
    if (!cam.groove) {
        writeStl(bytes, solidOf(camPlateSolid(cam, shape)), "camprofile cam: " + camSummary(cam));
        return bytes.str();
    }
    GrooveShape groove;
    groove.clearance = cam.groove->clearance;
    groove.rim = cam.groove->rim;
    groove.depth = cam.groove->depth > 0 ? cam.groove->depth : shape.thickness / 2;
    if (groove.depth > shape.thickness)
        throw Refusal(Notice{NoticeCode::GROOVE_DEPTH_BEYOND_THICKNESS, "--groove-depth", "", -1,
                             {groove.depth, shape.thickness}, {}});
    writeStl(bytes, solidOf(groovedCamSolid(cam, shape, groove)), "camprofile cam, grooved: " + camSummary(cam));
    return bytes.str();
}

} // namespace

void addGrooveWalls(ProfileDrawing& drawing, const CamAnalysis& analysis, double tolerance)
{
    const CamDesign& cam = analysis.design();
    refuseFoldedWall(analysis, "--profile");
    const double w = grooveHalfWidth(cam);
    drawing.innerWall = fitted(cam, PITCH_CURVE, -w, tolerance, "--profile").arcs;
    drawing.outerWall = fitted(cam, PITCH_CURVE, w, tolerance, "--profile").arcs;
    // The rim as the solid has it: beyond the farthest of the outer wall's points within the tolerance.
    double farthest = 0;
    for (const PlanePoint& p : chordPoints(grooveWall(cam, 1), tolerance).points)
        farthest = std::max(farthest, std::hypot(p.x, p.y));
    drawing.rimRadius = farthest + cam.groove->rim;
}

void addFittedContour(ProfileDrawing& drawing, const CamDesign& cam, double tolerance)
{
    drawing.arcs = fitted(cam, WORKING_CONTOUR, 0, tolerance, "--profile").arcs;
}

void addFittedPitchCurve(ProfileDrawing& drawing, const CamDesign& cam, double tolerance)
{
    if (drawing.overlay.pitchX.empty())
        return;
    // No arcs where none fit.
    drawing.overlay.pitchArcs = fitCamCurve(cam, PITCH_CURVE, 0, tolerance).arcs;
}

std::vector<ShopFile> shopFiles(const CamAnalysis& analysis, const ShopOptions& options)
{
    const CamDesign& cam = analysis.design();
    const int perDegree = analysis.perDegree;
    std::vector<ShopFile> files;
    const bool crosses = contourCrossesItself(analysis.check);
    for (const auto& [path, option] : {std::pair{options.toolpath, "--toolpath"}, {options.polar, "--polar"}})
        if (!path.empty() && crosses && !(cam.groove && path == options.toolpath))
            throw Refusal(Notice{NoticeCode::CONTOUR_CROSSES_NO_CUT, option, "", -1, {}, {}});
    if (!options.toolpath.empty() && cam.groove)
        refuseFoldedWall(analysis, "--toolpath");
    if (!options.toolpath.empty())
        files.push_back({options.toolpath,
                         cam.groove ? grooveToolpathText(analysis, options) : toolpathText(analysis, options),
                         "--toolpath"});
    if (!options.pitch.empty()) {
        if (cam.follower == FLAT_FOLLOWER)
            throw Refusal(Notice{NoticeCode::FLAT_HAS_NO_PITCH, "--pitch", "", -1, {}, {}});
        ProfileDrawing drawing = drawingOf(cam, PITCH_CURVE, fitted(cam, PITCH_CURVE, 0, options.tolerance, "--pitch"));
        drawing.decimals = svgDecimalsFor(options.tolerance);
        files.push_back({options.pitch, profileFileText(*profileFormatFor(options.pitch), drawing), "--pitch"});
    }
    if (!options.polar.empty())
        files.push_back({options.polar, polarText(cam, perDegree), "--polar"});
    if (!options.solid.empty())
        files.push_back({options.solid, solidText(analysis, options), "--solid"});
    return files;
}

std::string camSummary(const CamDesign& cam)
{
    std::string text = std::string(FOLLOWER_TITLES[cam.follower]) + " follower";
    if (rollerKind(cam.follower))
        text += " of radius " + shortestText(cam.rollerRadius) + " mm";
    if (cam.follower == OSCILLATING_ROLLER_FOLLOWER)
        text += ", pivot at " + shortestText(cam.pivotDistance) + " mm, arm " + shortestText(cam.armLength) + " mm";
    else
        text += ", offset " + shortestText(cam.offset) + " mm";
    return text + ", base radius " + shortestText(cam.baseRadius) + " mm, " +
           std::to_string(cam.program.segments.size()) + " segments, turning " +
           TURN_TITLES[cam.turn];
}
