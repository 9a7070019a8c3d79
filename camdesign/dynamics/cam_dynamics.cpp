// The follower at speed over the turn: kinematics in real units, the force the cam must give, where it is not
// enough (jump), the speed and preload at which it would be, camshaft torque, power and Hertz stress. The arm's
// torque about its pivot plays the translating follower's force, its swing in radians the lift in metres.
// Units as in cam_dynamics.h; the lift's derivatives come per radian in mm (degrees for the arm) and are turned
// into metres (radians) here.
#include "camdesign/dynamics/cam_dynamics.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "camdesign/geometry/turn_points.h"

namespace camdesign {

namespace {

// F counts as >= 0 at the jump speed down to this fraction of the forces involved (rounding only).
constexpr double FORCE_ROUNDING = 1e-9;

// One figure of the follower at an angle, from the cam point and the follower's state there.
using Quantity = std::function<double(const CamPoint&, const FollowerAtSpeed&)>;

// The cam at speed over the turn: its points at the scan angles and the follower's state at each, computed once.
struct Turn {
    const TurnPoints& cached;
    const CamDesign& cam = cached.cam;
    const CamRunning& running;
    const std::vector<double>& angles = cached.angles;
    std::vector<FollowerAtSpeed> followers;   // at the cached points

    Turn(const TurnPoints& points, const CamRunning& running) : cached(points), running(running)
    {
        for (const CamPoint& point : cached.points)
            followers.push_back(followerAtSpeed(running, cam, point));
    }

    RealFunction of(const Quantity& q) const
    {
        return [this, q](double theta) {
            const long i = cached.indexOf(theta);
            if (i >= 0)
                return q(cached.points[static_cast<size_t>(i)], followers[static_cast<size_t>(i)]);
            const CamPoint point = camPointAt(cam, theta);
            return q(point, followerAtSpeed(running, cam, point));
        };
    }
    AngleExtreme largest(const Quantity& q) const
    {
        const SearchPoint best = largestOver(of(q), angles, 0, 360);
        return {best.value, best.x};
    }
    // The smallest value of q and where.
    AngleExtreme smallest(const Quantity& q) const
    {
        const AngleExtreme best = largest([&](const CamPoint& p, const FollowerAtSpeed& f) { return -q(p, f); });
        return {-best.value, best.atDeg};
    }
};

// What presses the follower on the cam besides its inertia: k s + F0 + F_load, N (k_t ψ + T0 + T_load, N·m).
double holdingForce(const CamRunning& running, const Follower& follower, const CamPoint& point)
{
    return follower.springPerLift(running) * point.s + running.preload + running.load;
}

// The highest ω² at which F = m s'' ω² + k s + F0 + F_load stays >= 0 all round. Each place of deceleration
// (s'' < 0) allows up to (k s + F0 + F_load) / (-m s''); the lowest of these is the answer, unless F < 0 there
// somewhere else at any speed up to it (a dwell without holding force), which leaves no speed at all.
double jumpOmegaSquared(const Turn& turn)
{
    const CamRunning& running = turn.running;
    const Follower& follower = followerOf(turn.cam);
    const double m = follower.inertia(running) * follower.liftScale();
    const double k = follower.springPerLift(running);
    // Decelerating with nothing to hold it: no speed at all.
    const AngleExtreme unheld = turn.largest([&](const CamPoint& p, const FollowerAtSpeed&) {
        return p.dds < 0 ? -holdingForce(running, follower, p) : -HUGE_VAL;
    });
    if (unheld.value >= 0)
        return 0;
    // The largest -1/ω² allowed, that is the smallest ω² allowed; nothing where the follower accelerates.
    const AngleExtreme tightest = turn.largest([&](const CamPoint& p, const FollowerAtSpeed&) {
        return p.dds < 0 ? -holdingForce(running, follower, p) / (-m * p.dds) : -HUGE_VAL;
    });
    const double omega2 = -tightest.value;
    if (!(omega2 > 0) || !std::isfinite(omega2))
        return 0;
    // F at that speed, lowest over the turn; the forces' own size sets the rounding allowed.
    const double size = std::fabs(running.preload) + std::fabs(running.load) +
                        turn.largest([&](const CamPoint& p, const FollowerAtSpeed&) {
                            return k * p.s + m * std::fabs(p.dds) * omega2;
                        }).value;
    const AngleExtreme lowest = turn.smallest([&](const CamPoint& p, const FollowerAtSpeed&) {
        return m * p.dds * omega2 + holdingForce(running, follower, p);
    });
    return lowest.value >= -FORCE_ROUNDING * size ? omega2 : 0;
}

// Hertz line contact between the working contour and a roller or a flat face at one angle:
// p = sqrt(F_n E* / (π w R')), 1/R' = 1/ρ_cam + 1/RF. Nothing where no stress applies: a knife edge, no cam
// width, no pressing force, or a contour that cannot carry the follower there (1/R' <= 0: undercut or cusp).
std::optional<double> contactStressAt(const CamRunning& running, const CamDesign& cam, const CamPoint& point,
                                      double contactForce)
{
    const Follower& follower = followerOf(cam);
    if (running.camWidth <= 0 || contactForce <= 0 || !follower.bearsStress())
        return std::nullopt;
    // R' from 1/R' = 1/ρ_cam + 1/RF, the follower's own.
    const double relativeRadius = follower.contactRadius(cam, point);
    if (!(relativeRadius > 0))
        return std::nullopt;
    return std::sqrt(contactForce * contactModulusMPa(running) / (PI * running.camWidth * relativeRadius));
}

// A grooved cam holds the roller both ways: where F changes sign it crosses to the other wall, and each wall
// carries it where F pushes that way.
CamDynamics::Forces::Groove grooveForces(const Turn& turn)
{
    CamDynamics::Forces::Groove groove;
    groove.wallCrossovers =
        signChanges(turn.of([](const CamPoint&, const FollowerAtSpeed& f) { return f.force; }), turn.angles);
    if (!(camKindOf(turn.cam).contactLength(turn.cam, turn.running) > 0))
        return groove;
    for (bool outer : {false, true}) {
        const AngleExtreme most = turn.largest([&](const CamPoint& p, const FollowerAtSpeed& f) {
            return wallStressAt(turn.running, turn.cam, p, f.contactForce, outer).value_or(0);
        });
        (outer ? groove.outerWallStress : groove.innerWallStress) = most;
    }
    return groove;
}

CamDynamics::Forces forcesOverTheTurn(const Turn& turn, std::vector<Notice>& warnings)
{
    const CamRunning& running = turn.running;
    const double omega = angularSpeed(running);
    CamDynamics::Forces forces;
    const auto contactForce = [](const CamPoint&, const FollowerAtSpeed& f) { return f.contactForce; };
    const auto force = [](const CamPoint&, const FollowerAtSpeed& f) { return f.force; };
    const auto torque = [](const CamPoint&, const FollowerAtSpeed& f) { return f.torque; };
    const bool arm = followerOf(turn.cam).swings();
    if (arm) {
        forces.maxArmTorque = turn.largest(force);
        forces.minArmTorque = turn.smallest(force);
    }
    forces.maxContactForce = turn.largest(contactForce);
    forces.minContactForce = turn.smallest(contactForce);
    const auto lack = [](const CamPoint&, const FollowerAtSpeed& f) { return -f.force; };
    forces.jumpStretches = positiveStretches(turn.of(lack), turn.angles);
    forces.jumpSpeedRpm = std::sqrt(jumpOmegaSquared(turn)) * 60 / (2 * PI);
    // F0 enters F one for one: the preload that lifts the lowest F to 0, or none.
    const AngleExtreme lowestForce = turn.smallest(force);
    forces.minForce = lowestForce;
    forces.maxForce = turn.largest(force);
    forces.requiredPreload = std::max(0.0, running.preload - lowestForce.value);
    forces.maxTorque = turn.largest(torque);
    forces.minTorque = turn.smallest(torque);
    forces.maxPower = forces.maxTorque.value * omega;
    if (camKindOf(turn.cam).heldBothWays(turn.cam)) {
        forces.jumpStretches.clear();
        forces.jumpSpeedRpm = forces.requiredPreload = 0;
        forces.groove = grooveForces(turn);
        return forces;
    }

    if (running.camWidth > 0 && followerOf(turn.cam).bearsStress()) {
        // Where the contour cannot carry the follower (undercut, cusp) the stress has no meaning, nor a largest value.
        const AngleExtreme uncarried = turn.largest([&](const CamPoint& p, const FollowerAtSpeed& f) {
            return f.contactForce > 0 && !contactStressAt(running, turn.cam, p, f.contactForce) ? 1.0 : 0.0;
        });
        if (uncarried.value == 0)
            forces.maxContactStress = turn.largest([&](const CamPoint& p, const FollowerAtSpeed& f) {
                return contactStressAt(running, turn.cam, p, f.contactForce).value_or(0);
            });
        else
            warnings.push_back({NoticeCode::CONTACT_STRESS_NOT_GIVEN, "", "", -1, {}, {}});
    }
    if (!forces.jumpStretches.empty()) {
        // The arm's torque is no force: its warning quotes the contact force, which falls below 0 with it.
        const AngleExtreme lowest = arm ? forces.minContactForce : lowestForce;
        std::vector<double> values = {running.speedRpm, lowest.value, lowest.atDeg};
        for (const AngleStretch& stretch : forces.jumpStretches)
            values.insert(values.end(), {stretch.fromDeg, stretch.toDeg});
        warnings.push_back({NoticeCode::FOLLOWER_JUMPS, "", "", -1, values, {}});
        warnings.push_back({arm ? NoticeCode::ARM_PRELOAD_NEEDED : NoticeCode::PRELOAD_NEEDED, "", "", -1,
                            {forces.requiredPreload, running.springRate, forces.jumpSpeedRpm}, {}});
    }
    return forces;
}

} // namespace

double angularSpeed(const CamRunning& running) { return 2 * PI * running.speedRpm / 60; }

FollowerAtSpeed followerAtSpeed(const CamRunning& running, const CamDesign& cam, const CamPoint& point)
{
    const Follower& follower = followerOf(cam);
    const double omega = angularSpeed(running), scale = follower.liftScale();
    FollowerAtSpeed f;
    f.velocity = point.ds * scale * omega;
    f.acceleration = point.dds * scale * omega * omega;
    f.jerk = point.ddds * scale * omega * omega * omega;
    f.force = follower.inertia(running) * f.acceleration + holdingForce(running, follower, point);
    camKindOf(cam).loadsOf(cam, f.force, point, f.contactForce, f.torque);
    return f;
}

double contactModulusMPa(const CamRunning& running)
{
    return running.youngsModulusGPa * 1000 / (2 * (1 - running.poisson * running.poisson));
}

std::optional<double> wallStressAt(const CamRunning& running, const CamDesign& cam, const CamPoint& point,
                                   double contactForce, bool outerWall)
{
    const CamKind& kind = camKindOf(cam);
    const double length = kind.contactLength(cam, running);
    if (length <= 0 || !(outerWall ? contactForce < 0 : contactForce > 0))
        return std::nullopt;
    const double relativeRadius = kind.wallContactRadius(cam, point, outerWall);
    if (!(relativeRadius > 0))
        return std::nullopt;
    return std::sqrt(std::fabs(contactForce) * contactModulusMPa(running) / (PI * length * relativeRadius));
}

CamDynamics camDynamics(const TurnPoints& points, const CamRunning& running)
{
    const Turn turn(points, running);
    const CamDesign& cam = points.cam;
    CamDynamics dynamics;
    dynamics.angular = followerOf(cam).swings();
    const auto speed = [](const CamPoint&, const FollowerAtSpeed& f) { return std::fabs(f.velocity); };
    const auto acceleration = [](const CamPoint&, const FollowerAtSpeed& f) { return f.acceleration; };
    const auto jerk = [](const CamPoint&, const FollowerAtSpeed& f) { return std::fabs(f.jerk); };
    dynamics.maxVelocity = turn.largest(speed).value;
    dynamics.maxAcceleration = turn.largest(acceleration).value;
    dynamics.minAcceleration = turn.smallest(acceleration).value;
    dynamics.maxJerk = turn.largest(jerk).value;
    dynamics.jerkInfinite = !infiniteJerkAngles(cam.program).empty();
    if (followerOf(cam).inertia(running) > 0)
        dynamics.forces = forcesOverTheTurn(turn, dynamics.warnings);
    return dynamics;
}

} // namespace camdesign
