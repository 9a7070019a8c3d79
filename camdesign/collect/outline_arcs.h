// The disk cam's outlines for the drawings and the cutter as the writers receive them: the contour's points at the
// table's angles, the arcs fitted to it, a grooved cam's walls and rim, the pitch curve, the follower where it
// stands at theta = 0, and the cutter's passes (collected by output_kinds.h's disk pieces). Millimetres, cam centre
// at the origin, y upwards, the cam at rest.
#pragma once

#include <optional>
#include <vector>

#include "camdesign/analysis/cam_analysis.h"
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

// A barrel's development at one distance t from its axis: the walls' sections by the cylinder of radius t and the
// pitch curve there, unrolled (u = t psi from about 0 to 2 pi t, z along the axis), each an open chain of arcs from
// p = 0 to p = 360 (the last arc ends 2 pi t along u from where the first begins).
struct DevelopmentSection {
    double distance;
    std::vector<DrawnArc> lowerWall, upperWall, pitch;  // towards -z, towards +z, the pitch curve
};

// The barrel's development as its drawings take it: the walls at the top (t = R) and the bottom (t = R - D), and the
// barrel's extent along the axis (its ends at zFrom and zTo).
struct BarrelDevelopment {
    DevelopmentSection top, bottom;
    double zFrom, zTo;
};

// A barrel's four-axis cutter path: an end mill of radius h, its axis radial, follows the pitch curve at each
// depth: at every point the cam angle (the rotary axis A, degrees, growing over the turn) and the lift (along the
// axis, X less its start), the depth the cutter's tip's distance from the cam's axis (Z).
struct FourAxisPass {
    double depth;
    std::vector<double> angleDeg, lift;  // from theta = 0 to theta = 360, chords within the tolerance there
};
struct BarrelCutterPath {
    std::vector<FourAxisPass> passes;  // from the top down to R - D
    double cutterRadius, top;          // RC = h; R, above which the cutter stands clear
    double xStart;                     // X at zero lift
};

} // namespace camdesign
