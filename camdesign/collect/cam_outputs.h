// Everything the files of one cam need, collected once from its analysis before any is formatted: the table's
// columns, the drawings' outlines and arcs, the turn plot's series, the cutter's passes, the polar radii and the
// solid's mesh; or the coded reason the cam cannot give what was asked. Lengths in mm, angles in degrees.
#pragma once

#include <optional>
#include <vector>

#include "camdesign/collect/outline_arcs.h"
#include "camdesign/collect/solid_mesh.h"
#include "camdesign/collect/table_columns.h"
#include "camdesign/collect/turn_series.h"

namespace camdesign {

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
};

struct CamOutputs {
    std::optional<TableColumns> table;
    std::optional<ProfileOutline> profile;
    std::optional<TurnSeries> plot;
    std::optional<CutterPasses> toolpath;
    std::optional<ProfileOutline> pitch;
    std::optional<std::vector<double>> polar;  // the contour's radius at polar angles j / K from +y
    std::optional<CamSolid> solid;
    // Why the cam cannot give what was asked (the first reason met); nothing collected is then to be written.
    std::optional<Notice> refusal;
};

// Collects what `asked` names from the analysis, checking in this order: a crossing contour against a CAD drawing
// and (with a cusp) a table, the profile's arcs, every number being finite, then the shop's files one by one.
CamOutputs collectCamOutputs(const CamAnalysis& analysis, const CamOutputsAsked& asked);

} // namespace camdesign
