// What a machine shop and an inspector get from `camprofile cam`: the profile's contour as fitted arcs, the
// cutter's path as G-code, the pitch curve as a drawing, the contour's polar table. Lengths in mm, angles in
// degrees, feed in mm/min; the cam at rest, centre at the origin, y upwards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "camdesign/analysis/cam_analysis.h"
#include "camprofile/input/shop_options.h"
#include "camprofile/writers/output.h"
#include "camprofile/writers/profile_drawing.h"

// The contour's arcs for the profile drawing, within the tolerance.
void addFittedContour(ProfileDrawing& drawing, const CamDesign& cam, double tolerance);
// A grooved cam's walls as arcs within the tolerance and its rim, for the profile drawing; refused when a wall folds.
void addGrooveWalls(ProfileDrawing& drawing, const CamAnalysis& analysis, double tolerance);
// A roller's pitch curve in the SVG picture as arcs within `tolerance` too; left as points where none fit.
void addFittedPitchCurve(ProfileDrawing& drawing, const CamDesign& cam, double tolerance);

// Every shop file asked for, as (path, text, option), computed in full before any is written. Throws
// Refusal (status 2) when the cam cannot give one: a contour that crosses itself, a cutter larger
// than the smallest concave radius, a pitch curve of a flat face, a ray from the centre meeting the contour twice.
using ShopFile = OutputFile;
std::vector<ShopFile> shopFiles(const CamAnalysis& analysis, const ShopOptions& options);

// Every file `camprofile cam` writes for a request (table, profile, turn plot, the shop's files), computed and
// checked in full before any is written; throws CLI::ValidationError (status 2) for what cannot be written.
// Defined with the command. With `profile`, the profile's drawing is kept there when one is made.
struct CamRequest;
std::vector<ShopFile> camOutputFiles(const CamRequest& request, const CamAnalysis& analysis, const ShopOptions& shop,
                                     std::optional<ProfileDrawing>* profile = nullptr);

// One line naming the cam (follower, its dimensions, base radius, turning sense) for a file's header.
std::string camSummary(const CamDesign& cam);
