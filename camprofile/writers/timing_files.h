// What `camprofile machine` writes from the collected timing values: the timing diagram (SVG) and the timing
// table (CSV), each only formatted here. Machine angles in degrees, lifts in mm (degrees of swing), torque in N·m.
#pragma once

#include <string>

#include "camdesign/design/picture_words.h"
#include "camdesign/machine/machine_timing.h"

namespace camprofile {

// One band a follower, top to bottom in the file's order, its lift against the machine angle on one shared axis,
// each segment's kind over it, dwells shaded, its phase's zero marked; the rules' violations shaded red across
// both bands; at speed the shaft's torque in a last band. Words in `language`.
std::string timingSvg(const camdesign::TimingDiagram& diagram, camdesign::PictureLanguage language);

// theta_deg, every follower's name (quoted where it holds a comma, a quote or a line break), and at speed
// torque_Nm; every number reads back as the same double.
std::string timingCsv(const camdesign::TimingTable& table);

} // namespace camprofile
