// The running inputs: one table gives each its option, design key, field, range and help, so that the command line
// and the design file read them by the same rules.
#include "camprofile/input/running_options.h"

#include <algorithm>

#include "camdesign/followers/follower.h"
#include "camdesign/text/english.h"
#include "camprofile/input/arguments.h"
#include "camdesign/text/number_text.h"
#include "camprofile/input/refusal.h"

namespace camprofile {

using namespace camdesign;

namespace {

struct RunningInput {
    const char* option;
    const char* typeName;
    const char* key;
    const char* armKey;  // the oscillating arm's key where its unit differs; nullptr: the same key
    double CamRunning::*field;
    double low, high;
    bool lowIncluded;
    const char* help;
};

// The ranges hold every real cam with room to spare; E and ν are those of both bodies alike. A speed below
// 0.001 rev/min (a turn in 16 hours) or a mass below a milligram means nothing a cam could feel, and would only
// drive the figures towards 0 or overflow; an arm's inertia below 1e-9 kg·m² is a milligram at a millimetre.
// The arm's spring, preload and load take the translating follower's numbers in their own units.
constexpr int RUNNING_INPUT_COUNT = 11;
const RunningInput RUNNING_INPUTS[RUNNING_INPUT_COUNT] = {
    {"--speed", "RPM", "speed_rpm", nullptr, &CamRunning::speedRpm, 0.001, 1e5, true,
     "camshaft speed, rev/min: turns on the follower's velocity, acceleration and jerk in m/s, m/s², m/s³ (the "
     "oscillating arm's in rad/s, rad/s², rad/s³)"},
    {"--mass", "KG", "mass_kg", nullptr, &CamRunning::massKg, 1e-6, 1e4, true,
     "the translating follower's moving mass, kg: turns on the contact force, jump, torque and stress"},
    {"--spring-rate", "N/MM", "spring_rate_N_mm", "spring_rate_Nm_rad", &CamRunning::springRate, 0, 1e6, true,
     "the return spring's rate, N/mm; the oscillating arm's torsional spring at the pivot, N·m/rad (0 unless "
     "given)"},
    {"--preload", "N", "preload_N", "preload_Nm", &CamRunning::preload, 0, 1e7, true,
     "the spring's force at zero lift, N; the arm's spring torque at zero swing, N·m (0 unless given)"},
    {"--load", "N", "load_N", "load_Nm", &CamRunning::load, -1e7, 1e7, true,
     "a constant force pressing the follower towards the cam, N, negative pulling it away (0 unless given; a "
     "vertical follower's weight goes here); for the arm a torque about its pivot, N·m"},
    {"--cam-width", "MM", "cam_width_mm", nullptr, &CamRunning::camWidth, 0.001, 1e5, true,
     "the contact's length across the cam, mm: turns on the Hertz contact stress (roller or flat follower)"},
    {"--youngs-modulus", "GPA", "youngs_modulus_GPa", nullptr, &CamRunning::youngsModulusGPa, 0.001, 1e4, true,
     "Young's modulus of cam and follower, GPa (206, steel, unless given)"},
    {"--poisson", "NU", "poisson", nullptr, &CamRunning::poisson, 0, 0.5, true,
     "Poisson's ratio of cam and follower, 0 to below 0.5 (0.3 unless given)"},
    {"--stiffness", "N/MM", "stiffness_N_mm", nullptr, &CamRunning::trainStiffness, 0.001, 1e7, true,
     "the follower train's stiffness between the cam contact and the mass, N/mm: turns on its vibration "
     "(translating followers)"},
    {"--damping", "ZETA", "damping_ratio", nullptr, &CamRunning::dampingRatio, 0, 0.99, true,
     "the follower train's damping ratio (0.05 unless given)"},
    {"--arm-inertia", "KG·M²", "arm_inertia_kg_m2", nullptr, &CamRunning::armInertia, 1e-9, 1000, true,
     "the oscillating arm's moment of inertia about its pivot, kg·m²: turns on its contact force, jump, torque "
     "and stress"},
};
enum { SPEED, MASS, SPRING, PRELOAD, LOAD, WIDTH, MODULUS, POISSON, STIFFNESS, DAMPING, ARM_INERTIA };

bool arm(FollowerKind follower) { return followerOf(follower).swings(); }

// The input's key in the design file of a cam with this follower.
const char* keyOf(const RunningInput& input, FollowerKind follower)
{
    return arm(follower) && input.armKey ? input.armKey : input.key;
}

bool highIncluded(const RunningInput& input)
{
    // Poisson's ratio stops short of 0.5, where the material would not compress at all.
    return input.field != &CamRunning::poisson;
}

bool inRange(const RunningInput& input, double value)
{
    return (input.lowIncluded ? value >= input.low : value > input.low) &&
           (highIncluded(input) ? value <= input.high : value < input.high);
}

// What was given of the running inputs: given[i] with its value, its text as typed (or written), and the name of
// each input as its source calls it (the option, or the design key).
struct RunningGiven {
    bool given[RUNNING_INPUT_COUNT] = {};
    double values[RUNNING_INPUT_COUNT] = {};
    std::string texts[RUNNING_INPUT_COUNT], names[RUNNING_INPUT_COUNT];
    bool file = false;  // names are design keys
};

Notice runningNotice(const RunningGiven& in, int i, NoticeCode code, std::vector<std::string> words = {},
                     std::vector<double> values = {})
{
    words.insert(words.begin(), in.texts[i]);
    return Notice{code, in.file ? "--design" : in.names[i], in.file ? in.names[i] : "", -1, std::move(values),
                  std::move(words)};
}

// The first rule what was given breaks: ranges first, then the rules across the inputs.
std::optional<Notice> runningFault(const RunningGiven& in, FollowerKind follower)
{
    for (int i = 0; i < RUNNING_INPUT_COUNT; i++) {
        const RunningInput& input = RUNNING_INPUTS[i];
        if (in.given[i] && !inRange(input, in.values[i]))
            return runningNotice(in, i, NoticeCode::RUNNING_OUT_OF_RANGE, {},
                                 {input.low, input.high, input.lowIncluded ? 1.0 : 0.0, highIncluded(input) ? 1.0 : 0.0});
    }
    for (int i = MASS; i < RUNNING_INPUT_COUNT; i++)
        if (in.given[i] && !in.given[SPEED])
            return runningNotice(in, i, NoticeCode::RUNNING_NEEDS_SPEED, {in.names[SPEED]});
    if (in.given[MASS] && arm(follower))
        return runningNotice(in, MASS, NoticeCode::MASS_OF_OSCILLATING, {in.names[ARM_INERTIA]});
    if (in.given[ARM_INERTIA] && !arm(follower))
        return runningNotice(in, ARM_INERTIA, NoticeCode::ARM_INERTIA_OF_TRANSLATING, {in.names[MASS]});
    for (int i : {STIFFNESS, DAMPING})
        if (in.given[i] && arm(follower))
            return runningNotice(in, i, NoticeCode::VIBRATION_OF_OSCILLATING);
    if (in.given[STIFFNESS] && !in.given[MASS])
        return runningNotice(in, STIFFNESS, NoticeCode::STIFFNESS_NEEDS_MASS, {in.names[MASS]});
    if (in.given[DAMPING] && !in.given[STIFFNESS])
        return runningNotice(in, DAMPING, NoticeCode::DAMPING_NEEDS_STIFFNESS, {in.names[STIFFNESS]});
    if (in.given[WIDTH] && !followerOf(follower).bearsStress())
        return runningNotice(in, WIDTH, NoticeCode::CAM_WIDTH_OF_KNIFE);
    for (int i : {MODULUS, POISSON})
        if (in.given[i] && !in.given[WIDTH])
            return runningNotice(in, i, NoticeCode::MATERIAL_NEEDS_WIDTH, {in.names[WIDTH]});
    return std::nullopt;
}

// The running inputs given, those not given at their defaults; nothing without a speed.
std::optional<CamRunning> runningOf(const RunningGiven& in)
{
    if (!in.given[SPEED])
        return std::nullopt;
    CamRunning running;
    for (int i = 0; i < RUNNING_INPUT_COUNT; i++)
        if (in.given[i])
            running.*RUNNING_INPUTS[i].field = in.values[i];
    return running;
}

} // namespace

void addRunningOptions(CLI::App& command, RunningTexts& texts)
{
    for (int i = 0; i < RUNNING_INPUT_COUNT; i++) {
        const RunningInput& input = RUNNING_INPUTS[i];
        command.add_option(input.option, texts.values[i],
                           std::string(input.help) + "; " +
                               englishRange(input.low, input.high, input.lowIncluded, highIncluded(input)))
            ->type_name(input.typeName);
    }
}

std::optional<CamRunning> runningFromOptions(const RunningTexts& texts, FollowerKind follower)
{
    RunningGiven in;
    for (int i = 0; i < RUNNING_INPUT_COUNT; i++) {
        in.names[i] = RUNNING_INPUTS[i].option;
        in.given[i] = !texts.values[i].empty();
        if (in.given[i])
            in.values[i] = finiteNumberFromArgument(texts.values[i], in.names[i]);
        in.texts[i] = "'" + texts.values[i] + "'";
    }
    if (const std::optional<Notice> fault = runningFault(in, follower))
        throw Refusal(*fault);
    return runningOf(in);
}

void refuseRunningOptionsBesideDesign(const RunningTexts& texts)
{
    for (int i = 0; i < RUNNING_INPUT_COUNT; i++)
        if (!texts.values[i].empty())
            refuse(NoticeCode::RUNNING_OPTION_BESIDE_DESIGN, RUNNING_INPUTS[i].option);
}

nlohmann::ordered_json runningJson(const std::optional<CamRunning>& running, FollowerKind follower)
{
    if (!running)
        return nullptr;
    nlohmann::ordered_json object;
    for (const RunningInput& input : RUNNING_INPUTS)
        object[keyOf(input, follower)] = (*running).*input.field;
    // Not given is 0 in CamRunning, and the design file says so as null; without a cam width the material is
    // not asked for, and not written. Each follower writes its own inertia, not the other's.
    object.erase(arm(follower) ? "mass_kg" : "arm_inertia_kg_m2");
    if (running->massKg == 0 && !arm(follower))
        object["mass_kg"] = nullptr;
    if (running->armInertia == 0 && arm(follower))
        object["arm_inertia_kg_m2"] = nullptr;
    if (running->camWidth == 0)
        object["cam_width_mm"] = object["youngs_modulus_GPa"] = object["poisson"] = nullptr;
    // Without a train stiffness there is no vibration: its keys are left out, as before they existed.
    if (running->trainStiffness == 0) {
        object.erase("stiffness_N_mm");
        object.erase("damping_ratio");
    }
    return object;
}

RunningRead runningFromJson(const nlohmann::ordered_json& value, FollowerKind follower)
{
    const auto refused = [](NoticeCode code, const std::string& key) {
        return RunningRead{std::nullopt, Notice{code, "--design", key, -1, {}, {}}};
    };
    if (value.is_null())
        return {};
    if (!value.is_object())
        return refused(NoticeCode::RUNNING_NOT_OBJECT, "running");
    const std::optional<std::string> unknown = firstUnknownKey(value, [follower](const std::string& key) {
        return std::any_of(std::begin(RUNNING_INPUTS), std::end(RUNNING_INPUTS),
                           [&](const RunningInput& input) { return key == keyOf(input, follower); });
    });
    if (unknown)
        return refused(NoticeCode::RUNNING_KEY_UNKNOWN, "running." + *unknown);
    RunningGiven in;
    in.file = true;
    for (int i = 0; i < RUNNING_INPUT_COUNT; i++) {
        const char* key = keyOf(RUNNING_INPUTS[i], follower);
        in.names[i] = std::string("running.") + key;
        in.given[i] = value.contains(key) && !value[key].is_null();
        if (in.given[i] && !value[key].is_number())
            return refused(NoticeCode::KEY_NOT_NUMBER, in.names[i]);
        if (in.given[i])
            in.values[i] = value[key].get<double>();
        in.texts[i] = messageNumber(in.values[i]);
    }
    if (std::optional<Notice> fault = runningFault(in, follower))
        return {std::nullopt, fault};
    if (!in.given[SPEED])
        return refused(NoticeCode::RUNNING_WITHOUT_SPEED, in.names[SPEED]);
    return {runningOf(in), std::nullopt};
}

} // namespace camprofile
