// The options of `camprofile cam`. Numbers stay text until the rules run, so that a refusal can quote what was
// typed; the design's own rules (ranges, the program, the follower on the cam) are camdesign's, and a fault is
// reported under the option that set the field.
#include "camprofile/input/cam_options.h"
#include "camdesign/design/vocabulary.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <tuple>

#include "camdesign/cams/cam_kind.h"
#include "camdesign/design/design_rules.h"
#include "camdesign/followers/follower.h"
#include "camdesign/text/english.h"
#include "camprofile/input/arguments.h"
#include "camprofile/input/design_file.h"
#include "camdesign/text/number_text.h"
#include "camprofile/input/refusal.h"
#include "camprofile/input/running_options.h"
#include "camprofile/writers/output.h"

namespace camprofile {

using namespace camdesign;

namespace {

struct CamOptions {
    std::string law;
    std::vector<std::string> points, scca, segments;
    std::string baseRadius = "50", lift = "60", rise = "120", dwell = "120", back = "120";
    std::string follower = "knife", rollerRadius, offset = "0", pivotDistance, armLength;
    std::string turn = "cw", maxPressureAngle = "30", design;
    std::string perDegree = "10";
    bool json = false;
    std::string table, profile, plot;
    std::string language = PICTURE_LANGUAGE_WORDS[ENGLISH_PICTURE];
    RunningTexts running;
    bool groove = false;
    std::string grooveClearance, rim, grooveDepth;
    std::string cam = "disk", barrelRadius, barrelLength;
};

// The options that describe the cam, as against those that only say what to write.
const char* const DESIGN_OPTIONS[] = {"LAW", "--points", "--scca", "--segment", "--base-radius", "--lift", "--rise", "--dwell",
                                      "--return", "--follower", "--roller-radius", "--offset", "--pivot-distance",
                                      "--arm-length", "--turn", "--max-pressure-angle", "--cam", "--barrel-radius",
                                      "--barrel-length"};
const char* const SHORTHAND_OPTIONS[] = {"--points", "--scca", "--lift", "--rise", "--dwell", "--return"};

// The option that sets each design field, for the one-line refusals; a segment's fields are named by the segment.
const std::pair<const char*, const char*> FIELD_OPTIONS[] = {
    {"base_radius", "--base-radius"}, {"roller_radius", "--roller-radius"}, {"offset", "--offset"},
    {"pivot_distance", "--pivot-distance"}, {"arm_length", "--arm-length"},
    {"max_pressure_angle_limit_deg", "--max-pressure-angle"}, {"follower", "--follower"},
    {"barrel.radius_mm", "--barrel-radius"}, {"barrel.groove_depth_mm", "--groove-depth"},
    {"barrel.clearance_mm", "--groove-clearance"}, {"barrel.rim_mm", "--rim"}, {"barrel.length_mm", "--barrel-length"},
    {"running.spring_rate_N_mm", "--spring-rate"}, {"running.preload_N", "--preload"},
    {"running.cam_width_mm", "--cam-width"}, {"running.stiffness_N_mm", "--stiffness"}};

// Each kind's own options beyond the program's and the follower's, and the other kind's it refuses.
const char* const BARREL_OWN_OPTIONS = "--barrel-radius, --groove-depth, --roller-radius, --groove-clearance, --rim, "
                                       "--barrel-length";
const char* const DISK_OWN_OPTIONS = "--base-radius, --offset, the follower's dimensions, --groove and its numbers";
const char* const DISK_ONLY_OPTIONS[] = {"--base-radius", "--offset", "--pivot-distance", "--arm-length", "--groove"};
const char* const BARREL_ONLY_OPTIONS[] = {"--barrel-radius", "--barrel-length"};
const char* const GROOVE_NUMBER_OPTIONS[] = {"--groove-clearance", "--rim", "--groove-depth"};

bool given(const CLI::App& command, const char* name) { return command.count(name) > 0; }

// Each follower dimension's option, its text, its value where a follower that takes it is not given it, and the
// refusal of the option by a follower that refuses it; indexed by FollowerDimension.
struct DimensionOption {
    const char* option;
    std::string CamOptions::*text;
    double unless;
    NoticeCode refused;
};
const DimensionOption DIMENSION_OPTIONS[FOLLOWER_DIMENSION_COUNT] = {
    {"--roller-radius", &CamOptions::rollerRadius, DEFAULT_ROLLER_RADIUS, NoticeCode::ROLLER_RADIUS_WITHOUT_ROLLER},
    {"--offset", &CamOptions::offset, 0, NoticeCode::OFFSET_OPTION_OF_OSCILLATING},
    {"--pivot-distance", &CamOptions::pivotDistance, 0, NoticeCode::ARM_OPTION_WITHOUT_OSCILLATING},
    {"--arm-length", &CamOptions::armLength, 0, NoticeCode::ARM_OPTION_WITHOUT_OSCILLATING},
};

// A name CLI11 has already checked against the table.
FollowerKind followerKind(const std::string& name)
{
    return static_cast<FollowerKind>(wordIndex(FOLLOWER_WORDS, FOLLOWER_KIND_COUNT, name).value_or(KNIFE_FOLLOWER));
}

// The option that set a field the design's rules refuse: a segment's fields are named by the segment.
std::string optionFor(const Notice& fault, const CamRequest& request)
{
    if (fault.segment < 0 && fault.key != "segments") {
        for (const auto& [field, option] : FIELD_OPTIONS)
            if (fault.key == field)
                return option;
        return fault.key;
    }
    if (!request.shorthand)
        return fault.segment < 0 ? "--segment" : "--segment " + std::to_string(fault.segment + 1);
    if (fault.segment < 0)
        return "--rise, --dwell, --return";
    const std::string field = fault.key.substr(fault.key.rfind('.') + 1);
    if (field == "lift" || field == "points" || field == "scca" || field == "law")
        return field == "law" ? "LAW" : "--" + field;
    const SegmentKind kind = request.design.program.segments[fault.segment].kind;
    return kind == RISE_SEGMENT ? "--rise" : kind == DWELL_SEGMENT ? "--dwell" : "--return";
}

// The file options among the command's, given, as typed: the table, plot, profile and the shop's files.
std::vector<std::pair<std::string, std::string>> outputFiles(const CLI::App& command)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const CLI::Option* option : command.get_options())
        if (option->get_type_name().compare(0, 4, "FILE") == 0 && option->get_name() != "--design" &&
            option->count() > 0 && !option->results().empty())
            files.emplace_back(option->get_name(), option->results().back());
    return files;
}

// Two outputs to one file would leave only the last written: refused, naming both options.
void refuseSharedOutputFiles(const CLI::App& command)
{
    const auto files = outputFiles(command);
    for (size_t a = 0; a < files.size(); a++)
        for (size_t b = a + 1; b < files.size(); b++)
            if (files[a].second != "-" && sameOutputFile(files[a].second, files[b].second))
                refuse(NoticeCode::SAME_OUTPUT_FILE, files[a].first, {files[b].second, files[b].first});
}

// The one-law form, as it always was: a dwell of 0 is left out.
CamDimensions shorthandFromOptions(const CamOptions& options)
{
    CamDimensions cam;
    cam.law = lawsWithParameters({lawFromArgument(options.law)}, options.points, options.scca)[0];
    cam.lift = finiteNumberFromArgument(options.lift, "--lift");
    cam.riseDeg = positiveNumberFromArgument(options.rise, "--rise");
    cam.returnDeg = positiveNumberFromArgument(options.back, "--return");
    cam.dwellDeg = finiteNumberFromArgument(options.dwell, "--dwell");
    if (cam.dwellDeg < 0)
        refuse(NoticeCode::DWELL_NEGATIVE, "--dwell", {options.dwell});
    return cam;
}

// A groove number as typed, within lowest ... highest mm.
double grooveNumber(const std::string& text, const char* option, double lowest, double highest)
{
    const double value = finiteNumberFromArgument(text, option);
    if (value < lowest || value > highest)
        refuse(NoticeCode::GROOVE_VALUE_OUT_OF_RANGE, option, {text}, {lowest, highest});
    return value;
}

// The track of a grooved cam, on the design from the options or the file: a roller's only, and never with a spring.
void addGroove(const CLI::App& command, const CamOptions& options, CamDesign& cam)
{
    const std::pair<const char*, const std::string*> numbers[] = {
        {"--groove-clearance", &options.grooveClearance},
        {"--rim", &options.rim},
        {"--groove-depth", &options.grooveDepth}};
    // A design file's groove counts as --groove; the options given beside it replace its numbers.
    if (!options.groove && !cam.groove) {
        for (const auto& [name, text] : numbers)
            if (given(command, name))
                refuse(NoticeCode::GROOVE_OPTION_WITHOUT_GROOVE, name);
        return;
    }
    if (!followerOf(cam).roller())
        refuse(NoticeCode::GROOVE_NEEDS_ROLLER, "--groove", {FOLLOWER_WORDS[cam.follower]});
    // A design file's spring is named by its key.
    const bool file = given(command, "--design");
    for (const auto& [name, key, field] :
         {std::tuple{"--spring-rate", "running.spring_rate_N_mm", &CamRunning::springRate},
          {"--preload", "running.preload_N", &CamRunning::preload}})
        if (cam.running && (file ? (*cam.running).*field != 0 : given(command, name)))
            throw Refusal(Notice{NoticeCode::GROOVE_NEEDS_NO_SPRING, file ? "--design" : name, file ? key : "", -1,
                                 {}, {shortestText((*cam.running).*field)}});
    CamGroove groove = cam.groove.value_or(CamGroove{});
    if (given(command, "--groove-clearance"))
        groove.clearance = grooveNumber(options.grooveClearance, "--groove-clearance", 0, cam.rollerRadius);
    if (given(command, "--rim"))
        groove.rim = grooveNumber(options.rim, "--rim", MIN_LENGTH_MM, MAX_LENGTH_MM);
    if (given(command, "--groove-depth"))
        groove.depth = grooveNumber(options.grooveDepth, "--groove-depth", MIN_LENGTH_MM, MAX_LENGTH_MM);
    cam.groove = groove;
}

// The kind of cam --cam names, the other kind's options refused under their names.
CamKindId camKindFromOptions(const CLI::App& command, const CamOptions& options)
{
    const auto kind = static_cast<CamKindId>(
        wordIndex(camKindWords(), CAM_KIND_COUNT, options.cam).value_or(DISK_CAM));
    const bool barrel = kind == BARREL_CAM;
    const std::vector<const char*> others =
        barrel ? std::vector<const char*>(std::begin(DISK_ONLY_OPTIONS), std::end(DISK_ONLY_OPTIONS))
               : std::vector<const char*>(std::begin(BARREL_ONLY_OPTIONS), std::end(BARREL_ONLY_OPTIONS));
    for (const char* name : others)
        if (given(command, name))
            refuse(NoticeCode::NOT_OF_CAM_KIND, name,
                   {camKindWords()[kind], barrel ? BARREL_OWN_OPTIONS : DISK_OWN_OPTIONS});
    // A barrel drives a translating roller: any other is refused before its dimensions are read.
    if (barrel && given(command, "--follower") && followerKind(options.follower) != ROLLER_FOLLOWER)
        refuse(NoticeCode::BARREL_NEEDS_ROLLER, "--follower", {options.follower});
    return kind;
}

// A barrel's cylinder and groove from the options, each number finite; its ranges are the barrel's rules.
CamBarrel barrelFromOptions(const CLI::App& command, const CamOptions& options)
{
    CamBarrel barrel;
    const std::tuple<const char*, const std::string*, double*> numbers[] = {
        {"--barrel-radius", &options.barrelRadius, &barrel.radius},
        {"--groove-depth", &options.grooveDepth, &barrel.grooveDepth},
        {"--groove-clearance", &options.grooveClearance, &barrel.clearance},
        {"--rim", &options.rim, &barrel.rim}};
    for (const auto& [name, text, field] : numbers)
        if (given(command, name))
            *field = finiteNumberFromArgument(*text, name);
    if (given(command, "--barrel-length"))
        barrel.length = finiteNumberFromArgument(options.barrelLength, "--barrel-length");
    return barrel;
}

// The rules across options, then the design's own rules under the options' names.
CamRequest requestFromOptions(const CLI::App& command, const CamOptions& options)
{
    // camprofile size finds the base radius: the cam's own is neither given nor checked.
    const bool sizing = command.get_name() == SIZE_COMMAND;
    refuseEmptyValues(command);
    if (sizing && given(command, "--base-radius"))
        refuse(NoticeCode::BASE_RADIUS_OF_SIZE, "--base-radius");
    refuseSharedOutputFiles(command);
    CamRequest request;
    request.perDegree = sampleCountFromArgument(options.perDegree, "--per-degree", MAX_PER_DEGREE);
    request.json = options.json;
    request.table = options.table;
    request.profile = options.profile;
    request.language = *pictureLanguageByWord(options.language);
    request.plot = options.plot;
    if (request.table == "-")
        refuse(NoticeCode::TABLE_TO_STANDARD_OUTPUT, "--table");

    if (given(command, "--design")) {
        for (const char* name : DESIGN_OPTIONS)
            if (given(command, name))
                refuse(NoticeCode::OPTION_BESIDE_DESIGN, name);
        refuseRunningOptionsBesideDesign(options.running);
        request.design = designFromFile(options.design, sizing);
        // A barrel's groove is its file's: the disk's groove numbers do not replace it.
        if (request.design.kind == BARREL_CAM)
            for (const char* name : GROOVE_NUMBER_OPTIONS)
                if (given(command, name))
                    refuse(NoticeCode::OPTION_BESIDE_DESIGN, name);
        if (request.design.kind == DISK_CAM)
            addGroove(command, options, request.design);
        return request;
    }
    const bool segments = !options.segments.empty();
    if (segments == given(command, "LAW"))
        refuse(segments ? NoticeCode::LAW_AND_SEGMENTS : NoticeCode::NO_PROGRAM, segments ? "LAW" : "--segment");
    if (segments)
        for (const char* name : SHORTHAND_OPTIONS)
            if (given(command, name))
                refuse(NoticeCode::SHORTHAND_OPTION_WITH_SEGMENTS, name);

    CamDesign& cam = request.design;
    cam.kind = camKindFromOptions(command, options);
    // A barrel's follower is a roller unless --follower says otherwise.
    cam.follower = cam.kind == BARREL_CAM && !given(command, "--follower") ? ROLLER_FOLLOWER
                                                                           : followerKind(options.follower);
    const Follower& follower = followerOf(cam);
    for (int d = 0; d < FOLLOWER_DIMENSION_COUNT; d++) {
        const DimensionUse use = follower.uses(static_cast<FollowerDimension>(d));
        const char* name = DIMENSION_OPTIONS[d].option;
        if (use == REFUSES && given(command, name))
            refuse(DIMENSION_OPTIONS[d].refused, name);
        if (use == NEEDS && !given(command, name))
            refuse(NoticeCode::ARM_OPTION_NEEDED, name);
    }
    if (segments) {
        for (size_t k = 0; k < options.segments.size(); k++)
            cam.program.segments.push_back(segmentFromText(options.segments[k], static_cast<int>(k) + 1));
    } else {
        request.shorthand = shorthandFromOptions(options);
        cam.program = camDesignFor(*request.shorthand).program;
    }
    cam.baseRadius = finiteNumberFromArgument(options.baseRadius, "--base-radius");
    for (int d = 0; d < FOLLOWER_DIMENSION_COUNT; d++) {
        const DimensionOption& dimension = DIMENSION_OPTIONS[d];
        const std::string& text = options.*dimension.text;
        if (follower.takes(static_cast<FollowerDimension>(d)))
            cam.*FOLLOWER_DIMENSIONS[d].field =
                text.empty() ? dimension.unless : finiteNumberFromArgument(text, dimension.option);
    }
    cam.turn = static_cast<TurnSense>(wordIndex(TURN_WORDS, TURN_SENSE_COUNT, options.turn).value_or(CLOCKWISE));
    cam.maxPressureAngleDeg = finiteNumberFromArgument(options.maxPressureAngle, "--max-pressure-angle");
    cam.running = runningFromOptions(options.running, cam.follower);
    if (cam.kind == BARREL_CAM)
        cam.barrel = barrelFromOptions(command, options);
    if (std::optional<Notice> fault = designFault(cam, sizing)) {
        fault->option = optionFor(*fault, request);
        throw Refusal(*fault);
    }
    if (cam.kind == DISK_CAM)
        addGroove(command, options, cam);
    return request;
}

// A poly's KEY=VALUE words after poly,ANGLE,END: each key once but via, each value a finite decimal number.
PolyGiven polyConditionsOf(const std::vector<std::string>& words, const std::string& text, const std::string& option)
{
    PolyGiven given;
    std::optional<double>* const ends[] = {&given.v0, &given.a0, &given.j0, &given.v1, &given.a1, &given.j1};
    const char* const names[] = {"v0", "a0", "j0", "v1", "a1", "j1"};
    for (const std::string& word : words) {
        const size_t equals = word.find('=');
        const std::string key = word.substr(0, equals), value = equals == std::string::npos ? "" : word.substr(equals + 1);
        if (key == "via") {
            const size_t colon = value.find(':');
            if (colon == std::string::npos)
                refuse(NoticeCode::POLY_VIA_SYNTAX, option, {text, "via"});
            given.vias.push_back({finiteNumberFromArgument(value.substr(0, colon), option, "via F"),
                                  finiteNumberFromArgument(value.substr(colon + 1), option, "via S")});
            continue;
        }
        const auto name = std::find(std::begin(names), std::end(names), key);
        if (name == std::end(names) || equals == std::string::npos)
            refuse(NoticeCode::POLY_KEY_UNKNOWN, option, {text, key});
        std::optional<double>& end = *ends[name - std::begin(names)];
        if (end)
            refuse(NoticeCode::POLY_KEY_REPEATED, option, {text, key});
        end = finiteNumberFromArgument(value, option, key);
    }
    return given;
}

// A spline's words after spline,ANGLE,END: order=K at most once, at=F:S[:V[:A]] repeatable, each value a finite
// decimal number (the order's range and the constraints' places are the solver's to judge).
SplineGiven splineConditionsOf(const std::vector<std::string>& words, const std::string& text, const std::string& option)
{
    SplineGiven given;
    bool ordered = false;
    for (const std::string& word : words) {
        const size_t equals = word.find('=');
        const std::string key = word.substr(0, equals), value = equals == std::string::npos ? "" : word.substr(equals + 1);
        if (equals == std::string::npos || (key != "order" && key != "at"))
            refuse(NoticeCode::SPLINE_SYNTAX, option, {text});
        if (key == "order") {
            if (ordered)
                refuse(NoticeCode::POLY_KEY_REPEATED, option, {text, key});
            ordered = true;
            given.order = finiteNumberFromArgument(value, option, "order");
            continue;
        }
        std::vector<std::string> parts;
        std::stringstream stream(value);
        for (std::string part; std::getline(stream, part, ':');)
            parts.push_back(part);
        if (parts.size() < 2 || parts.size() > 4 || value.back() == ':')
            refuse(NoticeCode::SPLINE_AT_SYNTAX, option, {text});
        SplineConstraint constraint{finiteNumberFromArgument(parts[0], option, "at F"),
                                    finiteNumberFromArgument(parts[1], option, "at S"), std::nullopt, std::nullopt};
        if (parts.size() > 2)
            constraint.V = finiteNumberFromArgument(parts[2], option, "at V");
        if (parts.size() > 3)
            constraint.A = finiteNumberFromArgument(parts[3], option, "at A");
        given.constraints.push_back(constraint);
    }
    return given;
}

// A table file's largest size: a hundred thousand points of 17-digit numbers take well under a tenth of it.
constexpr size_t MAX_TABLE_BYTES = 64 << 20;

// A table segment from table,ANGLE,FILE.csv[,fit=MM]: the file read and its points checked line by line; its lift
// is its last point's.
void tableOf(const std::vector<std::string>& fields, const std::string& text, const std::string& option,
             MotionSegment& segment)
{
    if (fields.size() != 3 && fields.size() != 4)
        refuse(NoticeCode::TABLE_SYNTAX, option, {text});
    segment.angleDeg = finiteNumberFromArgument(fields[1], option, "ANGLE");
    if (fields.size() == 4) {
        if (fields[3].compare(0, 4, "fit=") != 0)
            refuse(NoticeCode::TABLE_SYNTAX, option, {text});
        segment.table.fit = finiteNumberFromArgument(fields[3].substr(4), option, "fit");
    }
    int error = 0;
    const std::optional<std::string> file = wholeFile(fields[2], MAX_TABLE_BYTES, error);
    if (!file || file->size() > MAX_TABLE_BYTES)
        refuse(NoticeCode::DESIGN_UNREADABLE, option,
               {fields[2], file ? "larger than " + std::to_string(MAX_TABLE_BYTES) + " bytes" : std::strerror(error)});
    if (std::optional<Notice> refused = readMotionTable(*file, segment.table.table)) {
        refused->option = option;
        refused->key = fields[2];
        throw Refusal(*refused);
    }
    segment.lift = segment.table.table.points.back()[1];
}

// KIND,ANGLE[,LIFT,LAW[,TA,SA,TB,SB]], poly,ANGLE,END[,KEY=VALUE]..., table,ANGLE,FILE.csv[,fit=MM], spline,ANGLE,END[,order=K][,at=F:S...]... or
// cv,ANGLE,CHANGE, refused under `option`.
MotionSegment segmentOfText(const std::string& text, const std::string& option)
{
    std::vector<std::string> fields;
    std::stringstream stream(text);
    for (std::string field; std::getline(stream, field, ',');)
        fields.push_back(field);
    if (!text.empty() && text.back() == ',')
        fields.push_back("");
    const std::optional<int> kind = fields.empty() ? std::nullopt
                                                   : wordIndex(SEGMENT_WORDS, SEGMENT_KIND_COUNT, fields[0]);
    if (!kind)
        refuse(NoticeCode::SEGMENT_KIND_UNKNOWN, option, {text});
    MotionSegment segment = {static_cast<SegmentKind>(*kind), 0, 0, {}};
    if (segment.kind == DWELL_SEGMENT) {
        if (fields.size() != 2)
            refuse(NoticeCode::DWELL_SYNTAX, option, {text});
        segment.angleDeg = finiteNumberFromArgument(fields[1], option, "ANGLE");
        return segment;
    }
    if (segment.kind == TABLE_SEGMENT) {
        tableOf(fields, text, option, segment);
        return segment;
    }
    if (segment.kind == SPLINE_SEGMENT) {
        if (fields.size() < 3)
            refuse(NoticeCode::SPLINE_SYNTAX, option, {text});
        segment.angleDeg = finiteNumberFromArgument(fields[1], option, "ANGLE");
        segment.lift = finiteNumberFromArgument(fields[2], option, "END");
        segment.spline = splineConditionsOf({fields.begin() + 3, fields.end()}, text, option);
        return segment;
    }
    if (segment.kind == POLY_SEGMENT || segment.kind == CV_SEGMENT) {
        const bool poly = segment.kind == POLY_SEGMENT;
        if (poly ? fields.size() < 3 : fields.size() != 3)
            refuse(poly ? NoticeCode::POLY_SYNTAX : NoticeCode::CV_SYNTAX, option, {text});
        segment.angleDeg = finiteNumberFromArgument(fields[1], option, "ANGLE");
        segment.lift = finiteNumberFromArgument(fields[2], option, poly ? "END" : "CHANGE");
        if (poly)
            segment.poly = polyConditionsOf({fields.begin() + 3, fields.end()}, text, option);
        return segment;
    }
    if (fields.size() != 4 && fields.size() != 6 && fields.size() != 8)
        refuse(NoticeCode::MOVE_SYNTAX, option, {text, fields[0]});
    segment.angleDeg = finiteNumberFromArgument(fields[1], option, "ANGLE");
    segment.lift = finiteNumberFromArgument(fields[2], option, "LIFT");
    segment.law.id = lawFromArgument(fields[3], option);
    const bool takesPoints = lawTakesPoints(segment.law.id), takesShape = lawTakesShape(segment.law.id);
    if (takesShape != (fields.size() == 6))
        refuse(takesShape ? NoticeCode::SEGMENT_SCCA_NEEDED : NoticeCode::MOVE_SYNTAX, option, {text, fields[0]});
    if (takesPoints != (fields.size() == 8))
        refuse(takesPoints ? NoticeCode::SEGMENT_POINTS_NEEDED : NoticeCode::SEGMENT_POINTS_NOT_LAW_7, option,
               {text, fields[0]});
    if (takesPoints)
        segment.law.points = pointsFromWords({fields.begin() + 4, fields.end()}, option);
    if (takesShape)
        sccaFromWords({fields.begin() + 4, fields.end()}, option, segment.law);
    return segment;
}

} // namespace

MotionSegment segmentFromText(const std::string& text, int number)
{
    try {
        return segmentOfText(text, "--segment " + std::to_string(number));
    } catch (Refusal& refusal) {
        refusal.notice.segment = number - 1;
        throw;
    }
}

void addCamOptions(CLI::App& command, const std::function<void(const CamRequest&)>& run)
{
    auto options = std::make_shared<CamOptions>();
    command.add_option("LAW", options->law, "the one-law form: law " + lawArgumentHelp());
    addPointsOption(command, options->points);
    addSccaOption(command, options->scca);
    command.add_option("--segment", options->segments,
                       "KIND,ANGLE[,LIFT,LAW[,TA,SA,TB,SB|,B,C]], repeated, in order from theta = 0: KIND rise, dwell "
                       "or return; ANGLE in degrees; LIFT in mm (degrees of arm swing for the oscillating follower); "
                       "LAW a number or name, law 7 followed by its points, law 10 (scca) by B,C. The rest of the turn is a dwell at zero "
                       "lift; the program must end at zero lift.\n"
                       "poly,ANGLE,END[,KEY=VALUE]...: the polynomial from the lift where the segment starts to END "
                       "that meets every condition given: v0, a0, j0 at its start, v1, a1, j1 at its end (per radian "
                       "of cam angle), via=F:S the lift S at the fraction F of it (repeatable). v0, a0 default to the "
                       "segment before's end, v1, a1 to the next's start (0 before another poly). cv,ANGLE,CHANGE: the "
                       "lift changes by CHANGE at constant velocity. spline,ANGLE,END[,order=K][,at=F:S[:V[:A]]]...: the B-spline of "
                       "order K (4 to 10, default 6) from the lift where the segment starts to END that starts and "
                       "ends as a poly would (and with the neighbours' jerk from order 8) and meets every constraint: "
                       "the lift S at the fraction F, and the velocity V and acceleration A there where given (per "
                       "radian); at least K and at most 200 conditions in all. table,ANGLE,FILE.csv[,fit=MM]: the "
                       "motion through the points of a CSV (header deg,lift: degrees from the segment's start and mm; "
                       "or t,s: fractions 0 to 1 and mm; 4 to 100000 points, x increasing, spanning the segment, the "
                       "first at the lift the segment before ends at), the quintic spline through every point or, "
                       "with fit=MM, the smoothest whose root-mean-square residual is at most MM. The velocity must "
                       "not jump at any joint. "
                       "Example: --segment dwell,30 --segment poly,50,10 --segment cv,90,30 --segment poly,50,50 "
                       "--segment dwell,40 --segment poly,100,0")
        ->type_name("SEGMENT")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->allow_extra_args(false);
    const struct { const char* name; std::string* text; const char* type; const char* help; } numbers[] = {
        {"--base-radius", &options->baseRadius, "R0", "R0: the cam's base circle, mm"},
        {"--lift", &options->lift, "H", "H: the follower's stroke, mm (one-law form)"},
        {"--rise", &options->rise, "B1", "B1: cam angle of the rise, degrees (one-law form)"},
        {"--dwell", &options->dwell, "D1", "D1: cam angle of the dwell at full lift, degrees, may be 0 (one-law form)"},
        {"--return", &options->back, "B2",
         "B2: cam angle of the return, degrees; the rest of the turn is the dwell at the base circle (one-law form)"},
        {"--offset", &options->offset, "E",
         "E: a translating follower's line of motion x = E, mm. For a clockwise cam a follower moved to the left of "
         "the centre (E < 0) lowers the pressure angle during the rise and raises it during the return"},
        {"--pivot-distance", &options->pivotDistance, "D",
         "D: the oscillating arm's pivot stands at (D, 0), mm, either sign, not 0"},
        {"--arm-length", &options->armLength, "L", "L: the oscillating arm's length, pivot to roller centre, mm"},
        {"--max-pressure-angle", &options->maxPressureAngle, "DEG",
         "the pressure angle above which the check warns, 1 to 89 degrees"},
    };
    for (const auto& option : numbers)
        command.add_option(option.name, *option.text, option.help)->type_name(option.type)->capture_default_str();
    command.add_option("--follower", options->follower, wordList(FOLLOWER_WORDS, FOLLOWER_KIND_COUNT))
        ->type_name("KIND")
        ->capture_default_str()
        ->check(CLI::IsMember(std::vector<std::string>(FOLLOWER_WORDS, FOLLOWER_WORDS + FOLLOWER_KIND_COUNT)));
    command.add_option("--roller-radius", options->rollerRadius,
                       "RF: the roller's radius, mm (" + messageNumber(DEFAULT_ROLLER_RADIUS) + " unless given)")
        ->type_name("RF");
    command.add_option("--turn", options->turn, "the cam's turning sense, cw or ccw (the mirror image of cw)")
        ->type_name("SENSE")
        ->capture_default_str()
        ->check(CLI::IsMember(std::vector<std::string>(TURN_WORDS, TURN_WORDS + TURN_SENSE_COUNT)));
    command.add_option("--design", options->design,
                       "read the whole cam from FILE.json: the design object of a --json report, or the report")
        ->type_name("FILE.json");
    command.add_option("--per-degree", options->perDegree,
                       "K: table rows and profile points per degree, 1 to " + std::to_string(MAX_PER_DEGREE))
        ->type_name("K")
        ->capture_default_str();
    command.add_flag("--json", options->json, "print the check as one JSON object");
    command.add_option("--table", options->table,
                       "write theta_deg,s,pressure_angle_deg,pitch_curvature,x,y for theta = j / K to FILE.csv (a "
                       "barrel: theta_deg, s, its derivatives per radian and the pressure angle at the top, pitch and "
                       "bottom)")
        ->type_name("FILE.csv");
    command.add_option("--profile", options->profile,
                       "write the working contour, base circle and centre to FILE.dxf or FILE.svg (mm)")
        ->type_name("FILE");
    addRunningOptions(command, options->running);
    command.add_option("--plot", options->plot,
                       "draw the whole turn to FILE.svg: lift and its derivatives (v, a, j with --speed), pressure "
                       "angle, contour radius, and with --mass the contact force and camshaft torque")
        ->type_name("FILE.svg");
    addLanguageOption(command, options->language);
    command.add_flag("--groove", options->groove,
                     "a grooved (positive-drive) cam: the roller runs in a track whose walls are the pitch curve moved "
                     "in and out by RF + clearance / 2, so that no spring is needed (roller followers)");
    const struct { const char* name; std::string* text; const char* help; } grooveNumbers[] = {
        {"--groove-clearance", &options->grooveClearance,
         "MM: the track's (a barrel's groove's) width less the roller's diameter, 0 to RF (default 0)"},
        {"--rim", &options->rim,
         "MM: the grooved plate's radius beyond the outer wall's farthest point; a barrel's material beyond the "
         "walls along the axis at either end (default 5)"},
        {"--groove-depth", &options->grooveDepth,
         "MM: the track's depth in the solid, up to its thickness (default half the thickness); a barrel's groove "
         "depth D from its radius, 0 < D < R - RF - clearance / 2 (default 10)"},
    };
    for (const auto& option : grooveNumbers)
        command.add_option(option.name, *option.text, option.help)->type_name("MM");
    command.add_option("--cam", options->cam,
                       "the kind of cam: disk (a plate turning about its centre) or barrel (a groove round a "
                       "cylinder driving a roller along its axis; --barrel-radius, --groove-depth, --roller-radius, "
                       "--groove-clearance, --rim, --barrel-length; its check, report, size, table, turn plot, "
                       "development (--profile), solid and four-axis cutter path; at speed rigid)")
        ->type_name("KIND")
        ->capture_default_str()
        ->check(CLI::IsMember(std::vector<std::string>(camKindWords(), camKindWords() + CAM_KIND_COUNT)));
    command.add_option("--barrel-radius", options->barrelRadius, "R: a barrel's radius, mm (default 50)")
        ->type_name("R");
    command.add_option("--barrel-length", options->barrelLength,
                       "L: a barrel's length along its axis, mm (default: the lift's range, the groove's width and "
                       "a rim at either end)")
        ->type_name("L");
    CLI::App* self = &command;
    command.callback([self, options, run] { run(requestFromOptions(*self, *options)); });
}

} // namespace camprofile
