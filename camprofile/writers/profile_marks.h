// What the profile picture shows beside the contour: the pitch curve (dashed) and the follower drawn at theta = 0.
// Millimetres, cam centre at the origin, y upwards, the cam at rest.
#pragma once

#include <string>
#include <vector>

#include "camdesign/collect/outline_arcs.h"

namespace camprofile {

struct ProfileOverlay {
    std::string follower;                // SVG elements of the follower at theta = 0, in model millimetres
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;  // what the follower covers
};

// The follower sketched where it stands at theta = 0, its outline as the library draws it; nothing without one.
ProfileOverlay profileOverlay(const std::optional<camdesign::FollowerOutline>& follower, double baseRadius);
// A closed curve of arcs (counter-clockwise, as fitted) as SVG path data in model millimetres, "M x y A ... Z",
// every number to `decimals` places.
std::string svgArcPathData(const std::vector<camdesign::DrawnArc>& arcs, int decimals);
// The outline's pitch curve (its arcs where fitted, else its points, to `decimals` places) and the follower as SVG
// elements for the picture's flipped group (y upwards).
std::string profileOverlaySvg(const camdesign::ProfileOutline& outline, const ProfileOverlay& overlay, int decimals);

} // namespace camprofile
