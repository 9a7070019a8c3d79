// Reading the machine file: its keys and types here, the machine's rules in camdesign (machine.cpp), each cam's
// design by the design file's reader. A key whose value is null counts as absent.
#include "camprofile/input/machine_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "camdesign/design/vocabulary.h"
#include "camdesign/text/notice_text.h"
#include "camprofile/input/design_file.h"
#include "camprofile/input/refusal.h"
#include "camprofile/input/running_options.h"

namespace camprofile {

using namespace camdesign;

namespace {
namespace machine_reading {

using Json = nlohmann::ordered_json;

// The keys an object at each level may hold; knownKeysOnly refuses any other.
const std::set<std::string> MACHINE_KEYS = {"name", "speed_rpm", "cams", "rules"};
const std::set<std::string> CAM_KEYS = {"name", "phase_deg", "design", "design_file"};
// A rule's keys by its kind: "kind", "a" and "b", then its levels.
const std::set<std::string> RULE_KEYS[MACHINE_RULE_KIND_COUNT] = {
    {"kind", "a", "b", "max_sum_mm"}, {"kind", "a", "b", "above_a_mm", "above_b_mm"}, {"kind", "a", "b"}};

// Deeper than any machine: a design inline lies three levels down.
constexpr int MAX_MACHINE_DEPTH = MAX_DESIGN_DEPTH + 3;

// Each machine-file refusal carries option "machine", the dotted key and segment -1.
[[noreturn]] void refuseAt(NoticeCode code, const std::string& key, std::vector<std::string> words = {},
                           std::vector<double> values = {})
{
    throw Refusal(Notice{code, MACHINE_COMMAND, key, -1, std::move(values), std::move(words)});
}

// A key whose value is null is treated as if it were absent.
bool given(const Json& object, const char* key) { return object.contains(key) && !object[key].is_null(); }

// A value that is not an object is refused before its keys are read. An unknown key is named with
// its path, such as "cams[1].phase", or bare at the top level, where `where` is "".
void knownKeysOnly(const Json& object, const std::set<std::string>& keys, const std::string& where)
{
    if (!object.is_object())
        refuseAt(NoticeCode::KEY_NOT_OBJECT, where);
    if (const auto unknown = firstUnknownKey(object, [&keys](const std::string& key) { return keys.count(key) > 0; }))
        refuseAt(NoticeCode::MACHINE_KEY_UNKNOWN, (where.empty() ? "" : where + ".") + *unknown);
}

// A required text: absent or null gives KEY_MISSING, any other type gives MACHINE_KEY_NOT_TEXT,
// with a name such as "cams[0].name".
std::string textAt(const Json& object, const char* key, const std::string& where)
{
    const std::string name = (where.empty() ? "" : where + ".") + key;
    if (!given(object, key))
        refuseAt(NoticeCode::KEY_MISSING, name);
    if (!object[key].is_string())
        refuseAt(NoticeCode::MACHINE_KEY_NOT_TEXT, name);
    return object[key].get<std::string>();
}

// An optional number: absent or null gives nothing. Text or true is refused, since a JSON boolean
// is not a number.
std::optional<double> numberAt(const Json& object, const char* key, const std::string& where)
{
    if (!given(object, key))
        return std::nullopt;
    if (!object[key].is_number())
        refuseAt(NoticeCode::KEY_NOT_NUMBER, (where.empty() ? "" : where + ".") + key);
    return object[key].get<double>();
}

// Always called with `where` set (from ruleFrom), so the key reads like "rules[0].max_sum_mm".
double requiredNumber(const Json& object, const char* key, const std::string& where)
{
    if (!given(object, key))
        refuseAt(NoticeCode::KEY_MISSING, where + "." + key);
    // numberAt returns nothing only when the key is not given, which is ruled out above.
    return *numberAt(object, key, where);
}

// An absent or null list gives a static empty array, so the caller's loop runs zero times. Only
// top-level lists are read, so the key is named bare.
const Json& listAt(const Json& object, const char* key)
{
    static const Json EMPTY = Json::array();
    if (!given(object, key))
        return EMPTY;
    if (!object[key].is_array())
        refuseAt(NoticeCode::MACHINE_KEY_NOT_LIST, key);
    return object[key];
}

// indexed("cams", 2) gives "cams[2]".
std::string indexed(const char* list, size_t k) { return std::string(list) + "[" + std::to_string(k) + "]"; }

// The kind is read first because the keys allowed depend on it. A key of another kind's set is
// then refused as unknown, and each level is required only for its own kind.
MachineRule ruleFrom(const Json& object, const std::string& where)
{
    if (!object.is_object())
        refuseAt(NoticeCode::KEY_NOT_OBJECT, where);
    MachineRule rule;
    const std::string kind = textAt(object, "kind", where);
    int found = -1;
    for (int k = 0; k < MACHINE_RULE_KIND_COUNT; k++)
        if (kind == MACHINE_RULE_WORDS[k])
            found = k;
    if (found < 0)
        refuseAt(NoticeCode::KEY_NOT_CHOICE, where + ".kind", {wordList(MACHINE_RULE_WORDS, MACHINE_RULE_KIND_COUNT)});
    rule.kind = static_cast<MachineRuleKind>(found);
    knownKeysOnly(object, RULE_KEYS[rule.kind], where);
    rule.a = textAt(object, "a", where);
    rule.b = textAt(object, "b", where);
    if (rule.kind == CLEARANCE_RULE)
        rule.maxSum = requiredNumber(object, "max_sum_mm", where);
    if (rule.kind == KEEP_OUT_RULE) {
        rule.aboveA = requiredNumber(object, "above_a_mm", where);
        rule.aboveB = requiredNumber(object, "above_b_mm", where);
    }
    return rule;
}

// The machine file's text, read whole as a design file is.
std::string fileText(const std::string& path)
{
    // wholeFile gives nothing when the file cannot be read, and the errno it sets is quoted
    // through strerror. It stops past the limit, so a text longer than MAX_DESIGN_BYTES marks a
    // file that is too large.
    int error = 0;
    const std::optional<std::string> text = wholeFile(path, MAX_DESIGN_BYTES, error);
    if (!text)
        refuseAt(NoticeCode::DESIGN_UNREADABLE, "", {path, std::strerror(error)});
    if (text->size() > MAX_DESIGN_BYTES)
        refuseAt(NoticeCode::DESIGN_TOO_LARGE, "", {path}, {static_cast<double>(MAX_DESIGN_BYTES)});
    return *text;
}

// The design of cam k, inline or from its file; a refusal names the key within the machine file.
CamDesign camDesignFrom(const Json& object, size_t k, const std::string& name, const std::string& machinePath,
                        PictureLanguage language)
{
    const std::string where = indexed("cams", k);
    if (given(object, "design")) {
        // The inline design is serialised again and read as a design file's text would be. Its
        // refusal is retagged: key "base_radius" becomes "cams[1].design.base_radius", and an
        // empty key becomes "cams[1].design".
        const DesignRead read = designFromText(object["design"].dump(), machinePath);
        if (read.refusal) {
            Notice notice = *read.refusal;
            notice.option = MACHINE_COMMAND;
            notice.key = where + ".design" + (notice.key.empty() ? "" : "." + notice.key);
            throw Refusal(notice);
        }
        return *read.design;
    }
    const std::string file = textAt(object, "design_file", where);
    // A relative design_file is taken from the machine file's folder ("jobs/m.json" with "a.json"
    // gives "jobs/a.json"); an absolute one is used as it is.
    const std::filesystem::path beside = std::filesystem::path(machinePath).parent_path() / file;
    const DesignRead read = designFromPath(std::filesystem::path(file).is_absolute() ? file : beside.string());
    // A refusal from the file is quoted whole inside MACHINE_CAM_REFUSED, with the cam's name, the
    // file, its key and its text in `language`.
    if (read.refusal)
        refuseAt(NoticeCode::MACHINE_CAM_REFUSED, where + ".design_file",
                 {name, file, read.refusal->key, noticeText(*read.refusal, language)});
    return *read.design;
}

} // namespace machine_reading
} // namespace

Machine machineFromFile(const std::string& path, PictureLanguage language)
{
    using namespace machine_reading;
    const std::string text = fileText(path);
    Json whole;
    try {
        std::optional<Json> parsed = jsonNoDeeperThan(text, MAX_MACHINE_DEPTH);
        // Nothing from jsonNoDeeperThan means nesting deeper than MAX_MACHINE_DEPTH; text that is
        // not JSON throws and is caught below.
        if (!parsed)
            refuseAt(NoticeCode::DESIGN_TOO_DEEP, "", {path}, {static_cast<double>(MAX_MACHINE_DEPTH)});
        whole = std::move(*parsed);
    } catch (const Json::exception& e) {
        refuseAt(NoticeCode::DESIGN_NOT_JSON, "", {path, e.what()});
    }
    knownKeysOnly(whole, MACHINE_KEYS, "");
    Machine machine;
    machine.name = textAt(whole, "name", "");
    machine.speedRpm = numberAt(whole, "speed_rpm", "");
    // Checked before listAt, which would turn an absent or null "cams" into an empty list; an
    // empty [] passes here.
    if (!given(whole, "cams"))
        refuseAt(NoticeCode::KEY_MISSING, "cams");
    const Json& cams = listAt(whole, "cams");
    // At most MAX_MACHINE_CAMS + 1 entries are checked. A fault among them is reported before the
    // count refusal below.
    for (size_t k = 0; k < cams.size() && k <= MAX_MACHINE_CAMS; k++) {
        const std::string where = indexed("cams", k);
        knownKeysOnly(cams[k], CAM_KEYS, where);
        MachineCam cam;
        cam.name = textAt(cams[k], "name", where);
        // A cam with no phase sits at 0 degrees.
        cam.phaseDeg = numberAt(cams[k], "phase_deg", where).value_or(0);
        // A cam needs exactly one of the two keys; both or neither are refused.
        if (given(cams[k], "design") == given(cams[k], "design_file"))
            refuseAt(NoticeCode::MACHINE_DESIGN_EITHER, where);
        if (given(cams[k], "design_file"))
            cam.designFile = textAt(cams[k], "design_file", where);
        machine.cams.push_back(cam);
    }
    // The count as given: a list longer than the most is refused without reading the rest.
    if (cams.size() > MAX_MACHINE_CAMS)
        refuseAt(NoticeCode::MACHINE_CAM_COUNT, "cams", {}, {static_cast<double>(cams.size()), MAX_MACHINE_CAMS});
    const Json& rules = listAt(whole, "rules");
    for (size_t k = 0; k < rules.size(); k++)
        machine.rules.push_back(ruleFrom(rules[k], indexed("rules", k)));
    // The machine's rules across its cams are checked here, and the fault is retagged with option
    // "machine".
    if (std::optional<Notice> fault = machineFault(machine)) {
        fault->option = MACHINE_COMMAND;
        throw Refusal(*fault);
    }
    // The designs last: the machine's own faults are told before any file it names is read.
    for (size_t k = 0; k < cams.size(); k++)
        machine.cams[k].design = camDesignFrom(cams[k], k, machine.cams[k].name, path, language);
    return machine;
}

} // namespace camprofile
