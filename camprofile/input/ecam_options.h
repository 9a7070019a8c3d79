// The options of a cam table for servo drives: its file (cam) or folder (machine), its points or the tolerance
// that chooses them, the interpolation the tolerance is for, and the counts its columns are given in.
#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "camdesign/machine/ecam_table.h"

namespace camprofile {

// The options as typed (empty: not given).
struct EcamOptionTexts {
    std::string target;  // --ecam FILE.csv, or --ecam-folder DIR
    std::string points, tolerance, interpolation = "linear", masterCounts, slaveCounts;
};

// The same, checked.
struct EcamRequest {
    std::string target;
    std::optional<int> points;        // nothing: chosen by the tolerance, or DEFAULT_ECAM_POINTS
    std::optional<double> tolerance;  // mm (degrees of swing)
    camdesign::EcamInterpolation interpolation = camdesign::LINEAR_ECAM;
    std::optional<double> masterCounts;  // counts a master turn: the master column and the derivatives per count
    std::optional<double> slaveCounts;   // counts a mm (a degree of swing): position and derivatives in counts
};

// One table row a degree when neither points nor a tolerance is given.
constexpr int DEFAULT_ECAM_POINTS = 360;

// Adds --ecam FILE.csv (folder: --ecam-folder DIR) and --ecam-points, --ecam-tolerance, --ecam-interpolation,
// --master-counts-per-turn, --slave-counts-per-unit.
void addEcamOptions(CLI::App& command, EcamOptionTexts& texts, bool folder);

// The request, or nothing without --ecam (--ecam-folder). Throws Refusal naming the option for a count outside
// MIN_ECAM_POINTS ... MAX_ECAM_POINTS, a tolerance or count that is not above 0, points beside a tolerance, and an
// option given without the table.
std::optional<EcamRequest> ecamRequestFrom(const EcamOptionTexts& texts, bool folder);

// The table the request asks of the program: of its points, or the smallest power of two within its tolerance;
// when none is, or the tolerance is below the lift's own rounding (programLiftTolerance: no table is tried), prints
// the coded notice (as a refusal is printed, JSON with `json`) and ends with status 3.
// A machine's cam is tabled against the machine angle: turned by its phase.
camdesign::EcamTable ecamTableFor(const EcamRequest& request, const camdesign::MotionProgram& program, bool json,
                                  camdesign::PictureLanguage language, double phaseDeg = 0);

} // namespace camprofile
