// What `camprofile cam` writes from the collected outputs: the table over the turn and the profile drawing, each
// only formatted here. Lift in mm (arm swing in degrees), angles in degrees, curvature in 1/mm, the cam at rest in mm.
#pragma once

#include <string>

#include "camdesign/collect/table_columns.h"
#include "camprofile/input/drawing_format.h"
#include "camprofile/writers/profile_drawing.h"

namespace camprofile {

// theta_deg,s,pressure_angle_deg,pitch_curvature,x,y, then with running inputs the follower at speed (the arm's
// motion in rad; force and torque empty without a mass or arm inertia) and with a train stiffness its vibration;
// every number reads back as the same double. The columns must be finite.
std::string camTableCsv(const camdesign::TableColumns& table, camdesign::FollowerKind follower);

std::string profileFileText(ProfileFormat format, const ProfileDrawing& drawing);
// A barrel's development as the profile drawing; the SVG's curves to `decimals` places.
std::string developmentFileText(ProfileFormat format, const camdesign::BarrelDevelopment& development, int decimals);

} // namespace camprofile
