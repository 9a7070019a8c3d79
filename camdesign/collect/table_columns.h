// The cam's table over the turn, collected once: at each of the table's angles the lift, pressure angle, pitch
// curvature and contour point, and with running inputs the follower at speed and the train's vibration. Lift in mm
// (arm swing in degrees), angles in degrees, curvature in 1/mm; at speed SI units (m/s, N, N·m; the arm's rad).
#pragma once

#include <vector>

#include "camdesign/analysis/cam_analysis.h"

namespace camdesign {

// The cam angle of row j of a table with K rows a degree: j / K, as a double division.
inline double tableAngle(int j, int perDegree) { return static_cast<double>(j) / perDegree; }

// The columns a row holds, in its order: the cam's (a disk's theta, s, pressure angle, pitch curvature, x, y; a
// barrel's theta, s and its three derivatives per radian, the pressure angle at its top, pitch and bottom), then
// the speed's, then the vibration's.
constexpr int TABLE_CAM_COLUMNS = 6;
constexpr int TABLE_BARREL_COLUMNS = 8;
constexpr int TABLE_SPEED_COLUMNS = 5;      // velocity, acceleration, jerk, contact force, torque
constexpr int TABLE_VIBRATION_COLUMNS = 3;  // the mass's position, the deflection, the dynamic contact force

struct TableColumns {
    CamKindId kind = DISK_CAM;           // whose cam columns the rows begin with
    int camColumns = TABLE_CAM_COLUMNS;  // how many
    bool atSpeed = false;    // running inputs: the speed columns follow the cam's
    bool forces = false;     // with a mass (arm inertia): the force and torque are given, else left empty
    bool vibration = false;  // with a train stiffness: the vibration columns follow
    // 360 K rows, j = 0 ... 360 K - 1; the cam's columns, then the speed's, then the vibration's.
    std::vector<std::vector<double>> rows;
    bool finite = true;      // every number the table gives is finite
};

// The cam's own columns of a row at theta, as its kind gives them.
using CamColumns = std::vector<double> (*)(const CamDesign& cam, const CamPoint& point, double theta);
// The disk's and the barrel's.
std::vector<double> diskColumns(const CamDesign& cam, const CamPoint& point, double theta);
std::vector<double> barrelColumns(const CamDesign& cam, const CamPoint& point, double theta);

// The table's rows from the analysis' points at its angles j / K, beginning with the kind's own columns; the jerk
// at speed is the owning segment's value where the acceleration jumps.
TableColumns tableColumns(const CamAnalysis& analysis, CamColumns camColumns = diskColumns);

} // namespace camdesign
