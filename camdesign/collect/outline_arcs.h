// The cam's outlines for the drawings and the cutter, collected once: the contour's points at the table's angles,
// the arcs fitted to it, a grooved cam's walls and rim, the pitch curve, the follower where it stands at theta = 0,
// and the cutter's passes. Millimetres, cam centre at the origin, y upwards, the cam at rest.
#pragma once

#include <optional>
#include <vector>

#include "camdesign/analysis/cam_analysis.h"
#include "camdesign/geometry/cam_outline.h"
#include "camdesign/geometry/follower_outline.h"
#include "camdesign/text/notice.h"

namespace camdesign {

// An arc as the files write it: its ends, its sweep (radians, positive counter-clockwise; DXF's bulge is
// tan(sweep / 4)), its radius (infinite for a line) and its centre.
struct DrawnArc {
    double x0, y0, x1, y1;
    double sweep;
    double radius;
    double cx, cy;
};

// One drawing's curves: the contour's (or pitch curve's) points and arcs, a grooved cam's walls, and for the
// picture the pitch curve beside it and the follower.
struct ProfileOutline {
    std::vector<double> x, y;    // one point a table row; the last joins back to the first; empty for the pitch curve
    std::vector<bool> crossing;  // per point: inside a stretch where the contour crosses itself
    std::vector<DrawnArc> arcs;  // the same curve as fitted arcs, counter-clockwise, closed; empty where none fit
    double baseRadius = 0;
    double zeroX = 0, zeroY = 0;  // the curve's point at theta = 0, where the follower stands
    bool clockwise = true;        // the cam's turning sense
    // A grooved cam: its track's walls as arcs (counter-clockwise, closed) and the plate's rim radius; 0: no groove.
    std::vector<DrawnArc> innerWall, outerWall;
    double rimRadius = 0;
    // The picture's: a roller's pitch curve through the table's points (empty for knife and flat), as arcs where
    // they fit, and the follower at theta = 0.
    std::vector<double> pitchX, pitchY;
    std::vector<DrawnArc> pitchArcs;
    std::optional<FollowerOutline> follower;
};

// One closed pass of the cutter's centre: where it starts (the fitted path's first point) and its arcs in the
// order they are cut, clockwise round the cam (the fitted counter-clockwise path backwards, each arc turned round).
struct CutPass {
    double startX, startY;
    std::vector<DrawnArc> arcs;
};

// The cutter's passes round the cam and the outward normal where the first starts.
struct CutterPasses {
    std::vector<CutPass> passes;
    double normalX, normalY;
    bool track;           // a grooved cam's track: a pass on the pitch curve, or one along each wall
    double cutterRadius;  // RC
    double halfWidth;     // a track's half width, RF + clearance / 2; 0 round the outside
};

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

} // namespace camdesign
