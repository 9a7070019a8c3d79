// What a machine shop and an inspector get from `camprofile cam`, formatted from the collected outputs: the
// cutter's path as G-code, the pitch curve as a drawing, the contour's polar table, the plate as STL. Lengths in
// mm, angles in degrees, feed in mm/min; the cam at rest, centre at the origin, y upwards.
#pragma once

#include <string>
#include <vector>

#include "camdesign/collect/cam_outputs.h"

namespace camprofile {

// The cutter's passes as G-code, with a header naming the cam, the cutter and `tolerance`, at `feed` mm/min.
// A barrel's four-axis cutter path as G-code, its header naming the cam, the cutter, the depths and the axes.
std::string fourAxisText(const camdesign::BarrelCutterPath& path, const camdesign::CamDesign& cam, double tolerance,
                         double feed);
std::string toolpathText(const camdesign::CutterPasses& cut, const camdesign::CamDesign& cam, double tolerance,
                         double feed);
// polar_angle_deg,radius: one row a polar angle j / K, every number reading back as the same double.
std::string polarText(const std::vector<double>& radii, int perDegree);
// The plate as binary STL, its header naming the cam.
std::string solidText(const camdesign::CamSolid& solid, const camdesign::CamDesign& cam);

// One line naming the cam by its kind's dimensions (a disk: its follower and the follower's dimensions, base
// radius, program and turning sense) for a file's header.
std::string camSummary(const camdesign::CamDesign& cam);

} // namespace camprofile
