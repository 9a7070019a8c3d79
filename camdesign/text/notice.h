// Refusals and warnings as values: a stable code, where they apply (command-line option, design key, segment) and
// the numbers they quote. Sentences are made from them in one place per language (english.cpp; the page's tables).
#pragma once

#include <string>
#include <vector>

// Every refusal and warning the library and the command can give. Append new codes at the end of their group;
// each has one entry in NOTICE_TABLE (english.cpp), which gives its stable name and its English sentence.
enum class NoticeCode : int {
    // Warnings of the analysis: values as listed beside each.
    PRESSURE_ANGLE_RISE,    // {largest pressure angle deg, at deg, limit deg}
    PRESSURE_ANGLE_RETURN,  // {largest pressure angle deg, at deg, limit deg}
    FLAT_FACE_CUSP,         // {from deg, to deg, smallest rho mm, at deg}
    ROLLER_UNDERCUT,        // {roller radius mm, smallest convex pitch radius mm, at deg}
    INFINITE_JERK,          // {angle deg, ...}
    CONTACT_STRESS_NOT_GIVEN,  // {}: the contour crosses itself somewhere
    FOLLOWER_JUMPS,         // {speed rpm, lowest force N, at deg, then from deg, to deg of each stretch}
    PRELOAD_NEEDED,         // {required preload N, spring rate N/mm, highest speed holding it rpm (0: none)}
    // Refusals of the cam's outputs (camprofile cam and size): words and values as listed beside each.
    OUTPUT_NOT_DRAWING,     // words {path}: --profile or --pitch not .dxf or .svg
    OUTPUT_NOT_SVG,         // words {path}: --plot not .svg
    CONTOUR_CROSSES_NO_DXF, // values {1 for a cusp, 0 for an undercut}
    CONTOUR_CROSSES_NO_TABLE,  // values {1 for a cusp, 0 for an undercut}
    CONTOUR_CROSSES_NO_CUT, // {}: --toolpath or --polar of a contour that crosses itself
    CAM_NOT_FINITE,         // {}: the cam's numbers overflow
    CUTTER_TOO_LARGE,       // {cutter radius mm, smallest concave radius mm, at deg}
    NO_ARCS_FIT,            // words {why}
    FLAT_HAS_NO_PITCH,      // {}
    POLAR_NOT_ONE_RADIUS,   // {}
    COUNT
};

struct Notice {
    NoticeCode code;
    std::string option;               // the command-line option it concerns ("--base-radius"); empty for none
    std::string key;                  // the design key ("segments[2].lift", "running.mass_kg"); empty for none
    int segment = -1;                 // the program's segment, 0-based; -1 for none
    std::vector<double> values;       // the numbers its sentence quotes, in the order its code lists
    std::vector<std::string> words;   // the texts it quotes (an argument as typed, a file's path), in that order
};

// The code's stable name in reports and JSON errors: "pressure_angle_rise".
const char* noticeCodeName(NoticeCode code);
