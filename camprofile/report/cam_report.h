// The cam check as a short readable report or as one JSON object, built as text before anything is written.
// Lengths in mm (an oscillating follower's lift in degrees of arm swing), angles in degrees, curvature in 1/mm.
#pragma once

#include <string>

#include "camdesign/analysis/cam_analysis.h"
#include "camprofile/input/cam_options.h"

namespace camprofile {

// The analysis for a reader: the design, the check, the dynamics where it runs, the warnings' sentences.
std::string camReportText(const CamRequest& request, const camdesign::CamAnalysis& analysis);
// Keys in a fixed order; those that do not apply to the cam are null; the warnings' sentences and, beside them,
// their codes' stable names (warning_codes). The README lists them.
std::string camReportJson(const CamRequest& request, const camdesign::CamAnalysis& analysis);

} // namespace camprofile
