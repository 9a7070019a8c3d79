// The cam's outline for a drawing file: working contour, base circle and centre, and the writers for DXF and SVG.
// Millimetres, cam centre at the origin, y upwards, the cam at rest.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "camdesign/collect/outline_arcs.h"
#include "camdesign/design/picture_words.h"
#include "camprofile/writers/profile_marks.h"

namespace camprofile {

// A drawing of the collected outline: its curves, and how they are written.
struct ProfileDrawing : camdesign::ProfileOutline {
    explicit ProfileDrawing(const camdesign::ProfileOutline& outline) : camdesign::ProfileOutline(outline) {}
    std::string contourLayer = "CAM_CONTOUR";
    int decimals = 6;             // the SVG's places for the curves, enough for the arcs' tolerance
    const camdesign::PictureWords* words = &camdesign::pictureWords(camdesign::ENGLISH_PICTURE);  // the SVG's words
    // which of them is the SVG's title
    const char* camdesign::PictureWords::*title = &camdesign::PictureWords::profileTitle;
};

// The layers of a grooved cam's walls in the DXF.
constexpr const char* GROOVE_INNER_LAYER = "CAM_GROOVE_INNER";
constexpr const char* GROOVE_OUTER_LAYER = "CAM_GROOVE_OUTER";

// The SVG's places for curves fitted within `tolerance` mm: rounding adds at most a hundredth of it, and never
// fewer than six places (a micrometre's thousandth).
int svgDecimalsFor(double tolerance);

// The marks on layer CAM_MARKS: a tick into the cam at theta = 0 and an arrow round the centre in the turning
// sense (an arc at half the base radius from 60° to 120°, counter-clockwise from +x, its head at one end).
struct ProfileMarks {
    double zeroFrom[2], zeroTo[2];
    double senseRadius, senseFromDeg, senseToDeg;
    double arrowTip[2], arrowEnds[2][2];
};
ProfileMarks profileMarks(const ProfileDrawing& drawing);
// The SVG picture's words for the marks, "θ = 0" and the turning sense, for after its flipped group (y downwards).
std::string profileMarksText(const ProfileDrawing& drawing);

// DXF R2000: one closed LWPOLYLINE of arcs on the contour's layer (a grooved cam: the rim's CIRCLE there, and each
// wall a closed LWPOLYLINE on its layer), a CIRCLE on BASE_CIRCLE, a point and a cross on
// CENTRE, the marks on CAM_MARKS; $INSUNITS 4. Needs the arcs.
void writeDxfProfile(std::ostream& out, const ProfileDrawing& drawing);
// Width and height in mm, one model millimetre a user unit; red contour (its arcs as A commands where fitted; a
// grooved cam: red rim and walls instead), blue base circle, black centre cross, green marks (and their words); the
// pitch curve dashed and the follower at theta = 0 in dark green; the stretches where the contour crosses itself
// drawn over it in orange, with a caption saying why.
void writeSvgProfile(std::ostream& out, const ProfileDrawing& drawing);

// The contour as SVG path data, as the picture draws it (model mm, y upwards): its fitted arcs, else its points;
// a grooved cam's two walls, inner then outer, as one path.
std::string profileContourPathData(const ProfileDrawing& drawing);

// Half the length of each arm of the centre cross: a tenth of the base radius, so it stays inside the cam.
inline double centreCrossArm(const ProfileDrawing& drawing) { return drawing.baseRadius / 10; }

} // namespace camprofile
