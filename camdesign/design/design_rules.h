// What a cam design must satisfy before anything is computed from it: every length, angle and lift within its
// range, a motion program that stays at or above zero lift and returns to it, a follower that can stand on the
// cam. Lengths in mm, angles in degrees.
#pragma once

#include <optional>

#include "camdesign/text/notice.h"

#include "camdesign/design/cam_design.h"

constexpr double MIN_LENGTH_MM = 0.001;
constexpr double MAX_LENGTH_MM = 100000;
constexpr double MIN_SEGMENT_DEG = 0.01;
constexpr double MIN_SWING_DEG = 0.01;
constexpr double MAX_SWING_DEG = 90;
constexpr double MIN_PRESSURE_LIMIT_DEG = 1;
constexpr double MAX_PRESSURE_LIMIT_DEG = 89;
// The segments' angles may add up to this much over 360 degrees: a sum of decimals is rarely exact.
constexpr double TURN_TOLERANCE_DEG = 1e-9;

// The first rule a design breaks, as a notice naming its design key ("base_radius", "roller_radius", "offset",
// "pivot_distance", "arm_length", "max_pressure_angle_limit_deg", a segment's "segments[K].angle_deg", ".lift",
// ".law", ".points", or "segments" for the program as a whole), the segment K (-1 for none) and the numbers.
// With baseRadiusSought the base radius is left to a search (camprofile size): neither its own range nor the
// offset's bound by it is checked.
std::optional<Notice> designFault(const CamDesign& cam, bool baseRadiusSought = false);

// The design key of a segment's field: "segments[2].lift".
std::string segmentKey(int segment, const std::string& field);
