// A machine's report: each cam's own report as `cam --design` gives it, the rules between its followers and the
// shaft, as text or as one JSON object. Lifts in mm (degrees of swing), angles in degrees, N·m, J, kg·m².
#pragma once

#include <optional>
#include <string>

#include "camdesign/design/picture_words.h"
#include "camdesign/machine/ecam_table.h"
#include "camdesign/machine/machine_analysis.h"

namespace camprofile {

// Every cam's table for a servo drive (--ecam-folder), in the cams' order, and the file each went to.
struct MachineCamTables {
    std::vector<camdesign::EcamTable> tables;
    std::vector<std::string> files;
    camdesign::EcamInterpolation interpolation;
};

// The machine's heading, every cam's report under its name, phase and speed (and its table's line), the rules and
// the shaft.
std::string machineReportText(const camdesign::MachineAnalysis& machine, camdesign::PictureLanguage language,
                              std::optional<double> speedFluctuation, const MachineCamTables* camTables = nullptr);
// {"machine", "speed_rpm", "per_degree", "cams": [{"name", "phase_deg", "design_file", "design_speed_rpm",
// "report", with --ecam-folder "ecam"}...], "rules": [{"kind", "a", "b", "smallest_margin", "at_deg", "holds", "violations"}...], "shaft",
// "warnings", "warning_codes"}; the README lists them.
std::string machineReportJson(const camdesign::MachineAnalysis& machine, camdesign::PictureLanguage language,
                              std::optional<double> speedFluctuation, const MachineCamTables* camTables = nullptr);

} // namespace camprofile
