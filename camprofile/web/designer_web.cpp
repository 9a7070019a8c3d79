// The designer page's way into camprofile: the command's own main, run on an argument list as often as the page
// asks, its standard output and error kept for the page, its files in the module's in-memory file system; for a
// cam, everything the page's views draw from that one run's analysis (the report, the pictures, the turn's series,
// the follower's outline and where it has moved at each of the table's angles, the peaks); the words of a design
// (laws, followers, segment kinds, turning senses) for the page's choices; and a refusal's sentence in the page's
// language from the engine's tables.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "camdesign/analysis/cam_analysis.h"
#include "camdesign/cams/cam_kind.h"
#include "camdesign/dynamics/cam_dynamics.h"
#include "camdesign/design/vocabulary.h"
#include "camdesign/followers/follower.h"
#include "camdesign/geometry/follower_outline.h"
#include "camdesign/text/notice_text.h"
#include "camdesign/motion/segment_law.h"
#include "camprofile/commands/cam_output_files.h"
#include "camprofile/commands/commands.h"
#include "camprofile/input/design_file.h"
#include "camprofile/writers/cam_files.h"
#include "camprofile/writers/output.h"
#include "camprofile/writers/profile_drawing.h"
#include "camprofile/writers/svg_turn_plot.h"
#include "curves/law_names.h"

// camprofile's main, compiled under this name for the page (see designer_web.cmake).
int camprofileMain(int argc, char** argv);

namespace camprofile {

using namespace camdesign;

namespace {

std::string standardOutput, standardError;

using Json = nlohmann::ordered_json;

// What designerCam() gives the page: its JSON text, and its series (designerCamValues()).
std::string camView;
std::vector<double> camValues;
// The series, each 360 K long (K the table's points a degree), in this order in camValues: the lift and its
// derivatives per radian, the follower's move, then what the charts' read-out shows (the turn plot's derivatives,
// at speed in m/s, m/s², m/s³ or the arm's rad/s..., the pressure angle, the contour's radius) and the contour's
// points that the profile's read-out finds; a barrel's roller on its development at the top and the bottom.
enum CamSeries {
    LIFT, LIFT_1, LIFT_2, LIFT_3, FOLLOWER_DX, FOLLOWER_DY, FOLLOWER_TURN,
    CHART_1, CHART_2, CHART_3, PRESSURE_ANGLE, CONTOUR_RADIUS, CONTOUR_X, CONTOUR_Y, ROLLER_U_TOP, ROLLER_U_BOTTOM,
    SERIES_COUNT
};
const char* const OUTLINE_KINDS[] = {"polygon", "line", "circle"};
// The pictures' texts of the last designerCam() (designerCamPicture()), kept apart from its JSON: escaping and
// reading back a few hundred kilobytes of SVG cost more than the rest of the view.
enum CamPicture { PROFILE_PICTURE, PLOT_PICTURE, CAM_PICTURE_COUNT };
const char* const CAM_PICTURE_OPTIONS[CAM_PICTURE_COUNT] = {"--profile", "--plot"};
std::string camPictures[CAM_PICTURE_COUNT];
// The profile's drawing of the last designerCam(), for designerCamContour(): formatting its contour again costs
// about a tenth of a run, and the page needs it only for a design it keeps.
std::optional<ProfileDrawing> lastDrawing;
std::string contourText;

// The farthest the outline reaches from the centre along x or y (a circle by its radius) once moved by `pose`: a
// sliding follower's by its box, an arm's by its points turned about the pivot.
double outlineReach(const FollowerOutline& outline, const FollowerPose& pose)
{
    if (!outline.swings)
        return std::max({std::fabs(outline.xMin + pose.dx), std::fabs(outline.xMax + pose.dx),
                         std::fabs(outline.yMin + pose.dy), std::fabs(outline.yMax + pose.dy)});
    const double turn = pose.turnDeg * PI / 180, c = std::cos(turn), s = std::sin(turn);
    double reach = 0;
    for (const OutlinePart& part : outline.parts)
        for (size_t i = 0; i + 1 < part.xy.size(); i += 2) {
            const double x = part.xy[i] - outline.pivotX, y = part.xy[i + 1] - outline.pivotY;
            reach = std::max({reach, std::fabs(outline.pivotX + x * c - y * s) + part.radius,
                              std::fabs(outline.pivotY + x * s + y * c) + part.radius});
        }
    return reach;
}

// A barrel's roller at cam angle theta stands over the development's point of the cam at rest psi = theta (a
// counter-clockwise cam's 360° - theta): its centre there at distance t is u = t psi (radians), z = s.
double developmentU(const CamDesign& cam, double t, double theta)
{
    return t * (cam.turn == CLOCKWISE ? theta : 360 - theta) * PI / 180;
}

// The page's view of one accepted run of `cam`: its series into camValues, the rest as JSON.
Json viewOf(const CamAnalysis& analysis, const CamPictures& pictures, const std::vector<OutputFile>& files)
{
    const ProfileDrawing* drawing = pictures.drawing ? &*pictures.drawing : nullptr;
    const CamDesign& cam = analysis.design();
    const int perDegree = analysis.perDegree, count = 360 * perDegree;
    const CamPoint zero = analysis.turn.at(0);
    const FollowerOutline outline = followerOutline(cam, zero, contactReach(analysis.check));
    camValues.assign(SERIES_COUNT * static_cast<size_t>(count), 0.0);
    double contourReach = 0, followerReach = 0;
    // Each of the lift's series' smallest and largest value at the table's angles.
    double lows[4], highs[4];
    std::fill(std::begin(lows), std::end(lows), INFINITY);
    std::fill(std::begin(highs), std::end(highs), -INFINITY);
    for (int j = 0; j < count; j++) {
        const double theta = tableAngle(j, perDegree);
        const CamPoint point = analysis.turn.at(theta);
        const FollowerPose pose = followerPose(cam, outline, point, theta);
        // The turn plot's derivatives: at speed the follower's (as the table's columns), else per radian.
        const FollowerAtSpeed speed = cam.running ? followerAtSpeed(*cam.running, cam, point)
                                                  : FollowerAtSpeed{point.ds, point.dds, point.ddds, 0, 0, 0};
        // A barrel's radius is the turn plot's: the pitch curve's on the development at the groove's bottom.
        const bool barrel = cam.kind == BARREL_CAM;
        const double radius = barrel ? 1 / std::fabs(developmentCurvature(barrelBottom(cam), point.ds, point.dds))
                                     : point.contourRadius;
        const double values[SERIES_COUNT] = {point.s, point.ds, point.dds, point.ddds, pose.dx, pose.dy, pose.turnDeg,
                                             speed.velocity, speed.acceleration, speed.jerk, point.pressureAngleDeg,
                                             radius, point.contourX, point.contourY,
                                             barrel ? developmentU(cam, barrelTop(cam), theta) : 0,
                                             barrel ? developmentU(cam, barrelBottom(cam), theta) : 0};
        for (int k = 0; k < SERIES_COUNT; k++)
            camValues[k * static_cast<size_t>(count) + j] = values[k];
        for (int k = LIFT; k <= LIFT_3; k++)
            lows[k] = std::min(lows[k], values[k]), highs[k] = std::max(highs[k], values[k]);
        contourReach = std::max(contourReach, std::hypot(point.contourX, point.contourY));
        followerReach = std::max(followerReach, outlineReach(outline, pose));
    }
    const auto peak = [&](int k) { return std::max(-lows[k], highs[k]); };
    Json parts = Json::array();
    for (const OutlinePart& part : outline.parts)
        parts.push_back({{"kind", OUTLINE_KINDS[part.kind]}, {"xy", part.xy}, {"r", part.radius}});
    Json view = {{"count", count}, {"perDegree", perDegree}, {"kind", camKindOf(cam).word},
                 {"atSpeed", cam.running.has_value()},
                 {"reach", std::max(contourReach, drawing ? drawing->rimRadius : 0.0)},
                 {"followerReach", followerReach},
                 {"ranges", {{lows[0], highs[0]}, {lows[1], highs[1]}, {lows[2], highs[2]}, {lows[3], highs[3]}}},
                 {"peaks", {{"velocity", peak(1)}, {"acceleration", peak(2)}, {"jerk", peak(3)}}},
                 {"follower", {{"parts", parts}, {"swings", outline.swings},
                               {"pivot", {outline.pivotX, outline.pivotY}}}},
                 {"plotAxis", {{"x0", turnPlotAngleX(0)},
                               {"perDegree", (turnPlotAngleX(360) - turnPlotAngleX(0)) / 360}}}};
    if (pictures.liftChart) {
        const ChartPlacement& lift = *pictures.liftChart;
        view["liftAxis"] = {{"top", lift.top}, {"height", lift.height}, {"low", lift.low}, {"high", lift.high},
                            {"step", lift.step}};
    }
    if (drawing)
        lastDrawing = *drawing;
    for (const OutputFile& file : files)
        for (int k = 0; k < CAM_PICTURE_COUNT; k++)
            if (file.option == CAM_PICTURE_OPTIONS[k])
                camPictures[k] = file.text;
    return view;
}

// The view of the last run of `cam` that the command accepted, null before one.
std::optional<Json> lastView;

// Splits the page's argument list: one argument a line.
std::vector<std::string> argumentLines(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        words.push_back(line);
    return words;
}

// The names of a design's words, and for each follower the design keys it takes (those its design object does
// not leave null) and the parts the page draws.
std::string wordsJson()
{
    using Json = nlohmann::ordered_json;
    Json laws = Json::array(), followers = Json::array(), kinds = Json::array(), turns = Json::array();
    Json camKinds = Json::array();
    for (int law = 0; law < SEGMENT_LAW_COUNT; law++)
        laws.push_back({{"name", LAW_WORDS[law].name}, {"title", segmentLawName(law)},
                        {"takesPoints", LAW_WORDS[law].takesPoints}, {"takesShape", lawTakesShape(law)}});
    for (int kind = 0; kind < FOLLOWER_KIND_COUNT; kind++) {
        CamDesign cam;
        cam.follower = static_cast<FollowerKind>(kind);
        const Json design = designJson(cam);
        Json keys = Json::array();
        for (const auto& [key, value] : design.items())
            if (!value.is_null())
                keys.push_back(key);
        const Follower& follower = followerOf(cam);
        // swings: an arm about a pivot, its lift in degrees; else a stem on the line of motion, its lift in mm.
        followers.push_back({{"name", FOLLOWER_WORDS[kind]}, {"keys", keys}, {"swings", follower.swings()},
                             {"roller", follower.roller()}, {"face", follower.flatFace()}});
    }
    // The kinds the form edits: a rise, dwell or return as KIND,ANGLE[,LIFT,LAW], a spline with its END, order and
    // constraints, a table with its points and fit. A poly's and a cv's own fields are not among its inputs, so the
    // page runs them only from a design or arguments it is given.
    for (int kind : {RISE_SEGMENT, DWELL_SEGMENT, RETURN_SEGMENT, SPLINE_SEGMENT, TABLE_SEGMENT})
        kinds.push_back({{"name", SEGMENT_WORDS[kind]},
                         {"moves", kind != DWELL_SEGMENT},
                         {"law", kind == RISE_SEGMENT || kind == RETURN_SEGMENT},
                         {"points", kind == SPLINE_SEGMENT ? Json("constraints")
                                    : kind == TABLE_SEGMENT ? Json("table") : Json()}});
    for (int turn = 0; turn < TURN_SENSE_COUNT; turn++)
        turns.push_back({{"name", TURN_WORDS[turn]}, {"counterClockwise", turn == COUNTER_CLOCKWISE}});
    // Each kind of cam with the followers it drives (those its rules do not refuse as a follower) and, for each, the
    // design keys it takes, a kind's own object ("barrel") among them.
    for (int kind = 0; kind < CAM_KIND_COUNT; kind++) {
        Json driven = Json::array();
        for (int follower = 0; follower < FOLLOWER_KIND_COUNT; follower++) {
            CamDesign cam;
            cam.kind = static_cast<CamKindId>(kind), cam.follower = static_cast<FollowerKind>(follower);
            const std::optional<Notice> fault = designFault(cam);
            if (fault && fault->key == "follower")
                continue;
            const Json design = designJson(cam);
            Json keys = Json::array();
            for (const auto& [key, value] : design.items())
                if (!value.is_null())
                    keys.push_back(key);
            driven.push_back({{"name", FOLLOWER_WORDS[follower]}, {"keys", keys}});
        }
        camKinds.push_back({{"name", camKindWords()[kind]}, {"followers", driven}});
    }
    const Json orders = {{"lowest", MIN_SPLINE_ORDER}, {"highest", MAX_SPLINE_ORDER}, {"given", DEFAULT_SPLINE_ORDER}};
    return Json({{"laws", laws}, {"followers", followers}, {"segmentKinds", kinds}, {"turns", turns},
                 {"camKinds", camKinds}, {"splineOrders", orders}})
        .dump();
}

} // namespace

} // namespace camprofile

// The page's calls stay outside the namespace: their C names are what the page calls.
using namespace camprofile;

extern "C" {

// Runs `camprofile ARGS...` (args: one argument a line, without the program's name) and returns its status.
// Each run starts as a fresh process would: std::cout and std::cerr with their default formatting and no error
// state, writing into buffers that designerStdout() and designerStderr() then give.
EMSCRIPTEN_KEEPALIVE int designerRun(const char* args)
{
    std::vector<std::string> words = argumentLines(args);
    words.insert(words.begin(), "camprofile");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    std::ostringstream out, err;
    std::ios defaultFormat(nullptr);
    defaultFormat.copyfmt(std::cout);
    std::streambuf* const coutBuffer = std::cout.rdbuf(out.rdbuf());
    std::streambuf* const cerrBuffer = std::cerr.rdbuf(err.rdbuf());
    int status = 0;
    try {
        status = camprofileMain(static_cast<int>(words.size()), argv.data());
    } catch (const std::exception& e) {
        // A fault the command does not report itself: shown, never a silent success.
        err << "camprofile: " << e.what() << '\n';
        status = 1;
    }
    std::cout.rdbuf(coutBuffer);
    std::cerr.rdbuf(cerrBuffer);
    for (std::ostream* stream : {&std::cout, &std::cerr}) {
        stream->copyfmt(defaultFormat);
        stream->clear();
    }
    standardOutput = out.str();
    standardError = err.str();
    return status;
}

// The words of a design as JSON text, UTF-8: {"laws": [{name, title, takesPoints}], "followers": [{name, keys,
// swings, roller, face}], "segmentKinds": [{name, moves, law, points}], "turns": [{name, counterClockwise}],
// "camKinds": [{name, followers: [{name, keys}]}], "splineOrders": {lowest, highest, given}}, the laws, followers
// and turns indexed as the design file's numbers and the library's enums are; a kind of cam lists only the followers
// it drives, each with the design keys it then takes; a segment kind's `law` says it takes LIFT and LAW, its `points`
// names the list it takes ("constraints" for a spline, "table" for a table, else null).
EMSCRIPTEN_KEEPALIVE const char* designerWords()
{
    static const std::string words = wordsJson();
    return words.c_str();
}

// Runs `camprofile cam ARGS...` as designerRun() does (designerStdout() and designerStderr() then give what it wrote;
// its files are not written: designerCamPicture() gives the pictures) and returns, as JSON text, {status} and for an
// accepted cam, from that run's one analysis: count (360 K, the table's rows) and perDegree (K); kind, the cam's kind
// ("disk", "barrel"); atSpeed, whether the
// charts' derivatives are the follower's at speed; reach, the contour's (or a grooved plate's rim's) largest distance
// from the centre, mm; followerReach, the farthest the follower's outline reaches along x or y over the turn, mm; peaks
// {velocity, acceleration, jerk}, the largest |ds/dθ|, |d²s/dθ²|, |d³s/dθ³| at the table's angles (per radian); ranges,
// [smallest, largest] of the lift and each of those there; follower {parts: [{kind (polygon, line, circle), xy, r}],
// swings, pivot}, its outline at θ = 0 as the profile picture draws it (mm, fixed frame, y up); plotAxis {x0,
// perDegree}, the turn plot's x of 0° and its units a degree; liftAxis {top, height, low, high, step}, with --plot,
// where the plot's lift chart draws its values (page units, y down: low at top + height, high at top; its grid every
// step). designerCamValues() then gives the series,
// designerCamPicture() the pictures and designerCamContour() the contour.
EMSCRIPTEN_KEEPALIVE const char* designerCam(const char* args)
{
    lastView.reset();
    for (std::string& picture : camPictures)
        picture.clear();
    lastDrawing.reset();
    // The pictures' texts are taken here: written to the in-memory files too, they would only be copied again.
    observeCam(
        [](const CamAnalysis& analysis, const CamPictures& pictures, const std::vector<OutputFile>& files) {
            lastView = viewOf(analysis, pictures, files);
        },
        true);
    const int status = designerRun(args);
    observeCam(nullptr);
    Json view = status == 0 && lastView ? std::move(*lastView) : Json::object();
    if (!(status == 0 && lastView))
        camValues.clear();
    view["status"] = status;
    camView = view.dump();
    return camView.c_str();
}

// The contour of the last designerCam()'s profile as SVG path data, as its picture draws it (a grooved cam's two
// walls as one path); empty without one.
EMSCRIPTEN_KEEPALIVE const char* designerCamContour()
{
    contourText = lastDrawing ? profileContourPathData(*lastDrawing) : "";
    return contourText.c_str();
}

// The sentence alone of a refusal in `language` ("en", "ja"), UTF-8, from the object the command prints under
// "error" with --json ({"code", "values", ...}), made by the tables the command's own messages come from; empty
// for a code or language the engine does not know.
EMSCRIPTEN_KEEPALIVE const char* designerNoticeText(const char* errorJson, const char* language)
{
    static std::string sentence;
    sentence.clear();
    const nlohmann::json error = nlohmann::json::parse(errorJson, nullptr, false);
    const std::optional<PictureLanguage> chosen = pictureLanguageByWord(language);
    const std::optional<NoticeCode> code =
        error.is_object() && error.value("code", nlohmann::json()).is_string()
            ? noticeCodeByName(error["code"].get<std::string>())
            : std::nullopt;
    if (!chosen || !code)
        return sentence.c_str();
    Notice notice{*code, "", "", -1, {}, {}};
    for (const nlohmann::json& value : error.value("values", nlohmann::json::array()))
        notice.values.push_back(value.is_number() ? value.get<double>() : NAN);
    for (const nlohmann::json& word : error.value("words", nlohmann::json::array()))
        notice.words.push_back(word.is_string() ? word.get<std::string>() : "");
    sentence = noticeText(notice, *chosen);
    return sentence.c_str();
}


// The SVG text (UTF-8) of the last designerCam()'s --profile (picture 0) or --plot (1); empty when not written.
EMSCRIPTEN_KEEPALIVE const char* designerCamPicture(int picture)
{
    return picture >= 0 && picture < CAM_PICTURE_COUNT ? camPictures[picture].c_str() : "";
}

// The series of the last designerCam(), each `count` long, one after another, at the table's angles j / K: the
// lift (mm, or the arm's degrees) and its three derivatives per radian; the follower's move from θ = 0: dx, dy (mm;
// a stem slides) and its turn about the pivot (degrees counter-clockwise; an arm swings); the turn plot's three
// derivatives (at speed: m/s, m/s², m/s³, the arm's rad/s, rad/s², rad/s³; else the lift's per radian), the
// pressure angle (degrees), the contour's signed radius of curvature (mm, infinite where straight; a barrel's: the
// pitch curve's on its development at the groove's bottom, unsigned) and the contour's point x, y (mm, cam at rest),
// as the command's table gives them; a barrel's roller centre on its development at the top and at the bottom, u
// (mm, the development's x; its z is the lift), 0 for a disk.
EMSCRIPTEN_KEEPALIVE const double* designerCamValues() { return camValues.data(); }

// What the last run wrote on standard output, UTF-8.
EMSCRIPTEN_KEEPALIVE const char* designerStdout() { return standardOutput.c_str(); }

// What the last run wrote on standard error, UTF-8.
EMSCRIPTEN_KEEPALIVE const char* designerStderr() { return standardError.c_str(); }

} // extern "C"
