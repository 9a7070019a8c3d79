// The cam at speed: the follower's velocity, acceleration and jerk, the force that keeps it on the cam, jump, the
// camshaft's torque and power, and the contact's Hertz stress, at one angle and over the whole turn.
// Units: rev/min, kg, N, N/mm, mm (lengths), m/s, m/s², m/s³, N·m, W, MPa, GPa; cam angles in degrees. The
// oscillating arm moves in rad/s, rad/s², rad/s³ with kg·m², N·m/rad and N·m.
#pragma once

#include <optional>
#include <vector>

#include "camdesign/geometry/turn_points.h"
#include "camdesign/design/cam_design.h"
#include "camdesign/design/cam_running.h"

namespace camdesign {

// ω = 2π n / 60, rad/s.
double angularSpeed(const CamRunning& running);

// The follower at one cam angle at the running speed (forces 0 without a mass or arm inertia).
struct FollowerAtSpeed {
    double velocity;       // v = s' ω, m/s (the arm: ψ' ω, rad/s)
    double acceleration;   // a = s'' ω², m/s² (rad/s²)
    double jerk;           // j = s''' ω³, m/s³ (rad/s³): the owning segment's value, also where s'' jumps
    double force;          // F = m a + k s + F0 + F_load along the line of motion, N; the arm: the torque the cam
                           // must give it, T = I ψ'' + k_t ψ + T0 + T_load, N·m; < 0: the follower leaves
    double contactForce;   // F_n along the contact normal: F / cos φ (F for a flat face), T / the normal's arm
                           // about the pivot, N
    double torque;         // camshaft torque, frictionless, N·m: F s' (s' in m/rad), F_n times the normal's arm
                           // about the centre for the arm; < 0 where the follower drives the cam
};

FollowerAtSpeed followerAtSpeed(const CamRunning& running, const CamDesign& cam, const CamPoint& point);

// E* of two bodies of the running material: 1/E* = 2 (1 - ν²) / E, in MPa.
double contactModulusMPa(const CamRunning& running);

// Hertz line contact between the roller and the wall of a track that carries it (a grooved disk's, a barrel's), R'
// and the contact's length as its cam kind gives them: the wall pushing forwards where F_n > 0 (a disk's inner
// wall, ρ = 1/κ - w; a barrel's towards -z), the other (outerWall) where F_n < 0. Nothing where the asked wall
// does not carry the roller, without a contact length (a disk's cam width), or where the wall folds over.
std::optional<double> wallStressAt(const CamRunning& running, const CamDesign& cam, const CamPoint& point,
                                   double contactForce, bool outerWall);

// The running figures over the whole turn. The force figures are present only with a mass (arm inertia).
struct CamDynamics {
    bool angular;            // the oscillating arm: its motion in rad/s, rad/s², rad/s³, its preload in N·m
    double maxVelocity;      // largest |v|, m/s
    double maxAcceleration;  // m/s²
    double minAcceleration;  // m/s²
    double maxJerk;          // largest |j| inside the segments, one-sided values at their ends included
    bool jerkInfinite;       // s'' jumps somewhere, so the jerk is infinite there
    struct Forces {
        std::optional<AngleExtreme> minArmTorque, maxArmTorque;  // the arm: T, N·m
        AngleExtreme minForce, maxForce;                 // F along the follower's motion, N (the arm: T, N·m)
        AngleExtreme minContactForce, maxContactForce;   // N
        std::vector<AngleStretch> jumpStretches;    // F < 0: the follower leaves the cam
        double jumpSpeedRpm;       // the highest speed keeping F >= 0 all round; 0 where none does
        double requiredPreload;    // the smallest F0 (T0) >= 0 keeping F >= 0 at this speed and spring rate, N (N·m)
        AngleExtreme maxTorque, minTorque;               // N·m
        double maxPower;           // largest T ω, W
        std::optional<AngleExtreme> maxContactStress;    // MPa, with a cam width and a roller or flat face
        // A grooved cam instead of jump, jump speed, preload and contact stress: the angles where F changes sign
        // (the roller crosses the clearance to the other wall) and each wall's largest stress, with a cam width.
        struct Groove {
            std::vector<double> wallCrossovers;
            std::optional<AngleExtreme> innerWallStress, outerWallStress;  // MPa
        };
        std::optional<Groove> groove;
    };
    std::optional<Forces> forces;
    std::vector<Notice> warnings;
};

// The running figures over the turn's points (scanAngles' grid), each extreme and stretch end refined between
// them.
CamDynamics camDynamics(const TurnPoints& turn, const CamRunning& running);

} // namespace camdesign
