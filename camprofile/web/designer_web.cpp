// The designer page's way into camprofile: the command's own main, run on an argument list as often as the page
// asks, its standard output and error kept for the page, its files in the module's in-memory file system; and the
// follower's lift over the turn and where it stands, for drawing it on the turning cam; the words of a design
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

#include "camdesign/design/vocabulary.h"
#include "camdesign/geometry/cam_geometry.h"
#include "camdesign/geometry/turn_points.h"
#include "camdesign/text/notice_text.h"
#include "camprofile/writers/cam_files.h"
#include "camprofile/input/design_file.h"
#include "camdesign/motion/segment_law.h"
#include "curves/law_names.h"

// camprofile's main, compiled under this name for the page (see designer_web.cmake).
int camprofileMain(int argc, char** argv);

namespace {

std::string standardOutput, standardError;
// The contour's largest distance from the centre (mm), then at each of the table's angles the lift, then its first,
// second and third derivatives per radian of cam angle at the same angles.
std::vector<double> turnValues;

// Splits the page's argument list: one argument a line.
std::vector<std::string> argumentLines(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        words.push_back(line);
    return words;
}

// The design that designerFollower() read last, for designerFollowerAt(); none after a refused one.
std::optional<CamDesign> followerCam;
// designerFollowerAt()'s answer: the follower's point, then the pivot.
double followerValues[4];

// The names of a design's words, and for each follower the design keys it takes (those its design object does
// not leave null) and the parts the page draws.
std::string wordsJson()
{
    using Json = nlohmann::ordered_json;
    Json laws = Json::array(), followers = Json::array(), kinds = Json::array(), turns = Json::array();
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
        const bool swings = cam.follower == OSCILLATING_ROLLER_FOLLOWER;
        // swings: an arm about a pivot, its lift in degrees; else a stem on the line of motion, its lift in mm.
        followers.push_back({{"name", FOLLOWER_WORDS[kind]}, {"keys", keys}, {"swings", swings},
                             {"roller", rollerKind(cam.follower)}, {"face", cam.follower == FLAT_FOLLOWER}});
    }
    // The kinds the form edits as KIND,ANGLE[,LIFT,LAW]: a poly's and a cv's own fields are not among its inputs, so
    // the page runs them only from a design or arguments it is given.
    for (int kind = 0; kind <= RETURN_SEGMENT; kind++)
        kinds.push_back({{"name", SEGMENT_WORDS[kind]}, {"moves", kind != DWELL_SEGMENT}});
    for (int turn = 0; turn < TURN_SENSE_COUNT; turn++)
        turns.push_back({{"name", TURN_WORDS[turn]}, {"counterClockwise", turn == COUNTER_CLOCKWISE}});
    return Json({{"laws", laws}, {"followers", followers}, {"segmentKinds", kinds}, {"turns", turns}}).dump();
}

} // namespace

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

// For the design file at designPath (read as --design reads it): the follower's lift (mm, or degrees of arm swing)
// at the table's angles j / perDegree, j = 0 .. 360 perDegree - 1, the same as the table's s column, after the
// contour's largest radius (mm), and then ds/dθ, d²s/dθ² and d³s/dθ³ at the same angles (per radian), each as long;
// designerTurnValues() gives them. Returns how many lifts, 0 for a design the command refuses (its run says why).
EMSCRIPTEN_KEEPALIVE int designerTurn(const char* designPath, int perDegree)
{
    turnValues.assign(1, 0.0);
    try {
        const CamDesign cam = designFromFile(designPath);
        // The analysis' sampler on its grid, asked for the table's angles as the table asks it.
        const TurnPoints turn(cam, scanAngles(cam, perDegree));
        const int count = 360 * perDegree;
        turnValues.resize(1 + 4 * static_cast<size_t>(count));
        for (int j = 0; j < count; j++) {
            const CamPoint point = turn.at(tableAngle(j, perDegree));
            const double values[4] = {point.s, point.ds, point.dds, point.ddds};
            for (int k = 0; k < 4; k++)
                turnValues[1 + k * static_cast<size_t>(count) + j] = values[k];
            turnValues[0] = std::max(turnValues[0], std::hypot(point.contourX, point.contourY));
        }
    } catch (const std::exception&) {
        turnValues.assign(1, 0.0);
    }
    return static_cast<int>(turnValues.size() - 1) / 4;
}

// The values of the last designerTurn(): the largest radius, then the lifts and their three derivatives.
EMSCRIPTEN_KEEPALIVE const double* designerTurnValues() { return turnValues.data(); }

// The words of a design as JSON text, UTF-8: {"laws": [{name, title, takesPoints}], "followers": [{name, keys,
// swings, roller, face}], "segmentKinds": [{name, moves}], "turns": [{name, counterClockwise}]}, each list
// indexed as the design file's numbers and the library's enums are.
EMSCRIPTEN_KEEPALIVE const char* designerWords()
{
    static const std::string words = wordsJson();
    return words.c_str();
}

// Reads the design file at designPath (as --design reads it) for designerFollowerAt(); returns 1, or 0 for a
// design the command refuses (its run says why), after which designerFollowerAt() gives NaN.
EMSCRIPTEN_KEEPALIVE int designerFollower(const char* designPath)
{
    try {
        followerCam = designFromFile(designPath);
    } catch (const std::exception&) {
        followerCam.reset();
    }
    return followerCam ? 1 : 0;
}

// Where the follower of the last designerFollower() stands at the table's angle j / perDegree, in the fixed frame
// (mm, y up, the cam's centre at the origin, the cam turned by that angle): {x, y, pivotX, pivotY}, (x, y) the
// knife's tip, the roller's centre or the flat face's centre line on its stem, the pivot NaN but for an arm.
EMSCRIPTEN_KEEPALIVE const double* designerFollowerAt(int j, int perDegree)
{
    std::fill(std::begin(followerValues), std::end(followerValues), NAN);
    if (!followerCam)
        return followerValues;
    const CamDesign& cam = *followerCam;
    const double theta = tableAngle(j, perDegree);
    const CamPoint point = camPointAt(cam, theta);
    // The pitch point turns with the cam (clockwise, or counter-clockwise mirrored); turned back by theta it is
    // where the follower stands, which the turning sense does not move.
    const bool mirrored = cam.turn == COUNTER_CLOCKWISE;
    const double back = (mirrored ? theta : -theta) * PI / 180, c = std::cos(back), s = std::sin(back);
    double x = point.pitchX * c - point.pitchY * s;
    const double y = point.pitchX * s + point.pitchY * c;
    // A flat face's pitch point is its contact, contactOffset (the clockwise twin's sign) from the stem.
    if (cam.follower == FLAT_FOLLOWER)
        x -= mirrored ? -point.contactOffset : point.contactOffset;
    followerValues[0] = x;
    followerValues[1] = y;
    // The mirror takes the clockwise twin's pivot (-D, 0) back to (D, 0): the pivot stays where the design puts it.
    if (cam.follower == OSCILLATING_ROLLER_FOLLOWER) {
        followerValues[2] = cam.pivotDistance;
        followerValues[3] = 0;
    }
    return followerValues;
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
    sentence = noticeText(notice, *chosen);
    return sentence.c_str();
}

// What the last run wrote on standard output, UTF-8.
EMSCRIPTEN_KEEPALIVE const char* designerStdout() { return standardOutput.c_str(); }

// What the last run wrote on standard error, UTF-8.
EMSCRIPTEN_KEEPALIVE const char* designerStderr() { return standardError.c_str(); }

} // extern "C"
