// The cam table's part of a report: its points and how far each interpolation strays from the cam, and where.
// Deviations in mm (degrees of swing), angles in master degrees.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "camdesign/design/picture_words.h"
#include "camdesign/machine/ecam_table.h"

namespace camprofile {

// One line: the points, the file, each interpolation's largest deviation and where.
std::string ecamReportLine(const camdesign::EcamTable& table, bool swings, const std::string& file,
                           camdesign::PictureLanguage language);
// {"points", "interpolation", "linear_deviation_mm", "linear_at_deg", "hermite_deviation_mm", "hermite_at_deg"}.
nlohmann::ordered_json ecamJson(const camdesign::EcamTable& table, camdesign::EcamInterpolation interpolation);

} // namespace camprofile
