// A disk cam at one angle as its follower meets it: lift, pitch point, working contour and its tangent, pressure
// angle, curvature and the contact normal's moment arms. Lengths in mm, angles in degrees; the cam centre is the
// origin, y upwards, cam at rest, the follower standing above the centre.
#pragma once

namespace camdesign {

// Everything known about the cam at one angle.
struct CamPoint {
    double s, ds, dds, ddds;   // lift and derivatives per radian (as ProgramLift)
    double pressureAngleDeg;   // signed (translating: positive where the normal leans towards +x), unsigned
                               // (oscillating), 0 (flat)
    double pitchCurvature;     // 1/mm, pitch curve, positive where convex (for a flat face: 1/rho of the contour)
    double contourRadius;      // signed radius of curvature of the working contour, mm, negative where concave
    double pitchX, pitchY;     // pitch curve point, cam at rest (knife tip / roller centre); flat: contact point
    double contourX, contourY; // working contour point, cam at rest
    double contourTangentX, contourTangentY;  // d(contour)/d(theta), mm/rad, closed form
    double contactOffset;      // flat face: contact from the stem's axis, mm, the clockwise twin's sign; else 0
    // The contact normal through the pitch point, as moment arms of a push on the follower along it (outwards):
    double centreArm;          // about the cam centre, mm, positive where the push holds back the turning cam
    double pivotArm;           // oscillating: about the arm's pivot, mm, positive where it swings the arm outwards
                               // (L cos φ); else 0
};

} // namespace camdesign
