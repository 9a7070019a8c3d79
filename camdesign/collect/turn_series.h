// The turn plot's series, collected once from the analysis: the angles of its grid, the lift and its derivatives
// (or the follower at speed), the pressure angle, the contour's radius, the force and torque, the train's motion,
// and where things happen (segments, jumps, stretches). Plain data, for the plot and for the page alike.
// Lengths in mm, angles in degrees, derivatives per radian of cam angle; at speed SI units (m/s, N, N·m).
#pragma once

#include <optional>
#include <vector>

#include "camdesign/analysis/cam_analysis.h"

namespace camdesign {

// A segment of the motion program over the plot, or the program's rest (index = the segments' count).
struct SeriesSegment {
    double fromDeg, toDeg;
    int index;
    int polyDegree;  // a poly segment's degree, 0 for the others
};

// Where the acceleration jumps (the jerk is infinite there): up where it jumps up; at 0° the turn's end comes before.
struct AccelerationJump {
    double angleDeg;
    bool up;
};

// A barrel's groove over the turn on its development at the distances from its axis that the roller's axis spans.
struct BarrelSeries {
    double top, pitch, bottom;  // t = R, R - D / 2, R - D, mm
    double halfWidth;           // h, mm: a wall folds where the radius of curvature falls below it
    // The pressure angle at the top and the pitch (the bottom's is the plot's own), degrees, signed as the point's.
    std::vector<double> topPressure, pitchPressure;
    // The radius of curvature at the top (the bottom's is the plot's own), within 0..radiusClip.
    std::vector<double> topRadius;
};

struct TurnSeries {
    std::vector<double> angles;  // ascending over 0..360, every break twice (before and just past it)
    std::vector<SeriesSegment> segments;
    // One value an angle: the lift, its three derivatives per radian (at speed: velocity, acceleration, jerk), the
    // pressure angle and the contour's radius of curvature (within -radiusClip..radiusClip; straight: the clip).
    std::vector<double> lift, first, second, third, pressure, radius;
    double radiusClip = 0;           // a multiple of the cam's largest radius
    bool atSpeed = false;            // running inputs
    bool forces = false;             // with a mass (arm inertia): the contact force and torque are drawn
    std::vector<double> force, torque;  // at speed: the contact force along the normal, N, the camshaft torque, N·m
    bool vibration = false;          // with a train stiffness: the mass's motion and its contact force over them
    std::vector<double> massLift, massForce;
    std::vector<AccelerationJump> accelerationJumps;
    // The check's stretches behind the radius chart, and where the follower leaves the cam.
    std::vector<AngleStretch> concave, undercut, cusps, forceJumps, vibrationJumps;
    // A barrel's: `pressure` and `radius` are then the pressure angle and the pitch curve's radius of curvature
    // (t² + s'²)^(3/2) / (t |s''|) on the development at the groove's bottom, `undercut` where either wall folds.
    std::optional<BarrelSeries> barrel;
    bool finite = true;              // every value drawn is finite
};

// The series at four points a degree and on both sides of every segment bound and law joint.
TurnSeries turnSeries(const CamAnalysis& analysis);
// A barrel's: the same, its pressure angles at the top, pitch and bottom and its radii of curvature at the top
// and bottom on the development, the radii clipped at a multiple of the barrel's radius.
TurnSeries barrelTurnSeries(const CamAnalysis& analysis);

} // namespace camdesign
