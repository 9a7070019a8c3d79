// The options of `camprofile cam`, in one place: each option with its own rule where it is declared, the rules
// across options in one function, and the design and outputs they ask for. Lengths in mm, angles in degrees.
#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "camdesign/design/picture_words.h"
#include "camdesign/design/cam_design.h"

namespace camprofile {

// What one run of `camprofile cam` is asked for.
struct CamRequest {
    camdesign::CamDesign design;
    // the one-law form LAW --lift --rise --dwell --return, when used
    std::optional<camdesign::CamDimensions> shorthand;
    int perDegree;
    bool json;
    std::string table, profile, plot;        // files to write, empty for none
    camdesign::PictureLanguage language = camdesign::ENGLISH_PICTURE;  // of the SVG pictures' words
};

// The command that finds the base radius: its options are the cam's, less --base-radius, which it never checks.
constexpr const char* SIZE_COMMAND = "size";

// Declares the options on `command` (cam, or size by its name); `run` receives the request once the command line has passed every rule.
void addCamOptions(CLI::App& command, const std::function<void(const CamRequest&)>& run);

// The roller's radius when a roller follower comes without --roller-radius.
constexpr double DEFAULT_ROLLER_RADIUS = 10;
// The densest table: 36,000 rows a turn, a few megabytes.
constexpr int MAX_PER_DEGREE = 100;

// One --segment option's KIND,ANGLE[,LIFT,LAW[,TA,SA,TB,SB]], the number-th (from 1) on the command line; throws
// Refusal naming "--segment NUMBER" and the segment. The design's rules are not checked here.
camdesign::MotionSegment segmentFromText(const std::string& text, int number);

} // namespace camprofile
