// The words of a machine's report and timing diagram, one row an id with its English and its Japanese, as the
// cam report's are kept (text/report_words.cpp). A piece holds {0}, {1}, ... where its numbers and names go, so
// that each language puts them in its own order.
#pragma once

#include <string>
#include <vector>

#include "camdesign/text/language.h"

namespace camdesign {

enum class MachineWord : int {
    HEADING,          // {0} name, {1} count of cams
    AT_SPEED,         // {0} rpm
    CAM_HEADING,      // {0} number, {1} name, {2} phase
    FROM_FILE,        // {0} path
    SPEED_REPLACED,   // {0} the design's own rpm
    SPEED_GIVEN,      // the design had none
    RULES,
    RULES_NONE,
    RULE_CLEARANCE,   // {0} a, {1} b, {2} max sum
    RULE_KEEP_OUT,    // {0} a, {1} above a, {2} b, {3} above b
    RULE_BEFORE,      // {0} a, {1} b
    MARGIN,           // {0} margin, {1} at deg
    HOLDS,
    BROKEN,           // {0} the stretches
    STRETCH,          // {0} from, {1} to
    SHAFT,            // {0} count of cams, {1} rpm, {2} peak, {3} at, {4} mean, {5} rms
    ENERGY,           // {0} ΔE
    FLYWHEEL,         // {0} I, {1} Cs
    TIMING_TITLE,     // {0} name
    MACHINE_ANGLE,
    LIFT_AXIS,
    SWING_AXIS,
    TORQUE_AXIS,
    PHASE_MARK,       // {0} phase
    RULE_BROKEN_KEY,
    ECAM_LINE,        // {0} points, {1} linear deviation, {2} at, {3} Hermite deviation, {4} at, {5} the file
    COUNT
};

// The piece in `language`, its {k} filled with values[k].
std::string machineWord(MachineWord word, PictureLanguage language, const std::vector<std::string>& values = {});

} // namespace camdesign
