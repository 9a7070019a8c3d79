// What the profile picture shows beside the contour: the pitch curve (dashed) and the follower drawn at theta = 0.
// Millimetres, cam centre at the origin, y upwards, the cam at rest.
#pragma once

#include <string>
#include <vector>

#include "camdesign/geometry/arc_fit.h"
#include "camdesign/design/cam_design.h"
#include "camdesign/geometry/cam_geometry.h"

struct ProfileOverlay {
    std::vector<double> pitchX, pitchY;  // a roller's pitch curve, one point per sample; empty for knife and flat
    std::vector<ArcPiece> pitchArcs;     // the same curve as fitted arcs, drawn instead when given
    std::string follower;                // SVG elements of the follower at theta = 0, in model millimetres
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;  // what the follower covers
};

// The follower of `cam` at theta = 0 (a flat face spanning contactReach, the contact's largest distance from its
// stem) and its pitch curve through `turn`, the cam's points at the table's angles.
ProfileOverlay profileOverlay(const CamDesign& cam, const std::vector<CamPoint>& turn, double contactReach);
// A closed curve of arcs (counter-clockwise, as fitted) as SVG path data in model millimetres, "M x y A ... Z",
// every number to `decimals` places.
std::string svgArcPathData(const std::vector<ArcPiece>& arcs, int decimals);
// The overlay as SVG elements for the picture's flipped group (y upwards), the pitch curve to `decimals` places.
std::string profileOverlaySvg(const ProfileOverlay& overlay, int decimals);
