// The oscillating roller follower: a roller at the end of an arm of length L swinging about the pivot (D, 0); the
// lift is the arm's swing in degrees away from the centre, its dynamics are torques about the pivot. Lengths in
// mm, the swing in degrees, radians inside.
#include <cmath>

#include "camdesign/design/design_rules.h"
#include "camdesign/followers/follower_kinds.h"

namespace camdesign {

namespace followers {

namespace {

constexpr double M_PER_MM = 1e-3, RAD_PER_DEG = PI / 180, DEG_PER_RAD = 180 / PI;

// The arm's angle from the pivot-to-centre line at zero lift, radians; NaN when no roller position at distance
// rp from the centre and L from the pivot exists (above the x axis).
double armAngleAtRest(const CamDesign& cam)
{
    const double rp = pitchRadius(cam), D = std::fabs(cam.pivotDistance), L = cam.armLength;
    const double cosine = (D * D + L * L - rp * rp) / (2 * D * L);
    return std::fabs(cosine) < 1 ? std::acos(cosine) : NAN;
}

class OscillatingRoller : public Follower {
public:
    FollowerKind kind() const override { return OSCILLATING_ROLLER_FOLLOWER; }
    DimensionUse uses(FollowerDimension dimension) const override
    {
        return dimension == OFFSET ? REFUSES : dimension == ROLLER_RADIUS ? TAKES : NEEDS;
    }
    bool swings() const override { return true; }

    std::optional<Notice> fault(const CamDesign& cam, bool) const override
    {
        if (std::optional<Notice> found = rollerRadiusFault(cam))
            return found;
        if (cam.offset != 0)
            return ruleNotice(NoticeCode::OFFSET_OF_OSCILLATING, "offset", -1);
        // The pivot at the centre first: a signed length's range would otherwise refuse it as too short.
        if (cam.pivotDistance == 0)
            return ruleNotice(NoticeCode::PIVOT_AT_CENTRE, "pivot_distance", -1);
        if (std::optional<Notice> found = lengthFault("pivot_distance", cam.pivotDistance, true))
            return found;
        if (std::optional<Notice> found = lengthFault("arm_length", cam.armLength, false))
            return found;
        const double gamma = armAngleAtRest(cam), rp = pitchRadius(cam);
        if (std::isnan(gamma))
            return ruleNotice(NoticeCode::PIVOT_LEAVES_NO_PLACE, "pivot_distance", -1,
                              {std::fabs(rp - cam.armLength), rp + cam.armLength, cam.pivotDistance});
        const double highest = gamma * DEG_PER_RAD + programLargestLift(cam.program);
        if (highest >= 180)
            return ruleNotice(NoticeCode::ARM_PAST_180, "arm_length", -1, {gamma * DEG_PER_RAD, highest});
        return std::nullopt;
    }

    // The arm turns by the lift (degrees) away from the centre: gamma = gamma0 + psi from the pivot-to-centre line.
    CamPoint pointAt(const CamDesign& cam, const ProgramLift& lift, bool mirrored, double c, double s) const override
    {
        const double D = mirrored ? -cam.pivotDistance : cam.pivotDistance;
        const double L = cam.armLength, sign = D > 0 ? 1 : -1;
        const double gamma = armAngleAtRest(cam) + lift.s * RAD_PER_DEG;
        const double dGamma = lift.ds * RAD_PER_DEG, ddGamma = lift.dds * RAD_PER_DEG;
        const double cg = std::cos(gamma), sg = std::sin(gamma);
        const Vec along = {sign * L * sg, L * cg};  // dq/dgamma
        const FollowerPath path = {
            {D - sign * L * cg, L * sg},
            {dGamma * along.x, dGamma * along.y},
            {ddGamma * along.x + dGamma * dGamma * sign * L * cg, ddGamma * along.y - dGamma * dGamma * L * sg},
            {sign * sg, cg}};
        return pathPoint(path, cam.rollerRadius, c, s, cam.armLength, true);
    }

    double liftScale() const override { return RAD_PER_DEG; }
    double inertia(const CamRunning& running) const override { return running.armInertia; }
    double springPerLift(const CamRunning& running) const override { return running.springRate * RAD_PER_DEG; }

    // The torque about the pivot comes from the push along the normal alone: its arm there, in metres.
    void loadsOf(double force, const CamPoint& point, double& contactForce, double& torque) const override
    {
        contactForce = force / (point.pivotArm * M_PER_MM);
        torque = contactForce * point.centreArm * M_PER_MM;
    }

    // As the translating roller's.
    double contactRadius(const CamDesign& cam, const CamPoint& point) const override
    {
        return rollerContactRadius(cam.rollerRadius, point.pitchCurvature);
    }

    // The roller, its arm to the pivot, and the pivot as a small circle.
    void drawOutline(FollowerOutline& outline, const CamDesign& cam, double) const override
    {
        const double px = outline.restX, py = outline.restY;
        outline.swings = true;
        outline.pivotX = cam.pivotDistance;
        outline.parts = {circle(px, py, cam.rollerRadius), line(outline.pivotX, 0, px, py),
                         circle(outline.pivotX, 0, TIP_SHARE * cam.baseRadius / 2)};
        cover(outline, px, py, cam.rollerRadius), cover(outline, outline.pivotX, 0, TIP_SHARE * cam.baseRadius);
    }
};

} // namespace

const Follower& oscillatingRollerFollower()
{
    static const OscillatingRoller arm;
    return arm;
}

} // namespace followers

} // namespace camdesign
