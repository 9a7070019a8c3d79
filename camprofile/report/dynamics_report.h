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
// language asked.
std::string dynamicsReportText(const camdesign::CamRunning& running, const camdesign::CamDynamics& dynamics,
                               camdesign::PictureLanguage language);
// The report's object, written only with a speed (null without one); the force, jump, preload, torque, power
// and stress keys are null without a mass (arm inertia). The arm's motion keys say angular and rad, and it adds
// its torque's range.
nlohmann::ordered_json dynamicsJson(const std::optional<camdesign::CamRunning>& running,
                                    const std::optional<camdesign::CamDynamics>& dynamics);

// The table's columns at speed, after its own six, with the leading comma (the arm's motion in rad).
std::string dynamicsCsvHeader(camdesign::FollowerKind follower);
// One row's columns with the leading comma, each number reading back as the same double; the force and torque
// are empty without a mass (arm inertia), and the jerk is the owning segment's value where the acceleration
// jumps. Nothing where a number is not finite.
std::optional<std::string> dynamicsCsvColumns(const camdesign::CamRunning& running, camdesign::FollowerKind follower,
                                              const camdesign::CamPoint& point);

// The follower train's vibration: a line each for its frequency, deflection, contact force and jump, and the
// residual in every dwell, in the language asked.
std::string vibrationReportText(const camdesign::CamVibration& vibration, camdesign::PictureLanguage language);
// The object "vibration" inside "dynamics".
nlohmann::ordered_json vibrationJson(const camdesign::CamVibration& vibration);
// The table's columns with a train stiffness, after the dynamics' columns.
constexpr const char* VIBRATION_CSV_HEADER = ",follower_mm,deflection_mm,dynamic_contact_force_N";
// One row's columns with the leading comma, as dynamicsCsvColumns; nothing where a number is not finite.
std::optional<std::string> vibrationCsvColumns(const camdesign::CamVibration& vibration, double thetaDeg);

} // namespace camprofile
