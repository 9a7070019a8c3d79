// The cam's running inputs on the command line (--speed, --mass, ...) and in the design object ("running").
// Units: rev/min, kg, N/mm, N, mm, GPa; Poisson's ratio has none; the oscillating arm's kg·m², N·m/rad, N·m.
#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "camdesign/dynamics/cam_dynamics.h"
#include "camdesign/text/notice.h"

namespace camprofile {

// The options as typed, one text each (empty: not given), in the order of RUNNING_INPUTS.
struct RunningTexts {
    std::string values[11];
};

// Adds --speed, --mass, --spring-rate, --preload, --load, --cam-width, --youngs-modulus, --poisson, --stiffness,
// --damping and --arm-inertia.
void addRunningOptions(CLI::App& command, RunningTexts& texts);

// The running inputs, or nothing when none was given. Throws Refusal naming the option for a value out of its
// range, for a dynamics option without --speed, for --mass beside the oscillating arm and --arm-inertia beside a
// translating follower, for the vibration of the arm, for --cam-width beside a knife edge, for a material without
// --cam-width, for --stiffness without --mass and for --damping without --stiffness.
std::optional<camdesign::CamRunning> runningFromOptions(const RunningTexts& texts, camdesign::FollowerKind follower);

// Throws Refusal naming the first running option given: --design holds the running inputs.
void refuseRunningOptionsBesideDesign(const RunningTexts& texts);

// The design object's "running": every input given by its key (the arm's own keys for the oscillating follower),
// null for those not given (mass_kg or arm_inertia_kg_m2, cam_width_mm, and the material without a cam width), or
// null for no running inputs.
nlohmann::ordered_json runningJson(const std::optional<camdesign::CamRunning>& running,
                                   camdesign::FollowerKind follower);

// What reading "running" gives: the running inputs (nothing for null), or the notice refusing them.
struct RunningRead {
    std::optional<camdesign::CamRunning> running;
    std::optional<camdesign::Notice> refusal;
};
// Reads "running" back by the options' rules; a refusal names its key "running.KEY".
RunningRead runningFromJson(const nlohmann::ordered_json& value, camdesign::FollowerKind follower);

// The smallest of the object's keys that known(key) refuses, nothing when it knows them all. Files are read into
// the insertion-ordered JSON type, the one the reports are written with (one type keeps the page small), and the
// smallest key is the one a sorted object would meet first.
template <typename Known>
std::optional<std::string> firstUnknownKey(const nlohmann::ordered_json& object, Known known)
{
    std::optional<std::string> first;
    for (const auto& item : object.items())
        if (!known(item.key()) && (!first || item.key() < *first))
            first = item.key();
    return first;
}

} // namespace camprofile
