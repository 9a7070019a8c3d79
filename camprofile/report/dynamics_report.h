// The cam at speed in the report: a few readable lines, and the JSON object "dynamics" (keys in a fixed order).
// Units in every key's name: rpm, m/s, m/s², m/s³ (the oscillating arm's rad/s, rad/s², rad/s³), N, N·m, W, MPa;
// angles in degrees.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "camdesign/dynamics/cam_dynamics.h"
#include "camdesign/dynamics/cam_vibration.h"
#include "camdesign/design/picture_words.h"

namespace camprofile {

// "At N rpm (ω rad/s):" and a line each for the kinematics, contact force, jump, torque and stress, in the
// language asked; a track's walls named as the cam kind's (a disk's inner and outer, a barrel's towards -z and +z).
std::string dynamicsReportText(const camdesign::CamRunning& running, const camdesign::CamDynamics& dynamics,
                               camdesign::PictureLanguage language, camdesign::CamKindId kind);
// The report's object, written only with a speed (null without one); the force, jump, preload, torque, power
// and stress keys are null without a mass (arm inertia). The arm's motion keys say angular and rad, and it adds
// its torque's range.
nlohmann::ordered_json dynamicsJson(const std::optional<camdesign::CamRunning>& running,
                                    const std::optional<camdesign::CamDynamics>& dynamics, camdesign::CamKindId kind);

// The follower train's vibration: a line each for its frequency, deflection, contact force and jump, and the
// residual in every dwell, in the language asked.
std::string vibrationReportText(const camdesign::CamVibration& vibration, camdesign::PictureLanguage language);
// The object "vibration" inside "dynamics".
nlohmann::ordered_json vibrationJson(const camdesign::CamVibration& vibration);

} // namespace camprofile
