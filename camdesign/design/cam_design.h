// Everything that defines a cam: its kind, motion program, follower and turning sense, a disk's base circle or a
// barrel's cylinder; and the old one-law shorthand (rise, dwell, return, rest) that builds a disk. Lengths in mm,
// angles in degrees.
#pragma once

#include <optional>

#include "camdesign/design/cam_running.h"
#include "camdesign/motion/motion_program.h"

namespace camdesign {

enum FollowerKind { KNIFE_FOLLOWER, ROLLER_FOLLOWER, FLAT_FOLLOWER, OSCILLATING_ROLLER_FOLLOWER, FOLLOWER_KIND_COUNT };
enum TurnSense { CLOCKWISE, COUNTER_CLOCKWISE, TURN_SENSE_COUNT };
// The kinds of cam (cams/cam_kind.h): the plate turning about its centre, the cylinder with a groove round it
// driving its follower along the axis.
enum CamKindId { DISK_CAM, BARREL_CAM, CAM_KIND_COUNT };

// A roller's track cut into the cam face (a grooved, positive-drive cam): the roller runs between two walls, the
// pitch curve moved in and out by RF + clearance / 2, so that no spring holds it.
struct CamGroove {
    double clearance = 0;  // the track's width less the roller's diameter, mm, 0 ... RF
    double rim = 5;        // the plate's radius beyond the outer wall's farthest point, mm
    double depth = 0;      // the track's depth in the solid, mm; 0: half the solid's thickness
};

// A barrel cam's cylinder and groove (cams/barrel_cam.cpp): the roller's axis points at the cam's axis, the groove
// reaches from the cylinder's radius R down to R - D, and the follower moves along the axis by the lift.
struct CamBarrel {
    double radius = 50;          // R, mm
    double grooveDepth = 10;     // D, mm: 0 < D < R - h, h = RF + clearance / 2
    double clearance = 0;        // the groove's width less the roller's diameter, mm, 0 ... RF
    double rim = 5;              // material beyond the walls along the axis at either end, mm
    std::optional<double> length;  // along the axis, mm; nothing: the lift's range + 2 h + 2 rims
};

// Everything that defines the cam (the design object of the JSON report / --design file; the groove is given on
// the command line beside it).
struct CamDesign {
    CamKindId kind = DISK_CAM;
    MotionProgram program;
    double baseRadius = 50;            // r0, mm
    FollowerKind follower = KNIFE_FOLLOWER;  // what it takes and means: followers/follower.h
    double rollerRadius = 0;           // rf, mm (roller kinds)
    double offset = 0;                 // e, mm (translating followers)
    double pivotDistance = 0;          // D, mm (oscillating)
    double armLength = 0;              // L, mm (oscillating)
    TurnSense turn = CLOCKWISE;
    double maxPressureAngleDeg = 30;   // warning limit
    std::optional<CamRunning> running; // how it runs, when dynamics are asked for
    std::optional<CamGroove> groove;   // a roller's track instead of a contour the roller rides on
    CamBarrel barrel;                  // a barrel's cylinder and groove (kind BARREL_CAM only)
};

// The one-law shorthand of the command line: rise, dwell at full lift, return, and the rest of the turn a dwell.
struct CamDimensions {
    SegmentLaw law;            // the law of rise and return
    double baseRadius = 50;    // r0: the cam's own base circle
    double lift = 60;          // h
    double riseDeg = 120;      // beta1
    double dwellDeg = 120;     // delta1, at full lift; 0 leaves it out
    double returnDeg = 120;    // beta2; the inner dwell takes the rest of the turn
    double rollerRadius = 0;   // rf; 0 for a knife edge
    double offset = 0;         // e: the follower moves on the line x = e
};

// The translating knife (rollerRadius 0) or roller cam the shorthand describes, turning clockwise.
CamDesign camDesignFor(const CamDimensions& dimensions);

// A barrel's groove walls stand h = RF + clearance / 2 from the pitch curve, on the development at every distance.
inline double barrelHalfWidth(const CamDesign& cam) { return cam.rollerRadius + cam.barrel.clearance / 2; }
// The distances from the cam's axis at which a barrel is checked: its top R, the pitch R - D / 2, the bottom R - D.
inline double barrelTop(const CamDesign& cam) { return cam.barrel.radius; }
inline double barrelPitch(const CamDesign& cam) { return cam.barrel.radius - cam.barrel.grooveDepth / 2; }
inline double barrelBottom(const CamDesign& cam) { return cam.barrel.radius - cam.barrel.grooveDepth; }
// A barrel's pressure angle at distance t from its axis, degrees: atan(|s'| / t), s' per radian.
double barrelPressureAngleDeg(double t, double ds);
// The pitch curve's signed curvature on a barrel's development at distance t (u = t theta, z = s):
// t s'' / (t² + s'²)^(3/2), positive where it bends towards +z; rho(t) is its inverse's size.
double developmentCurvature(double t, double ds, double dds);

// A barrel's length along the axis: as given, else the lift's range (the program starts at zero lift), both walls'
// reach h beyond the pitch curve and a rim at either end.
inline double barrelLength(const CamDesign& cam)
{
    return cam.barrel.length.value_or(programLargestLift(cam.program) + 2 * barrelHalfWidth(cam) + 2 * cam.barrel.rim);
}

// The distance of either wall of a grooved cam's track from the pitch curve: RF + clearance / 2.
inline double grooveHalfWidth(const CamDesign& cam) { return cam.rollerRadius + cam.groove->clearance / 2; }

} // namespace camdesign
