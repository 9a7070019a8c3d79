// Writing and reading the design object. A key whose value is null counts as absent; absent keys take the
// command line's defaults; the design's own rules are camdesign's, reported under the key that set the field.
// The parsed value is only ever read through references: a deep value is never copied.
#include "camprofile/input/design_file.h"
#include "camdesign/design/vocabulary.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

#include "camdesign/cams/cam_kind.h"
#include "camdesign/design/design_rules.h"
#include "camprofile/input/arguments.h"
#include "camdesign/followers/follower.h"
#include "camprofile/input/cam_options.h"
#include "camprofile/input/refusal.h"
#include "camprofile/input/running_options.h"
#include "camdesign/text/english.h"

namespace camprofile {

using namespace camdesign;

namespace {

using Json = nlohmann::ordered_json;

const std::set<std::string> DESIGN_KEYS = {"cam", "segments", "base_radius", "follower", "roller_radius", "offset",
                                           "pivot_distance", "arm_length", "turn", "max_pressure_angle_limit_deg",
                                           "running", "groove", "barrel"};
// A barrel's cylinder and groove, as --barrel-radius, --groove-depth, --groove-clearance, --rim and
// --barrel-length give them; the disk's own keys, which a barrel refuses, and the barrel's, which a disk refuses.
const std::set<std::string> BARREL_KEYS = {"radius_mm", "groove_depth_mm", "clearance_mm", "rim_mm", "length_mm"};
const char* const DISK_ONLY_KEYS[] = {"base_radius", "offset", "pivot_distance", "arm_length", "groove"};
const char* const BARREL_OWN_KEYS = "barrel, follower (roller), roller_radius";
const char* const DISK_OWN_KEYS = "base_radius, follower and its dimensions, groove";
// A grooved cam's track, as the options --groove-clearance, --rim and --groove-depth give it.
const std::set<std::string> GROOVE_KEYS = {"clearance_mm", "rim_mm", "depth_mm"};
const std::set<std::string> SEGMENT_KEYS = {"kind", "angle_deg", "lift", "law", "law_name", "points", "scca",
                                            "v0", "a0", "j0", "v1", "a1", "j1", "via", "order", "constraints",
                                            "knots", "table", "fit"};
// A spline's and a table's own keys, which no other kind takes.
const char* const SPLINE_KEYS[] = {"order", "constraints", "knots", "table", "fit"};
// A poly's conditions as keys, in the order the file writes them.
const char* const POLY_END_KEYS[] = {"v0", "a0", "j0", "v1", "a1", "j1"};
const char* const LAW_KEYS[] = {"law", "law_name", "points", "scca"};

std::optional<double> PolyGiven::*const POLY_END_FIELDS[] = {&PolyGiven::v0, &PolyGiven::a0, &PolyGiven::j0,
                                                             &PolyGiven::v1, &PolyGiven::a1, &PolyGiven::j1};

const Json NO_VALUE;

// Thrown while reading, caught where the reading ends: the notice refusing the design.
struct Refused {
    Notice notice;
};

// The first number of the design written with a digit that is not 0 yet read as 0 (below the smallest double, as
// 1e-400 is), and its place as a design key ("segments[1].lift"). The parsed value keeps only the 0: its text is
// caught as the parser reads it, in a second reading of a text the first found sound.
class UnderflowFinder : public Json::json_sax_t {
public:
    // `within`: the design's place in the file with a dot ("design.", "cam.design."), "" when the file is the design.
    explicit UnderflowFinder(std::string within) : within(std::move(within)) {}
    std::optional<std::pair<std::string, std::string>> found;  // the key and the number as written

    bool null() override { return valueRead(); }
    bool boolean(bool) override { return valueRead(); }
    bool number_integer(number_integer_t) override { return valueRead(); }
    bool number_unsigned(number_unsigned_t) override { return valueRead(); }
    bool number_float(number_float_t value, const string_t& text) override
    {
        if (value == 0 && !found && nonZeroDigits(text))
            if (const std::string key = place(); key.compare(0, within.size(), within) == 0)
                found = {key.substr(within.size()), text};
        return valueRead();
    }
    bool string(string_t&) override { return valueRead(); }
    bool binary(binary_t&) override { return valueRead(); }
    bool start_object(std::size_t) override { return opened(false); }
    bool key(string_t& key) override
    {
        levels.back().key = key;
        return true;
    }
    bool end_object() override { return closed(); }
    bool start_array(std::size_t) override { return opened(true); }
    bool end_array() override { return closed(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // An open object (its current key) or array (the index of its current element).
    struct Level {
        bool array;
        std::string key;
        size_t index;
    };
    std::vector<Level> levels;
    std::string within;

    bool opened(bool array)
    {
        levels.push_back({array, "", 0});
        return true;
    }
    bool closed()
    {
        levels.pop_back();
        return valueRead();
    }
    // A value ends: an array's next one has the next index.
    bool valueRead()
    {
        if (!levels.empty() && levels.back().array)
            levels.back().index++;
        return true;
    }
    std::string place() const
    {
        std::string text;
        for (const Level& level : levels)
            text += level.array ? "[" + std::to_string(level.index) + "]" : (text.empty() ? "" : ".") + level.key;
        return text;
    }
};

[[noreturn]] void refuseKey(NoticeCode code, const std::string& key, std::vector<std::string> words = {},
                            std::vector<double> values = {})
{
    throw Refused{Notice{code, "--design", key, -1, std::move(values), std::move(words)}};
}

// "segments[2].lift" from "segments[2]" and "lift"; a top-level key alone.
std::string keyIn(const std::string& where, const std::string& key) { return where.empty() ? key : where + "." + key; }

void requireKnownKeys(const Json& object, const std::set<std::string>& keys, const std::string& where)
{
    if (!object.is_object())
        refuseKey(NoticeCode::KEY_NOT_OBJECT, where.empty() ? "design" : where);
    if (const auto unknown = firstUnknownKey(object, [&keys](const std::string& key) { return keys.count(key) > 0; }))
        refuseKey(NoticeCode::KEY_UNKNOWN, keyIn(where, *unknown));
}

bool present(const Json& object, const char* key) { return object.contains(key) && !object[key].is_null(); }

const Json& valueAt(const Json& object, const char* key) { return object.contains(key) ? object[key] : NO_VALUE; }

double numberAt(const Json& object, const char* key, const std::string& name, double fallback)
{
    if (!present(object, key))
        return fallback;
    // Integers and reals; JSON holds no nan or inf.
    if (!object[key].is_number())
        refuseKey(NoticeCode::KEY_NOT_NUMBER, name);
    return object[key].get<double>();
}

// The index of the word among choices, fallback when absent.
int choiceAt(const Json& object, const char* key, const std::string& name, const char* const* choices, int count,
             int fallback)
{
    if (!present(object, key))
        return fallback;
    for (int k = 0; k < count; k++)
        if (object[key].is_string() && object[key].get<std::string>() == choices[k])
            return k;
    std::string list;
    for (int k = 0; k < count; k++)
        list += std::string(list.empty() ? "" : ", ") + choices[k];
    refuseKey(NoticeCode::KEY_NOT_CHOICE, name, {list});
}

int lawAt(const Json& segment, const std::string& where)
{
    const Json& law = segment["law"];
    int number = -1;
    if (law.is_number_integer() && law.get<long long>() >= 0 && law.get<long long>() < SEGMENT_LAW_COUNT)
        number = static_cast<int>(law.get<long long>());
    else if (law.is_string())
        number = lawByWord(law.get<std::string>()).value_or(-1);
    if (number < 0)
        refuseKey(NoticeCode::LAW_KEY_UNKNOWN, keyIn(where, "law"), {}, {SEGMENT_LAW_COUNT - 1.0});
    if (present(segment, "law_name") &&
        !(segment["law_name"].is_string() && segment["law_name"].get<std::string>() == LAW_WORDS[number].name))
        refuseKey(NoticeCode::LAW_NAME_MISMATCH, keyIn(where, "law_name"), {LAW_WORDS[number].name},
                  {static_cast<double>(number)});
    return number;
}

// A poly's or cv's keys: its lift (a poly's END, a cv's CHANGE) and a poly's conditions; no law.
MotionSegment conditionsFrom(const Json& object, const std::string& where, MotionSegment segment)
{
    const bool poly = segment.kind == POLY_SEGMENT;
    for (const char* key : LAW_KEYS)
        if (present(object, key))
            refuseKey(NoticeCode::KEY_NOT_OF_KIND, keyIn(where, key), {SEGMENT_WORDS[segment.kind]});
    if (!present(object, "lift"))
        refuseKey(NoticeCode::KEY_MISSING, keyIn(where, "lift"));
    segment.lift = numberAt(object, "lift", keyIn(where, "lift"), 0);
    for (size_t k = 0; k < std::size(POLY_END_KEYS); k++) {
        const char* key = POLY_END_KEYS[k];
        if (!poly && present(object, key))
            refuseKey(NoticeCode::KEY_NOT_OF_KIND, keyIn(where, key), {SEGMENT_WORDS[segment.kind]});
        if (present(object, key))
            segment.poly.*POLY_END_FIELDS[k] = numberAt(object, key, keyIn(where, key), 0);
    }
    if (present(object, "via")) {
        if (!poly)
            refuseKey(NoticeCode::KEY_NOT_OF_KIND, keyIn(where, "via"), {SEGMENT_WORDS[segment.kind]});
        const Json& vias = object["via"];
        const auto pair = [](const Json& v) {
            return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number();
        };
        if (!vias.is_array() || !std::all_of(vias.begin(), vias.end(), pair))
            refuseKey(NoticeCode::POLY_VIA_NOT_PAIRS, keyIn(where, "via"));
        for (const Json& via : vias)
            segment.poly.vias.push_back({via[0].get<double>(), via[1].get<double>()});
    }
    return segment;
}

// A spline's keys: its END as "lift", "order" (6 unless given), "constraints" and "knots"; no law, no poly's
// conditions, no table's. The order's range, the constraints' places and the knots' shape are the solver's to judge.
MotionSegment splineFrom(const Json& object, const std::string& where, MotionSegment segment)
{
    for (const char* key : LAW_KEYS)
        if (present(object, key))
            refuseKey(NoticeCode::KEY_NOT_OF_KIND, keyIn(where, key), {SEGMENT_WORDS[segment.kind]});
    for (const char* key : {"v0", "a0", "j0", "v1", "a1", "j1", "via", "table", "fit"})
        if (present(object, key))
            refuseKey(NoticeCode::KEY_NOT_OF_KIND, keyIn(where, key), {SEGMENT_WORDS[segment.kind]});
    if (!present(object, "lift"))
        refuseKey(NoticeCode::KEY_MISSING, keyIn(where, "lift"));
    segment.lift = numberAt(object, "lift", keyIn(where, "lift"), 0);
    const double order = numberAt(object, "order", keyIn(where, "order"), DEFAULT_SPLINE_ORDER);
    // Read first, so that the knots' count below is one of a whole order.
    if (!(order == std::floor(order) && order >= MIN_SPLINE_ORDER && order <= MAX_SPLINE_ORDER))
        refuseKey(NoticeCode::SPLINE_ORDER_OUT_OF_RANGE, keyIn(where, "order"), {},
                  {order, double(MIN_SPLINE_ORDER), double(MAX_SPLINE_ORDER)});
    segment.spline.order = order;
    if (present(object, "constraints")) {
        const Json& list = object["constraints"];
        const auto number = [](const Json& c, const char* key) { return c.contains(key) && c[key].is_number(); };
        const auto sound = [&](const Json& c) {
            if (!c.is_object() || !number(c, "at") || !number(c, "s"))
                return false;
            for (const auto& item : c.items())
                if (!((item.key() == "at" || item.key() == "s" || item.key() == "v" || item.key() == "a") &&
                      (item.value().is_number() || ((item.key() == "v" || item.key() == "a") && item.value().is_null()))))
                    return false;
            return true;
        };
        if (!list.is_array() || !std::all_of(list.begin(), list.end(), sound))
            refuseKey(NoticeCode::SPLINE_CONSTRAINTS_NOT_OBJECTS, keyIn(where, "constraints"));
        for (const Json& c : list) {
            SplineConstraint constraint{c["at"].get<double>(), c["s"].get<double>(), std::nullopt, std::nullopt};
            if (number(c, "v"))
                constraint.V = c["v"].get<double>();
            if (number(c, "a"))
                constraint.A = c["a"].get<double>();
            segment.spline.constraints.push_back(constraint);
        }
    }
    if (present(object, "knots")) {
        const Json& knots = object["knots"];
        if (!knots.is_array() || !std::all_of(knots.begin(), knots.end(), [](const Json& t) { return t.is_number(); }))
            refuseKey(NoticeCode::SPLINE_KNOTS_INVALID, keyIn(where, "knots"), {},
                      {double(splineConditionCount(static_cast<int>(order), segment.spline.constraints)) + order,
                       order});
        for (const Json& t : knots)
            segment.spline.knots.push_back(t.get<double>());
    }
    return segment;
}

// A table's keys: "table" {"x": "deg" or "t", "points": [[x, lift], ...]} and "fit" (0 unless given); its lift is
// its last point's, so it takes no "lift", nor a law, a poly's or a spline's keys. The points' order, count and
// span are the fit's to judge.
MotionSegment tableFrom(const Json& object, const std::string& where, MotionSegment segment)
{
    for (const char* key : {"lift", "law", "law_name", "points", "scca", "v0", "a0", "j0", "v1", "a1", "j1", "via",
                            "order", "constraints", "knots"})
        if (present(object, key))
            refuseKey(NoticeCode::KEY_NOT_OF_KIND, keyIn(where, key), {SEGMENT_WORDS[segment.kind]});
    if (!present(object, "table"))
        refuseKey(NoticeCode::KEY_MISSING, keyIn(where, "table"));
    const Json& table = object["table"];
    const auto pair = [](const Json& p) { return p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number(); };
    if (!table.is_object() || table.size() != 2 || !table.contains("x") || !table.contains("points") ||
        !(table["x"] == "deg" || table["x"] == "t") || !table["points"].is_array() || table["points"].empty() ||
        !std::all_of(table["points"].begin(), table["points"].end(), pair))
        refuseKey(NoticeCode::TABLE_NOT_PAIRS, keyIn(where, "table"));
    segment.table.table.axis = table["x"] == "deg" ? TABLE_DEGREES : TABLE_FRACTIONS;
    for (const Json& p : table["points"])
        segment.table.table.points.push_back({p[0].get<double>(), p[1].get<double>()});
    segment.lift = segment.table.table.points.back()[1];
    segment.table.fit = numberAt(object, "fit", keyIn(where, "fit"), 0);
    return segment;
}

MotionSegment segmentFrom(const Json& object, const std::string& where)
{
    requireKnownKeys(object, SEGMENT_KEYS, where);
    if (!present(object, "kind"))
        refuseKey(NoticeCode::KEY_MISSING, keyIn(where, "kind"), {wordList(SEGMENT_WORDS, SEGMENT_KIND_COUNT)});
    const int kind = choiceAt(object, "kind", keyIn(where, "kind"), SEGMENT_WORDS, SEGMENT_KIND_COUNT, 0);
    MotionSegment segment = {static_cast<SegmentKind>(kind), 0, 0, {}};
    if (!present(object, "angle_deg"))
        refuseKey(NoticeCode::KEY_MISSING, keyIn(where, "angle_deg"));
    segment.angleDeg = numberAt(object, "angle_deg", keyIn(where, "angle_deg"), 0);
    if (segment.kind == TABLE_SEGMENT)
        return tableFrom(object, where, segment);
    if (segment.kind == SPLINE_SEGMENT)
        return splineFrom(object, where, segment);
    for (const char* key : SPLINE_KEYS)
        if (present(object, key))
            refuseKey(NoticeCode::KEY_NOT_OF_KIND, keyIn(where, key), {SEGMENT_WORDS[segment.kind]});
    if (segment.kind == POLY_SEGMENT || segment.kind == CV_SEGMENT)
        return conditionsFrom(object, where, segment);
    for (const char* key : {"v0", "a0", "j0", "v1", "a1", "j1", "via"})
        if (present(object, key))
            refuseKey(NoticeCode::KEY_NOT_OF_KIND, keyIn(where, key), {SEGMENT_WORDS[segment.kind]});
    if (segment.kind == DWELL_SEGMENT) {
        for (const char* key : LAW_KEYS)
            if (present(object, key))
                refuseKey(NoticeCode::KEY_NOT_OF_DWELL, keyIn(where, key));
        if (numberAt(object, "lift", keyIn(where, "lift"), 0) != 0)
            refuseKey(NoticeCode::DWELL_LIFT_NOT_ZERO, keyIn(where, "lift"));
        return segment;
    }
    for (const char* key : {"lift", "law"})
        if (!present(object, key))
            refuseKey(NoticeCode::KEY_MISSING, keyIn(where, key));
    segment.lift = numberAt(object, "lift", keyIn(where, "lift"), 0);
    segment.law.id = lawAt(object, where);
    const bool takesPoints = lawTakesPoints(segment.law.id);
    if (takesPoints != present(object, "points"))
        refuseKey(takesPoints ? NoticeCode::POINTS_KEY_NEEDED : NoticeCode::POINTS_KEY_NOT_LAW_7,
                  keyIn(where, "points"));
    if (takesPoints) {
        const Json& points = object["points"];
        if (!points.is_array() || points.size() != 4 ||
            !std::all_of(points.begin(), points.end(), [](const Json& v) { return v.is_number(); }))
            refuseKey(NoticeCode::POINTS_KEY_NOT_FOUR, keyIn(where, "points"));
        segment.law.points = {points[0].get<double>(), points[1].get<double>(), points[2].get<double>(),
                              points[3].get<double>()};
    }
    const bool takesShape = lawTakesShape(segment.law.id);
    if (takesShape != present(object, "scca"))
        refuseKey(takesShape ? NoticeCode::SCCA_KEY_NEEDED : NoticeCode::SCCA_KEY_NOT_LAW_10, keyIn(where, "scca"));
    if (takesShape) {
        const Json& shape = object["scca"];
        if (!shape.is_array() || shape.size() != 2 || !shape[0].is_number() || !shape[1].is_number())
            refuseKey(NoticeCode::SCCA_KEY_NOT_TWO, keyIn(where, "scca"));
        segment.law.B = shape[0].get<double>();
        segment.law.C = shape[1].get<double>();
    }
    return segment;
}

// The design object within what the file holds: a size report's cam's, a cam report's, or the file itself.
const Json& designObject(const Json& whole)
{
    const bool sizeReport = whole.is_object() && whole.contains("cam") && whole["cam"].is_object() &&
                            whole["cam"].contains("design") && whole["cam"]["design"].is_object();
    if (sizeReport)
        return whole["cam"]["design"];
    const bool report = whole.is_object() && whole.contains("design") && whole["design"].is_object();
    return report ? whole["design"] : whole;
}

// The track of a grooved roller cam, each number within the range its option takes; absent keys take the defaults.
CamGroove grooveFrom(const Json& object, const CamDesign& cam)
{
    requireKnownKeys(object, GROOVE_KEYS, "groove");
    if (!followerOf(cam).roller())
        refuseKey(NoticeCode::GROOVE_NEEDS_ROLLER, "groove", {FOLLOWER_WORDS[cam.follower]});
    CamGroove groove;
    const struct { const char* key; double CamGroove::*field; double lowest, highest; } numbers[] = {
        {"clearance_mm", &CamGroove::clearance, 0, cam.rollerRadius},
        {"rim_mm", &CamGroove::rim, MIN_LENGTH_MM, MAX_LENGTH_MM},
        {"depth_mm", &CamGroove::depth, MIN_LENGTH_MM, MAX_LENGTH_MM}};
    for (const auto& number : numbers) {
        const std::string key = keyIn("groove", number.key);
        if (!present(object, number.key))
            continue;
        const double value = numberAt(object, number.key, key, 0);
        if (value < number.lowest || value > number.highest)
            refuseKey(NoticeCode::GROOVE_VALUE_OUT_OF_RANGE, key, {messageNumber(value)},
                      {number.lowest, number.highest});
        groove.*number.field = value;
    }
    return groove;
}

// A barrel's cylinder and groove; absent keys take the defaults, the ranges are the barrel's rules.
CamBarrel barrelFrom(const Json& object)
{
    requireKnownKeys(object, BARREL_KEYS, "barrel");
    CamBarrel barrel;
    barrel.radius = numberAt(object, "radius_mm", "barrel.radius_mm", barrel.radius);
    barrel.grooveDepth = numberAt(object, "groove_depth_mm", "barrel.groove_depth_mm", barrel.grooveDepth);
    barrel.clearance = numberAt(object, "clearance_mm", "barrel.clearance_mm", barrel.clearance);
    barrel.rim = numberAt(object, "rim_mm", "barrel.rim_mm", barrel.rim);
    if (present(object, "length_mm"))
        barrel.length = numberAt(object, "length_mm", "barrel.length_mm", 0);
    return barrel;
}

// The kind of cam, and the keys of the other kind refused.
CamKindId camKindFrom(const Json& object)
{
    const auto kind =
        static_cast<CamKindId>(choiceAt(object, "cam", "cam", camKindWords(), CAM_KIND_COUNT, DISK_CAM));
    if (kind == BARREL_CAM) {
        for (const char* key : DISK_ONLY_KEYS)
            if (present(object, key))
                refuseKey(NoticeCode::NOT_OF_CAM_KIND, key, {camKindWords()[kind], BARREL_OWN_KEYS});
    } else if (present(object, "barrel")) {
        refuseKey(NoticeCode::NOT_OF_CAM_KIND, "barrel", {camKindWords()[kind], DISK_OWN_KEYS});
    }
    return kind;
}

CamDesign designFrom(const Json& object, bool baseRadiusSought)
{
    requireKnownKeys(object, DESIGN_KEYS, "");
    CamDesign cam;
    cam.kind = camKindFrom(object);
    if (!present(object, "segments") || !object["segments"].is_array() || object["segments"].empty())
        refuseKey(NoticeCode::SEGMENTS_NOT_LIST, "segments");
    const Json& segments = object["segments"];
    for (size_t k = 0; k < segments.size(); k++)
        cam.program.segments.push_back(segmentFrom(segments[k], segmentKey(static_cast<int>(k), "")));
    cam.baseRadius = numberAt(object, "base_radius", "base_radius", cam.baseRadius);
    // A barrel's follower is a roller unless the file says otherwise (and is refused for it).
    cam.follower = static_cast<FollowerKind>(choiceAt(object, "follower", "follower", FOLLOWER_WORDS,
                                                      FOLLOWER_KIND_COUNT,
                                                      cam.kind == BARREL_CAM ? ROLLER_FOLLOWER : KNIFE_FOLLOWER));
    const Follower& follower = followerOf(cam);
    for (int d = 0; d < FOLLOWER_DIMENSION_COUNT; d++) {
        const DimensionUse use = follower.uses(static_cast<FollowerDimension>(d));
        const char* key = FOLLOWER_DIMENSIONS[d].key;
        if (use == REFUSES && present(object, key))
            refuseKey(NoticeCode::KEY_NOT_OF_FOLLOWER, key, {FOLLOWER_WORDS[cam.follower]});
        if (use == NEEDS && !present(object, key))
            refuseKey(NoticeCode::KEY_NEEDED_BY_OSCILLATING, key);
    }
    // A key the follower takes and the file leaves out: the command line's default (a roller's radius), else 0.
    for (int d = 0; d < FOLLOWER_DIMENSION_COUNT; d++) {
        const char* key = FOLLOWER_DIMENSIONS[d].key;
        const double unless = d == ROLLER_RADIUS ? DEFAULT_ROLLER_RADIUS : 0;
        if (follower.takes(static_cast<FollowerDimension>(d)))
            cam.*FOLLOWER_DIMENSIONS[d].field = numberAt(object, key, key, unless);
    }
    cam.turn = static_cast<TurnSense>(choiceAt(object, "turn", "turn", TURN_WORDS, TURN_SENSE_COUNT, CLOCKWISE));
    cam.maxPressureAngleDeg =
        numberAt(object, "max_pressure_angle_limit_deg", "max_pressure_angle_limit_deg", cam.maxPressureAngleDeg);
    RunningRead running = runningFromJson(valueAt(object, "running"), cam.follower);
    if (running.refusal)
        throw Refused{*running.refusal};
    cam.running = running.running;
    if (present(object, "groove"))
        cam.groove = grooveFrom(object["groove"], cam);
    if (cam.kind == BARREL_CAM)
        cam.barrel = barrelFrom(valueAt(object, "barrel").is_null() ? Json::object() : object["barrel"]);
    if (std::optional<Notice> fault = designFault(cam, baseRadiusSought)) {
        fault->option = "--design";
        throw Refused{*fault};
    }
    return cam;
}

} // namespace

nlohmann::ordered_json designJson(const CamDesign& cam)
{
    nlohmann::ordered_json design, segments = nlohmann::ordered_json::array();
    for (const MotionSegment& segment : cam.program.segments) {
        nlohmann::ordered_json entry;
        const bool moving = segment.kind == RISE_SEGMENT || segment.kind == RETURN_SEGMENT;
        const TwoPoints& points = segment.law.points;
        entry["kind"] = SEGMENT_WORDS[segment.kind];
        entry["angle_deg"] = segment.angleDeg;
        // A table's lift is its last point's: not written, so that the file never holds two of it.
        entry["lift"] = segment.kind != DWELL_SEGMENT && segment.kind != TABLE_SEGMENT ? Json(segment.lift) : Json();
        entry["law"] = moving ? Json(segment.law.id) : Json();
        entry["law_name"] = moving ? Json(LAW_WORDS[segment.law.id].name) : Json();
        entry["points"] = moving && lawTakesPoints(segment.law.id)
                              ? Json::array({points.Ta, points.Sa, points.Tb, points.Sb})
                              : Json();
        // Written for law 10 only, so that the other laws' files stay as they were.
        if (moving && lawTakesShape(segment.law.id))
            entry["scca"] = Json::array({segment.law.B, segment.law.C});
        // A poly's conditions, only those given.
        for (size_t k = 0; k < std::size(POLY_END_KEYS); k++)
            if (const std::optional<double>& given = segment.poly.*POLY_END_FIELDS[k])
                entry[POLY_END_KEYS[k]] = *given;
        if (!segment.poly.vias.empty()) {
            entry["via"] = Json::array();
            for (const ViaPoint& via : segment.poly.vias)
                entry["via"].push_back({via.F, via.S});
        }
        // A spline's order, its constraints (v and a only where given) and its knots where given.
        if (segment.kind == SPLINE_SEGMENT) {
            const double order = segment.spline.order;
            entry["order"] = order == std::floor(order) && std::fabs(order) < 1e9 ? Json(static_cast<int>(order))
                                                                                  : Json(order);
            entry["constraints"] = Json::array();
            for (const SplineConstraint& c : segment.spline.constraints) {
                Json constraint = {{"at", c.F}, {"s", c.S}};
                if (c.V)
                    constraint["v"] = *c.V;
                if (c.A)
                    constraint["a"] = *c.A;
                entry["constraints"].push_back(constraint);
            }
            if (!segment.spline.knots.empty())
                entry["knots"] = segment.spline.knots;
        }
        // A table's points as given and its fit where not 0.
        if (segment.kind == TABLE_SEGMENT) {
            Json points = Json::array();
            for (const auto& point : segment.table.table.points)
                points.push_back({point[0], point[1]});
            entry["table"] = {{"x", segment.table.table.axis == TABLE_DEGREES ? "deg" : "t"}, {"points", points}};
            if (segment.table.fit != 0)
                entry["fit"] = segment.table.fit;
        }
        segments.push_back(entry);
    }
    const Follower& follower = followerOf(cam);
    // A disk's file has no "cam" key, so that it stays as it was; a barrel's has no base circle nor offset.
    const bool disk = cam.kind == DISK_CAM;
    if (!disk)
        design["cam"] = camKindWords()[cam.kind];
    design["segments"] = segments;
    if (disk)
        design["base_radius"] = cam.baseRadius;
    design["follower"] = FOLLOWER_WORDS[cam.follower];
    // Every dimension's key, null where the follower has no such dimension; a barrel's roller has its radius only.
    for (int d = 0; d < FOLLOWER_DIMENSION_COUNT; d++)
        if (disk || d == ROLLER_RADIUS)
            design[FOLLOWER_DIMENSIONS[d].key] = follower.takes(static_cast<FollowerDimension>(d))
                                                     ? Json(cam.*FOLLOWER_DIMENSIONS[d].field)
                                                     : Json();
    design["turn"] = TURN_WORDS[cam.turn];
    design["max_pressure_angle_limit_deg"] = cam.maxPressureAngleDeg;
    design["running"] = runningJson(cam.running, cam.follower);
    // Only a grooved cam's file has the key, so that the others' stay as they were; a depth of 0 is the default.
    if (cam.groove) {
        design["groove"] = {{"clearance_mm", cam.groove->clearance}, {"rim_mm", cam.groove->rim}};
        if (cam.groove->depth != 0)
            design["groove"]["depth_mm"] = cam.groove->depth;
    }
    if (!disk) {
        design["barrel"] = {{"radius_mm", cam.barrel.radius}, {"groove_depth_mm", cam.barrel.grooveDepth},
                            {"clearance_mm", cam.barrel.clearance}, {"rim_mm", cam.barrel.rim}};
        if (cam.barrel.length)
            design["barrel"]["length_mm"] = *cam.barrel.length;
    }
    return design;
}

std::optional<Json> jsonNoDeeperThan(const std::string& text, int maxDepth)
{
    // Parsing stops at the first value nested deeper than maxDepth.
    struct TooDeep {};
    try {
        return Json::parse(text, [maxDepth](int depth, Json::parse_event_t, Json&) {
            if (depth > maxDepth)
                throw TooDeep{};
            return true;
        });
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

DesignRead designFromText(const std::string& text, const std::string& path, bool baseRadiusSought)
{
    Json whole;
    try {
        std::optional<Json> parsed = jsonNoDeeperThan(text, MAX_DESIGN_DEPTH);
        if (!parsed)
            return {std::nullopt, Notice{NoticeCode::DESIGN_TOO_DEEP, "--design", "", -1,
                                         {static_cast<double>(MAX_DESIGN_DEPTH)}, {path}}};
        whole = std::move(*parsed);
    } catch (const Json::exception& e) {
        return {std::nullopt, Notice{NoticeCode::DESIGN_NOT_JSON, "--design", "", -1, {}, {path, e.what()}}};
    }
    const Json& design = designObject(whole);
    // A number that underflowed is refused as on the command line, where it is the design's (a report's other
    // figures are never read).
    UnderflowFinder underflow(&design == &whole                                               ? ""
                              : whole.contains("design") && &whole.at("design") == &design ? "design."
                                                                                           : "cam.design.");
    Json::sax_parse(text, &underflow);
    if (underflow.found && design.is_object())
        return {std::nullopt, Notice{NoticeCode::UNDERFLOWS, "--design", underflow.found->first, -1, {},
                                     {underflow.found->second}}};
    try {
        return {designFrom(design, baseRadiusSought), std::nullopt};
    } catch (const Refused& refused) {
        return {std::nullopt, refused.notice};
    }
}

std::optional<std::string> wholeFile(const std::string& path, size_t limit, int& error)
{
    // Read whole by the C library: a folder opens, and then fails to read, without throwing. A device that never
    // ends (/dev/zero, /dev/full) is stopped past the limit.
    std::string text;
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    bool read = file != nullptr;
    char buffer[65536];
    for (size_t got = 0; read && text.size() <= limit && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, got);
    error = errno != 0 ? errno : EIO;
    read = read && !std::ferror(file);
    if (file)
        std::fclose(file);
    return read ? std::optional<std::string>(text) : std::nullopt;
}

DesignRead designFromPath(const std::string& path, bool baseRadiusSought)
{
    int error = 0;
    const std::optional<std::string> read = wholeFile(path, MAX_DESIGN_BYTES, error);
    if (!read)
        return {std::nullopt, Notice{NoticeCode::DESIGN_UNREADABLE, "--design", "", -1, {},
                                     {path, std::strerror(error)}}};
    const std::string& text = *read;
    if (text.size() > MAX_DESIGN_BYTES)
        return {std::nullopt, Notice{NoticeCode::DESIGN_TOO_LARGE, "--design", "", -1,
                                     {static_cast<double>(MAX_DESIGN_BYTES)}, {path}}};
    return designFromText(text, path, baseRadiusSought);
}

CamDesign designFromFile(const std::string& path, bool baseRadiusSought)
{
    DesignRead read = designFromPath(path, baseRadiusSought);
    if (read.refusal)
        throw Refusal(*read.refusal);
    return *read.design;
}

} // namespace camprofile
