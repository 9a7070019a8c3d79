// The cutter's path as G-code for a mill or a grinder: arcs G2/G3 with incremental centres, lines G1.
// Millimetres, absolute coordinates, the XY plane; the cam centre is the origin, y upwards, the cam at rest.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "camdesign/collect/outline_arcs.h"

namespace camprofile {

// How far the written path may stand from the arcs it is written from: coordinates and centres rounded to four
// decimals (up to 0.00022 mm between them), and arcs whose bow is below 0.00001 mm written as lines. A path fitted
// within T less this lies within T of the curve once written.
constexpr double GCODE_ROUNDING_MM = 0.00025;
// The approach starts this far outside the path, along its normal at the start.
constexpr double GCODE_APPROACH_MM = 5;

struct ToolpathJob {
    std::vector<std::string> comments;  // the header's lines: the cam, the cutter, the tolerance
    double feed;                        // mm/min
    double approach = GCODE_APPROACH_MM;  // from outside along the normal; 0: straight onto the path (a track)
};

// passes: the cutter centre's closed paths as cut, clockwise round the cam from each one's start; the first reached
// by one straight move in along the outward normal (normalX, normalY) there, each next one by a straight cut from
// where the last ended, and the last left the way the first was reached.
// Spindle on (M3) before the approach, off (M5) at the end; no Z moves: the depth is the machinist's.
void writeToolpathGcode(std::ostream& out, const std::vector<camdesign::CutPass>& passes, double normalX,
                        double normalY, const ToolpathJob& job);

// A barrel's four-axis path: X along the cam's axis, A the rotary axis about it (degrees, the cam's turning sense
// positive), Z the cutter's tip's distance from the axis. Clear of the barrel (Z = R + the approach) it goes to
// A = 0 and the path's X there, starts the spindle, then at each depth feeds straight down to it (G94 at the feed)
// and cuts the turn with G1 moves in inverse time (G93: F the moves per minute, so that the feed is the speed along
// the groove on the development at that depth); A runs on over each turn, 360° further each pass.
void writeFourAxisGcode(std::ostream& out, const camdesign::BarrelCutterPath& path, const ToolpathJob& job);

} // namespace camprofile
