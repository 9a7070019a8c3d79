// The strokes a follower's outline is drawn with, as each kind draws itself (Follower::drawOutline) and the
// geometry moves it (geometry/follower_outline.h). Millimetres in the fixed frame: the cam's centre at the origin,
// y upwards.
#pragma once

#include <vector>

namespace camdesign {

// One stroke of the outline: a closed polygon through its points, a line between its two, or a circle.
struct OutlinePart {
    enum Kind { POLYGON, LINE, CIRCLE } kind;
    std::vector<double> xy;  // x0, y0, x1, y1, ...: the polygon's corners, the line's ends, the circle's centre
    double radius = 0;       // a circle's
};

struct FollowerOutline {
    std::vector<OutlinePart> parts;  // in the order a picture draws them
    bool swings = false;             // an arm: it turns about (pivotX, pivotY); else it slides along y
    double pivotX = 0, pivotY = 0;
    double restX = 0, restY = 0;     // where it stands (followerStandingAt) at theta = 0
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;  // what a picture leaves room for, the pivot's margin included
};

} // namespace camdesign
