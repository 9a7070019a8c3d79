// Everything that defines a disk cam: its motion program, base circle, follower and turning sense; and the old
// one-law shorthand (rise, dwell, return, rest) that builds one. Lengths in mm, angles in degrees.
#pragma once

#include <optional>

#include "camdesign/design/cam_running.h"
#include "camdesign/motion/motion_program.h"

namespace camdesign {

enum FollowerKind { KNIFE_FOLLOWER, ROLLER_FOLLOWER, FLAT_FOLLOWER, OSCILLATING_ROLLER_FOLLOWER, FOLLOWER_KIND_COUNT };
enum TurnSense { CLOCKWISE, COUNTER_CLOCKWISE, TURN_SENSE_COUNT };
// The kinds of cam (cams/cam_kind.h): the plate turning about its centre.
enum CamKindId { DISK_CAM, CAM_KIND_COUNT };

// A roller's track cut into the cam face (a grooved, positive-drive cam): the roller runs between two walls, the
// pitch curve moved in and out by RF + clearance / 2, so that no spring holds it.
struct CamGroove {
    double clearance = 0;  // the track's width less the roller's diameter, mm, 0 ... RF
    double rim = 5;        // the plate's radius beyond the outer wall's farthest point, mm
    double depth = 0;      // the track's depth in the solid, mm; 0: half the solid's thickness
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

// The distance of either wall of a grooved cam's track from the pitch curve: RF + clearance / 2.
inline double grooveHalfWidth(const CamDesign& cam) { return cam.rollerRadius + cam.groove->clearance / 2; }

} // namespace camdesign
