// The cam analysed once: the turn sampled, checked, run at speed, and its warnings gathered.
#include "camdesign/analysis/cam_analysis.h"

#include <algorithm>
#include <cmath>

namespace camdesign {

namespace {

bool checkFinite(const CamCheck& check)
{
    std::vector<double> values = {check.riseMaxPressureAngleDeg, check.riseMaxPressureAngleAtDeg,
                                  check.returnMaxPressureAngleDeg, check.returnMaxPressureAngleAtDeg,
                                  check.minConvexRadius, check.minConvexRadiusAtDeg, check.minContourRadius.value,
                                  check.contactMin.value, check.contactMax.value, check.faceWidth};
    for (const AngleExtreme& extreme : check.segmentMaxPressureAngle)
        values.push_back(extreme.value);
    if (check.minConcaveRadius)
        values.push_back(check.minConcaveRadius->value);
    if (check.groove)
        values.insert(values.end(), {check.groove->innerWallMinRadius.value, check.groove->outerWallMinRadius.value});
    if (const std::optional<BarrelCheck>& barrel = check.barrel)
        values.insert(values.end(), {barrel->bottomPressureAngle.value, barrel->topMinRadius.value,
                                     barrel->bottomMinRadius.value, barrel->minRadius.value});
    return allFinite(values);
}

bool dynamicsFinite(const CamDynamics& d)
{
    std::vector<double> values = {d.maxVelocity, d.maxAcceleration, d.minAcceleration, d.maxJerk};
    if (d.forces) {
        const CamDynamics::Forces& f = *d.forces;
        values.insert(values.end(), {f.minContactForce.value, f.maxContactForce.value, f.jumpSpeedRpm,
                                     f.requiredPreload, f.maxTorque.value, f.minTorque.value, f.maxPower});
        for (const std::optional<AngleExtreme>& extreme : {f.maxContactStress, f.minArmTorque, f.maxArmTorque})
            if (extreme)
                values.push_back(extreme->value);
        if (f.groove)
            for (const std::optional<AngleExtreme>& stress : {f.groove->innerWallStress, f.groove->outerWallStress})
                if (stress)
                    values.push_back(stress->value);
    }
    return allFinite(values);
}

bool vibrationFinite(const CamVibration& v)
{
    std::vector<double> values = {v.naturalFrequencyHz, v.maxDeflection.value, v.minContactForce.value,
                                  v.maxContactForce.value};
    for (const DwellResidual& dwell : v.dwells)
        values.push_back(dwell.residualMm);
    for (const std::optional<AngleExtreme>& stress : {v.innerWallStress, v.outerWallStress})
        if (stress)
            values.push_back(stress->value);
    return allFinite(values);
}

} // namespace

bool allFinite(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

CamAnalysis analyseCam(const CamDesign& design, int perDegree)
{
    CamAnalysis analysis{TurnPoints(design, scanAngles(design, perDegree)), perDegree, {}, std::nullopt, std::nullopt,
                         {}, true};
    analysis.check = checkTurn(analysis.turn);
    analysis.warnings = analysis.check.warnings;
    if (design.running) {
        analysis.dynamics = camDynamics(analysis.turn, *design.running);
        analysis.warnings.insert(analysis.warnings.end(), analysis.dynamics->warnings.begin(),
                                 analysis.dynamics->warnings.end());
        if (design.running->trainStiffness > 0) {
            const bool rigidJumps = analysis.dynamics->forces && !analysis.dynamics->forces->jumpStretches.empty();
            analysis.vibration = camVibration(analysis.turn, *design.running, rigidJumps, analysis.warnings);
        }
    }
    analysis.joints = programJoints(design.program);
    std::vector<double> joints;
    for (const ProgramJoint& joint : analysis.joints)
        for (const ProgramLift& side : {joint.left, joint.right})
            joints.insert(joints.end(), {side.s, side.ds, side.dds, side.ddds});
    analysis.finite = checkFinite(analysis.check) && allFinite(joints) &&
                      (!analysis.dynamics || dynamicsFinite(*analysis.dynamics)) &&
                      (!analysis.vibration || vibrationFinite(*analysis.vibration));
    return analysis;
}

} // namespace camdesign
