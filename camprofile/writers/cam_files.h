// What `camprofile cam` writes: the table over the turn and the profile drawing, all computed before any file is
// opened. Lift in mm (arm swing in degrees), angles in degrees, curvature in 1/mm, the cam at rest in mm.
#pragma once

#include <optional>
#include <string>

#include "camdesign/analysis/cam_analysis.h"
#include "camprofile/input/drawing_format.h"
#include "camprofile/writers/profile_drawing.h"

// The cam angle of row j of a table with K rows a degree: j / K, as a double division.
inline double tableAngle(int j, int perDegree) { return static_cast<double>(j) / perDegree; }

// theta_deg,s,pressure_angle_deg,pitch_curvature,x,y: 360 K rows, j = 0 ... 360 K - 1; every number reads back as
// the same double; with running inputs the dynamics columns follow (dynamicsCsvHeader). Nothing when a number
// of the cam is not finite there.
std::optional<std::string> camTableCsv(const CamAnalysis& analysis);

// The contour through the table's K-a-degree points, the crossing stretches of the check marked. Nothing when a
// point of the contour is not finite.
std::optional<ProfileDrawing> camProfileDrawing(const CamAnalysis& analysis);

std::string profileFileText(ProfileFormat format, const ProfileDrawing& drawing);
