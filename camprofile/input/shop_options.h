// The shop's options of `camprofile cam` and `size`: the arcs' tolerance, the cutter, the feed and the shop's files,
// read once the command line is complete so that refusals can quote them. Lengths in mm, feed in mm/min.
#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace camprofile {

// The options as typed.
struct ShopOptionTexts {
    std::string tolerance = "0.001";
    std::string cutterRadius, feed = "100";
    std::string toolpath, pitch, polar;
    std::string solid, thickness, bore;
    std::string stepDown, xStart;
};

// The same, checked.
struct ShopOptions {
    double tolerance = 0.001;            // 1e-6 ... 1: how far the arcs may stand from the exact curve
    std::optional<double> cutterRadius;  // RC, with --toolpath
    double feed = 100;
    std::string toolpath, pitch, polar;  // files to write, empty for none
    std::string solid;                   // the STL to write, empty for none
    std::optional<double> thickness;     // the solid's, mm; nothing: the cam's width when given, else 10
    double boreDiameter = 0;             // the solid's centred bore, mm; 0 for none
    std::optional<double> stepDown;      // a barrel's cutter path: its depth's steps, mm; nothing: all at once
    std::optional<double> xStart;        // a barrel's cutter path: X at zero lift, mm; nothing: 0
};

// A number option within lowest ... highest (inclusive); throws CLI::ValidationError naming the option and the
// range in `unit` otherwise.
double numberWithin(const std::string& text, const std::string& option, double lowest, double highest,
                    const std::string& unit);

// Declares --tolerance, --cutter-radius, --toolpath, --feed, --step-down, --x-start, --pitch, --polar, --solid,
// --thickness and --bore on a command.
void addShopOptions(CLI::App& command, ShopOptionTexts& texts);
// Throws CLI::ValidationError naming the option when a value breaks its rule (ranges named; RC and the toolpath
// go together; the G-code's four decimals need a tolerance of 2 x GCODE_ROUNDING_MM at least; --thickness and
// --bore need --solid, --step-down and --x-start --toolpath; no shop file goes to standard output).
ShopOptions shopOptionsFrom(const ShopOptionTexts& texts);

} // namespace camprofile
