// One follower kind behind one interface: the dimensions it takes, its rules, its pitch point and contact on a disk
// cam, what the dynamics ask of it, and its outline. One file a kind (knife.cpp, roller.cpp, flat_face.cpp,
// oscillating_roller.cpp); a table indexed by FollowerKind finds it, so that no caller switches on the kind.
// Lengths in mm, angles in degrees; running units as in cam_running.h.
#pragma once

#include <cmath>

#include <optional>

#include "camdesign/design/cam_design.h"
#include "camdesign/design/cam_running.h"
#include "camdesign/followers/cam_point.h"
#include "camdesign/followers/outline_parts.h"
#include "camdesign/text/notice.h"

namespace camdesign {

// The follower's dimensions beside the cam's base circle, in the design file's order.
enum FollowerDimension { ROLLER_RADIUS, OFFSET, PIVOT_DISTANCE, ARM_LENGTH, FOLLOWER_DIMENSION_COUNT };
// What a follower kind does with a dimension: refuses it, takes it (its default where not given), or needs it.
enum DimensionUse { REFUSES, TAKES, NEEDS };

// A dimension's design key and the field of the design that holds it.
struct FollowerDimensionKey {
    const char* key;
    double CamDesign::*field;
};
// "roller_radius", "offset", "pivot_distance", "arm_length", indexed by FollowerDimension.
extern const FollowerDimensionKey FOLLOWER_DIMENSIONS[FOLLOWER_DIMENSION_COUNT];

class Follower {
public:
    virtual ~Follower() = default;

    // Its id: the index of its words in the vocabulary (FOLLOWER_WORDS, FOLLOWER_TITLES, the pictures' titles).
    virtual FollowerKind kind() const = 0;
    // Which dimensions it refuses, takes or needs.
    virtual DimensionUse uses(FollowerDimension dimension) const = 0;
    bool takes(FollowerDimension dimension) const { return uses(dimension) != REFUSES; }
    // A roller of radius rf: the working contour lies rf inside the pitch curve its centre draws.
    bool roller() const { return takes(ROLLER_RADIUS); }
    // rf, or 0 without a roller.
    double rollerRadius(const CamDesign& cam) const { return roller() ? cam.rollerRadius : 0; }
    // An arm swinging about a pivot: the lift is its swing in degrees, its inertia a moment about the pivot.
    virtual bool swings() const = 0;
    // A flat face: the pressure angle is 0 throughout, the contour is the face's envelope (it may cusp, never be
    // concave), and the contact travels along the face.
    virtual bool flatFace() const { return false; }
    // The contact has a length across the cam, so a cam width gives a Hertz stress (not at a knife's edge).
    virtual bool bearsStress() const { return true; }

    // The first rule its dimensions break on this cam (design keys as designFault names them); with
    // baseRadiusSought the bounds the base radius sets are left to the size search.
    virtual std::optional<Notice> fault(const CamDesign& cam, bool baseRadiusSought) const = 0;

    // The clockwise cam's point at the angle whose rotation is (c, s) = (cos θ, sin θ), the lift's fields left to
    // the caller; `mirrored`: the cam turns counter-clockwise, so e and D enter with their signs changed.
    virtual CamPoint pointAt(const CamDesign& cam, const ProgramLift& lift, bool mirrored, double c,
                             double s) const = 0;
    // Whether the pressure angle is signed and so changes sign with a counter-clockwise cam's mirror.
    virtual bool signedPressureAngle() const { return false; }
    // Its strokes at theta = 0, standing at (outline.restX, outline.restY), and the room a picture leaves for them;
    // a flat face spans contactReach (mm, the contact's largest distance from the stem) either side, with a margin.
    virtual void drawOutline(FollowerOutline& outline, const CamDesign& cam, double contactReach) const = 0;

    // Its own coordinate per unit of the program's lift: metres per mm, or the arm's radians per degree.
    virtual double liftScale() const = 0;
    // The moving inertia: the follower's mass (kg) or the arm's moment of inertia about its pivot (kg·m²).
    virtual double inertia(const CamRunning& running) const = 0;
    // The spring's rate per unit of the program's lift: N/mm, or the torsional N·m/rad times rad/degree.
    virtual double springPerLift(const CamRunning& running) const = 0;
    // From the force (torque) the cam must give along the follower's motion: the force along the contact normal,
    // N, and the camshaft's torque, N·m.
    virtual void loadsOf(double force, const CamPoint& point, double& contactForce, double& torque) const = 0;
    // R' of the Hertz line contact between the contour and the follower, mm: from 1/R' = 1/ρ_cam + 1/RF; NaN
    // where the contact has no length.
    virtual double contactRadius(const CamDesign& cam, const CamPoint& point) const = 0;
};

// The follower of a kind, and of a design.
const Follower& followerOf(FollowerKind kind);
inline const Follower& followerOf(const CamDesign& cam) { return followerOf(cam.follower); }

// rp: the pitch circle's radius, r0 + rf for a roller, r0 otherwise.
inline double pitchRadius(const CamDesign& cam) { return cam.baseRadius + followerOf(cam).rollerRadius(cam); }

// The force along the contact normal of a follower moving along a line, from the force F along its line: the
// normal leans by the pressure angle φ from the line, so F / cos φ (φ = 0 for a flat face).
inline double lineNormalForce(double lineForce, double pressureAngleDeg)
{
    return lineForce / std::cos(pressureAngleDeg * PI / 180);
}

} // namespace camdesign
