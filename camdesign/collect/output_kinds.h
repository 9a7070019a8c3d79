// Private to the collecting stage: what each cam kind collects for the files it gives, one row a kind in a table
// indexed by CamKindId, and the disk's pieces that its row shares with the outlines and the solid. Lengths in mm,
// angles in degrees; the disk at rest, centre at the origin, y upwards.
//
// A kind's point and rules are its CamKind row (cams/cam_kind.h); the row of its files is here, in collect/,
// because collecting them needs the geometry and the analysis, which come after cams/ in the folders' order: a
// CamKind pointing at them would close a circle. Both rows are found by the design's CamKindId.
#pragma once

#include <optional>

#include "camdesign/collect/cam_outputs.h"
#include "camdesign/geometry/cam_outline.h"

namespace camdesign {

// One step of the collecting: fills its part of `outputs`, or returns why the cam cannot give it.
using OutputStep = std::optional<Notice> (*)(CamOutputs& outputs, const CamAnalysis& analysis,
                                             const CamOutputsAsked& asked);

struct CamKindFiles {
    // What the cam's shape refuses of the outputs asked, before the drawings, the table and the plot are collected
    // and before the shop's files are; nullptr: nothing.
    OutputStep drawingsFault, shopFault;
    // Each output's collector, in CamOutput's order; nullptr where the kind does not give that output.
    OutputStep collect[CAM_OUTPUT_COUNT];
};

// The row of the design's kind; each kind's row is defined in its own file (disk_outputs.cpp) and entered in this
// table (cam_outputs.cpp).
const CamKindFiles& camKindFiles(const CamDesign& cam);

// The fitted arcs as the files write them, each with its radius and centre (outline_arcs.cpp).
DrawnArc drawn(const ArcPiece& arc);
std::vector<DrawnArc> drawnArcs(const std::vector<ArcPiece>& arcs);

// The disk's pieces, from outline_arcs.cpp:
// The contour through the table's points, the check's crossing stretches marked; with `picture`, the pitch curve's
// points and the follower too. Nothing when a point of the contour is not finite.
std::optional<ProfileOutline> contourOutline(const CamAnalysis& analysis, bool picture);
// The contour's arcs within `tolerance`; the refusal (NO_ARCS_FIT) where none fit.
std::optional<Notice> fitContour(ProfileOutline& outline, const CamDesign& cam, double tolerance);
// A grooved cam's walls as arcs within `tolerance` and the rim beyond the outer wall's farthest point; refused
// (GROOVE_WALL_CROSSES, NO_ARCS_FIT) for `option` when a wall folds or no arcs fit.
std::optional<Notice> fitGrooveWalls(ProfileOutline& outline, const CamAnalysis& analysis, double tolerance,
                                     const char* option);
// A roller's pitch curve in the picture as arcs within `tolerance` too; left as points where none fit.
void fitPitchOverlay(ProfileOutline& outline, const CamDesign& cam, double tolerance);
// The pitch curve's own drawing: its arcs within `tolerance`, its point at theta = 0; refused for a flat face.
std::optional<Notice> pitchOutline(std::optional<ProfileOutline>& outline, const CamDesign& cam, double tolerance);
// The cutter's passes fitted within `tolerance` (what the G-code's rounding leaves of the asked one); refused when
// the cutter is larger than the smallest concave radius or wider than a track, or no arcs fit.
std::optional<Notice> cutterPasses(std::optional<CutterPasses>& passes, const CamAnalysis& analysis,
                                   double cutterRadius, double tolerance);
// A grooved cam's track wall: the pitch curve moved in (side -1) or out (side 1) by RF + c / 2.
ClosedCurve grooveWall(const CamDesign& cam, double side);
// Refused (GROOVE_WALL_CROSSES, for `option`) when either wall of a grooved cam's track folds over itself.
std::optional<Notice> foldedWallRefusal(const CamAnalysis& analysis, const char* option);

// ... and from solid_mesh.cpp:
// The plate's mesh, its facets within the tolerance less the float32 rounding; refused when the contour crosses
// itself or a wall folds, the tolerance is below twice the rounding, the bore leaves less than 1 mm to the
// contour, or the track is deeper than the plate.
std::optional<Notice> camSolid(std::optional<CamSolid>& solid, const CamAnalysis& analysis, const SolidAsked& asked);

} // namespace camdesign
