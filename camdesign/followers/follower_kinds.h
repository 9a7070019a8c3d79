// Private to the followers: what the kinds share. The two ways a follower moves (along a line, about a pivot) with
// their dynamics and rules, the pitch point of a follower whose reference point runs a path, and each kind's one
// instance for the table. Lengths in mm, angles in radians inside.
#pragma once

#include "camdesign/followers/follower.h"

namespace camdesign {

namespace followers {

struct Vec {
    double x, y;
};

inline Vec rotated(Vec v, double c, double s) { return {v.x * c - v.y * s, v.x * s + v.y * c}; }

// The follower's reference point (knife tip, roller centre), its derivatives per radian and the unit direction in
// which it moves as the lift grows, in the follower's frame.
struct FollowerPath {
    Vec q, dq, ddq, motion;
};

// The point of a follower whose reference point runs `path`, rf inside it on the contour. On the cam at rest it is
// P = R(theta) q, since the cam turns clockwise; then P' = R a, P'' = R b with a = J q + q', b = -q + 2 J q' + q''
// (J turns by +90 degrees). armLength: the arm's, from its pivot to q (0 for a translating follower); unsignedAngle:
// the pressure angle is the arm's, 0..90 degrees, else signed, positive where the normal leans towards +x.
CamPoint pathPoint(const FollowerPath& path, double rf, double c, double s, double armLength = 0,
                   bool unsignedAngle = false);

// The stem above a translating follower, and a knife's tip, as shares of the base radius: an outline's sizes
// beside the follower's own.
constexpr double STEM_SHARE = 0.6, TIP_SHARE = 0.08;
// Widens the room a picture leaves for an outline to the point (x, y), or a circle of radius r about it.
void cover(FollowerOutline& outline, double x, double y, double r = 0);
inline OutlinePart line(double x1, double y1, double x2, double y2) { return {OutlinePart::LINE, {x1, y1, x2, y2}}; }
inline OutlinePart circle(double x, double y, double r) { return {OutlinePart::CIRCLE, {x, y}, r}; }

// A follower moving along the line x = e: kinematics in metres, its mass, a spring along the line.
class TranslatingFollower : public Follower {
public:
    bool swings() const override { return false; }
    double liftScale() const override;
    double inertia(const CamRunning& running) const override;
    double springPerLift(const CamRunning& running) const override;
    void loadsOf(double force, const CamPoint& point, double& contactForce, double& torque) const override;

protected:
    // The reference point at height sqrt(rp² - e²) + s on the line x = e.
    static FollowerPath linePath(const CamDesign& cam, double e, const ProgramLift& lift);
    // The offset's rules: its range, and where offCircle is given, that the follower stands on the base (pitch)
    // circle.
    static std::optional<Notice> offsetFault(const CamDesign& cam, bool baseRadiusSought,
                                             std::optional<NoticeCode> offCircle);
};

// A roller's relative radius against the contour, both rollers': R' = RF (1 - RF κ), κ the pitch curve's
// curvature (1/R' = 1/ρ + 1/RF with the contour's ρ = 1/κ - RF); negative where the contour is concave.
inline double rollerContactRadius(double rf, double pitchCurvature) { return rf * (1 - rf * pitchCurvature); }

// The roller's radius within the lengths a design may have.
std::optional<Notice> rollerRadiusFault(const CamDesign& cam);

// Each kind's one instance is defined in its own file and entered in followerOf's table (follower.cpp).

} // namespace followers

} // namespace camdesign
