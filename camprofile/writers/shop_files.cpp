// The shop's files of `camprofile cam`, formatted from the collected passes, radii and mesh: the cutter's path,
// the polar table and the printable plate. Lengths in mm, angles in degrees.
#include "camprofile/writers/shop_files.h"

#include <sstream>

#include "camdesign/design/vocabulary.h"
#include "camdesign/followers/follower.h"
#include "camdesign/text/number_text.h"
#include "camprofile/writers/gcode_writer.h"
#include "camprofile/writers/stl_writer.h"

namespace camprofile {

using namespace camdesign;

namespace {

// The disk's line: its follower with the follower's dimensions, the base radius, the program and the turning sense.
std::string diskSummary(const CamDesign& cam)
{
    const Follower& follower = followerOf(cam);
    std::string text = std::string(FOLLOWER_TITLES[cam.follower]) + " follower";
    if (follower.roller())
        text += " of radius " + shortestText(cam.rollerRadius) + " mm";
    if (follower.swings())
        text += ", pivot at " + shortestText(cam.pivotDistance) + " mm, arm " + shortestText(cam.armLength) + " mm";
    else
        text += ", offset " + shortestText(cam.offset) + " mm";
    return text + ", base radius " + shortestText(cam.baseRadius) + " mm, " +
           std::to_string(cam.program.segments.size()) + " segments, turning " +
           TURN_TITLES[cam.turn];
}

// The barrel's line: its cylinder and groove, the roller, the program and the turning sense.
std::string barrelSummary(const CamDesign& cam)
{
    return "barrel of radius " + shortestText(cam.barrel.radius) + " mm, groove " +
           shortestText(cam.barrel.grooveDepth) + " mm deep, roller of radius " + shortestText(cam.rollerRadius) +
           " mm, clearance " + shortestText(cam.barrel.clearance) + " mm, " +
           std::to_string(cam.program.segments.size()) + " segments, turning " + TURN_TITLES[cam.turn];
}

// Each kind's line in CamKindId's order: the headers name a cam by its own dimensions.
using CamSummary = std::string (*)(const CamDesign& cam);
const CamSummary CAM_SUMMARIES[CAM_KIND_COUNT] = {diskSummary, barrelSummary};

// The header of a pass round the outside of the cam.
std::vector<std::string> outsideComments(const CutterPasses& cut, const CamDesign& cam, double tolerance)
{
    const double rc = cut.cutterRadius;
    return {"camprofile: one pass round the outside of the cam",
            camSummary(cam),
            "cutter radius " + shortestText(rc) + " mm: its centre follows the contour moved out by " +
                shortestText(rc) + " mm, within " + shortestText(tolerance) + " mm",
            "cam at rest, centre X0 Y0; starts at the contour's theta = 0, clockwise (climb milling)",
            "no Z moves: the depth is the machinist's"};
}

// The header of a grooved cam's track: one pass on the pitch curve when the cutter fills the track, else one along
// each wall, its centre RC inside the wall.
std::vector<std::string> trackComments(const CutterPasses& cut, const CamDesign& cam, double tolerance)
{
    const double rc = cut.cutterRadius, w = cut.halfWidth;
    return {"camprofile: the track of a grooved cam",
            camSummary(cam),
            "cutter radius " + shortestText(rc) + " mm in a track " + shortestText(2 * w) + " mm wide: " +
                (cut.passes.size() == 1 ? std::string("one pass, its centre on the pitch curve")
                                        : "a pass along each wall, its centre " + shortestText(w - rc) +
                                              " mm inside and outside the pitch curve") +
                ", within " + shortestText(tolerance) + " mm",
            "cam at rest, centre X0 Y0; starts on the track at theta = 0, clockwise",
            "no Z moves: the depth is the machinist's; plunge at the start"};
}

} // namespace

std::string toolpathText(const CutterPasses& cut, const CamDesign& cam, double tolerance, double feed)
{
    ToolpathJob job;
    job.feed = feed;
    if (cut.track)
        job.approach = 0;
    job.comments = cut.track ? trackComments(cut, cam, tolerance) : outsideComments(cut, cam, tolerance);
    std::ostringstream text;
    writeToolpathGcode(text, cut.passes, cut.normalX, cut.normalY, job);
    return text.str();
}

std::string fourAxisText(const BarrelCutterPath& path, const CamDesign& cam, double tolerance, double feed)
{
    ToolpathJob job;
    job.feed = feed;
    const FourAxisPass &first = path.passes.front(), &last = path.passes.back();
    job.comments = {"camprofile: the groove of a barrel cam on four axes",
                    camSummary(cam),
                    "end mill of radius " + shortestText(path.cutterRadius) +
                        " mm, as wide as the groove: its axis radial, on the pitch curve, within " +
                        shortestText(tolerance) + " mm on the development at each depth",
                    "X along the cam's axis (" + shortestText(path.xStart) + " at zero lift), A about it in degrees "
                        "(the cam's turning sense, theta), Z the cutter's tip from the axis",
                    std::to_string(path.passes.size()) + " passes, Z " + shortestText(first.depth) + " down to " +
                        shortestText(last.depth) + "; G93 inverse time: F the moves per minute"};
    std::ostringstream text;
    writeFourAxisGcode(text, path, job);
    return text.str();
}

std::string polarText(const std::vector<double>& radii, int perDegree)
{
    std::string text = "polar_angle_deg,radius\n";
    for (size_t j = 0; j < radii.size(); j++)
        text += shortestText(static_cast<double>(j) / perDegree) + ',' + shortestText(radii[j]) + '\n';
    return text;
}

std::string solidText(const CamSolid& solid, const CamDesign& cam)
{
    std::ostringstream bytes;
    writeStl(bytes, solid.mesh, (solid.grooved ? "camprofile cam, grooved: " : "camprofile cam: ") + camSummary(cam));
    return bytes.str();
}

std::string camSummary(const CamDesign& cam) { return CAM_SUMMARIES[cam.kind](cam); }

} // namespace camprofile
