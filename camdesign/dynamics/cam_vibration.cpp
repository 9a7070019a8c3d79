// The follower train's vibration over the turn: the steady state solved once, then sampled and refined.
#include "camdesign/dynamics/cam_vibration.h"
#include "camdesign/dynamics/cam_dynamics.h"

#include <cmath>
#include <limits>

namespace camdesign {

// A residual above this share of the lift before the dwell is worth a warning.
constexpr double RESIDUAL_WARNING_SHARE = 0.01;

OneMassModel oneMassModel(const CamRunning& running)
{
    return {running.massKg,  running.trainStiffness, running.springRate, running.dampingRatio,
            running.preload, running.load,           running.speedRpm};
}

namespace {

// The dwells in order, the rest of the turn last; each with the rise or return before it (cyclically), or -1.
struct DwellPlace {
    int segment;   // index, segments.size() for the rest of the turn
    int before;    // the rise or return before it
};

std::vector<DwellPlace> dwellPlaces(const MotionProgram& program)
{
    const int count = static_cast<int>(program.segments.size());
    std::vector<DwellPlace> places;
    for (int k = 0; k <= count; k++) {
        const bool dwell = k == count ? programHasRest(program) : program.segments[k].kind == DWELL_SEGMENT;
        if (!dwell)
            continue;
        int before = -1;
        for (int back = 1; back <= count && before < 0; back++) {
            const int j = ((k - back) % count + count) % count;
            if (program.segments[j].kind != DWELL_SEGMENT)
                before = j;
        }
        places.push_back({k, before});
    }
    return places;
}

AngleExtreme largestOf(const RealFunction& f, const std::vector<double>& angles)
{
    const SearchPoint found = largestOver(f, angles, angles.front(), angles.back());
    return {found.value, found.x};
}

}  // namespace

std::optional<CamVibration> camVibration(const TurnPoints& turn, const CamRunning& running, bool rigidJumps,
                                         std::vector<Notice>& warnings)
{
    const OneMassModel model = oneMassModel(running);
    const MotionProgram& program = turn.cam.program;
    const ImposedLift lift = {[program](double theta) { return programLiftAt(program, theta); },
                              programBreakAngles(program)};
    std::optional<SteadyVibration> steady = SteadyVibration::solve(model, lift, turn.angles);
    const double fn = naturalFrequencyHz(model);
    if (!steady) {
        warnings.push_back({NoticeCode::VIBRATION_NO_STEADY_STATE, "", "", -1, {fn, running.speedRpm / 60}, {}});
        return std::nullopt;
    }
    CamVibration v{*steady, fn, running.dampingRatio, {}, {}, {}, {}, {}, {}, {}, {}};
    const SteadyVibration& s = v.steady;
    v.maxDeflection = largestOf([&](double th) { return std::fabs(s.at(th).deflection); }, turn.angles);
    v.maxContactForce = largestOf([&](double th) { return s.at(th).contactForce; }, turn.angles);
    const AngleExtreme lowest = largestOf([&](double th) { return -s.at(th).contactForce; }, turn.angles);
    v.minContactForce = {-lowest.value, lowest.atDeg};
    v.jumpStretches = positiveStretches([&](double th) { return -s.at(th).contactForce; }, turn.angles);
    // A grooved cam's track holds the roller both ways: where the force changes sign it changes walls.
    if (turn.cam.groove) {
        v.wallCrossovers = signChanges([&](double th) { return s.at(th).contactForce; }, turn.angles);
        v.jumpStretches.clear();
        // Each wall's stress as the rigid model's, from the vibrating force along the contact normal.
        for (bool outer : {false, true})
            if (running.camWidth > 0)
                (outer ? v.outerWallStress : v.innerWallStress) = largestOf(
                    [&](double th) {
                        const CamPoint p = turn.at(th);
                        const double normal = lineNormalForce(s.at(th).contactForce, p.pressureAngleDeg);
                        return wallStressAt(running, turn.cam, p, normal, outer).value_or(0);
                    },
                    turn.angles);
    }
    if (!v.jumpStretches.empty() && !rigidJumps) {
        std::vector<double> values;
        for (const AngleStretch& stretch : v.jumpStretches)
            values.insert(values.end(), {stretch.fromDeg, stretch.toDeg});
        warnings.push_back({NoticeCode::VIBRATION_JUMP, "", "", -1, values, {}});
    }
    // A rise or return of t seconds: t fn of the natural period.
    const double secondsPerDegree = 60 / (360 * running.speedRpm);
    for (const DwellPlace& place : dwellPlaces(program)) {
        const double from = segmentStartDeg(program, place.segment), to = segmentEndDeg(program, place.segment);
        const double dwellLift = segmentStartLift(program, place.segment);
        DwellResidual dwell = {from, to, dwellResidualAmplitudeMm(model, s.at(from), dwellLift),
                               std::numeric_limits<double>::quiet_NaN()};
        if (place.before >= 0) {
            const MotionSegment& before = program.segments[place.before];
            dwell.ratio = before.angleDeg * secondsPerDegree * fn;
            if (dwell.residualMm > RESIDUAL_WARNING_SHARE * std::fabs(before.lift))
                warnings.push_back({NoticeCode::VIBRATION_RESIDUAL_LARGE, "", "", -1,
                                    {dwell.residualMm, std::fabs(before.lift), from, to}, {}});
        }
        v.dwells.push_back(dwell);
    }
    return v;
}

} // namespace camdesign
