// Everything the files of one cam need, collected once from its analysis before any is formatted: the table's
// columns, the drawings' outlines and arcs, the turn plot's series, the cutter's passes, the polar radii and the
// solid's mesh; or the coded reason the cam cannot give what was asked. What a file holds is its cam kind's to
// collect (output_kinds.h); this stage asks the kind. Lengths in mm, angles in degrees.
#pragma once

#include <optional>
#include <vector>

#include "camdesign/collect/outline_arcs.h"
#include "camdesign/collect/solid_mesh.h"
#include "camdesign/collect/table_columns.h"
#include "camdesign/collect/turn_series.h"

namespace camdesign {

// The files of a cam, in the order they are collected; a cam kind offers some of them.
enum CamOutput { TABLE_OUTPUT, PROFILE_OUTPUT, PLOT_OUTPUT, TOOLPATH_OUTPUT, PITCH_OUTPUT, POLAR_OUTPUT, SOLID_OUTPUT,
                 CAM_OUTPUT_COUNT };
// The option that asks for each: "--table", "--profile", "--plot", "--toolpath", "--pitch", "--polar", "--solid".
extern const char* const CAM_OUTPUT_OPTIONS[CAM_OUTPUT_COUNT];

// The kind of drawing asked for the profile: its picture (SVG) also shows the pitch curve and the follower.
enum class DrawingAsked { NONE, CAD, PICTURE };

// What is asked, every option read and checked already.
struct CamOutputsAsked {
    bool table = false;
    DrawingAsked profile = DrawingAsked::NONE;
    bool plot = false;
    double tolerance = 0.001;            // how far arcs may stand from the exact curve, mm
    std::optional<double> cutterRadius;  // the cutter's path asked, with its radius
    double toolpathTolerance = 0;        // the tolerance less what the written path's rounding adds
    bool pitch = false;                  // the pitch curve's own drawing
    bool polar = false;
    std::optional<SolidAsked> solid;
    // A barrel's cutter path: the depth of each step (nothing: the groove's depth at once), where X starts.
    std::optional<double> stepDown;
    std::optional<double> xStart;

    // Whether the output is asked for.
    bool names(CamOutput output) const;
};

struct CamOutputs {
    std::optional<TableColumns> table;
    std::optional<ProfileOutline> profile;
    std::optional<TurnSeries> plot;
    std::optional<CutterPasses> toolpath;
    std::optional<ProfileOutline> pitch;
    std::optional<std::vector<double>> polar;  // the contour's radius at polar angles j / K from +y
    std::optional<CamSolid> solid;
    std::optional<BarrelDevelopment> development;  // a barrel's --profile
    std::optional<BarrelCutterPath> fourAxis;      // a barrel's --toolpath
    // Why the cam cannot give what was asked (the first reason met); nothing collected is then to be written.
    std::optional<Notice> refusal;
};

// Whether the design's cam kind gives the output.
bool offersOutput(const CamDesign& cam, CamOutput output);
// The first output asked that the design's kind does not give, refused (OUTPUT_NOT_OF_CAM_KIND, naming the output's
// option and the kind's word); checked before the cam is analysed.
std::optional<Notice> unofferedOutput(const CamDesign& cam, const CamOutputsAsked& asked);

// Collects what `asked` names from the analysis, as its cam kind collects each, in CamOutput's order: first what
// the kind's shape refuses of the drawings, the table and the plot (a disk's crossing contour: a CAD drawing, with
// a cusp a table), those three, every number being finite, then what it refuses of the shop's files and those one
// by one. An output the kind does not give is refused first.
CamOutputs collectCamOutputs(const CamAnalysis& analysis, const CamOutputsAsked& asked);

} // namespace camdesign
