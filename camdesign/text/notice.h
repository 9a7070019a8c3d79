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
    // Polynomial and constant-velocity segments
    POLY_VIA_OUTSIDE,          // {F}: a via point's fraction not strictly between 0 and 1
    POLY_VIA_REPEATED,         // {F}: two via points at the same fraction
    POLY_TOO_MANY_CONDITIONS,  // {conditions, most allowed}
    POLY_SINGULAR,             // {}: the conditions fix no single polynomial
    POLY_ILL_CONDITIONED,      // {condition number, largest share of a demanded value missed}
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
