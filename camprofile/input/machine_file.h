// The machine file of `camprofile machine`: its name, its speed, its cams (each inline or from a design file beside
// it) and the rules between its followers. Angles in degrees, lifts in mm, speed in rev/min.
#pragma once

#include <string>

#include "camdesign/design/picture_words.h"
#include "camdesign/machine/machine.h"

namespace camprofile {

// The command's name, and the option a refusal of the machine file names beside its key.
constexpr const char* MACHINE_COMMAND = "machine";

// {"name", "speed_rpm", "cams": [{"name", "phase_deg", "design" | "design_file"}...], "rules": [...]}: the machine
// at `path`, its cams' designs read as `cam --design` reads one (a design file's path taken from the machine file's
// folder), and every rule of the machine (camdesign's machineFault) checked. Throws Refusal (option "machine")
// naming the key ("cams[2].phase_deg"); a refused design is quoted with its cam's name, in `language`.
camdesign::Machine machineFromFile(const std::string& path, camdesign::PictureLanguage language);

} // namespace camprofile
