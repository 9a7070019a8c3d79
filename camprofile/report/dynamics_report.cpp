// The running figures of a cam for a reader and for a program.
#include "camprofile/report/dynamics_report.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "camdesign/text/number_text.h"
#include "camdesign/analysis/cam_analysis.h"

namespace {

// Three significant figures at least, without an exponent: forces and accelerations span many decades.
std::string figure(double value)
{
    const double size = std::fabs(value);
    return fixedText(value, size >= 100 ? 1 : size >= 10 ? 2 : size >= 1 ? 3 : 4);
}

std::string at(const AngleExtreme& value, const char* unit)
{
    return figure(value.value) + " " + unit + " at " + fixedText(value.atDeg, 2) + "°";
}

std::string angleList(const std::vector<double>& angles)
{
    std::string list;
    for (double angle : angles)
        list += (list.empty() ? "" : ", ") + fixedText(angle, 2) + "°";
    return list.empty() ? "none" : list;
}

// A grooved cam's lines in place of the jump's and the stress's.
std::string grooveText(const CamDynamics::Forces::Groove& g)
{
    std::string text = "  the roller crosses to the other wall of the track at: " + angleList(g.wallCrossovers) + '\n';
    for (const auto& [stress, wall] : {std::pair{&g.innerWallStress, "inner"}, {&g.outerWallStress, "outer"}})
        if (*stress)
            text += std::string("  Hertz contact stress on the ") + wall + " wall up to " +
                    ((*stress)->value > 0 ? at(**stress, "MPa") : std::string("0 MPa (it never carries the roller)")) +
                    '\n';
    return text;
}

nlohmann::ordered_json grooveJson(const CamDynamics::Forces::Groove& g)
{
    nlohmann::ordered_json j;
    j["wall_crossovers_deg"] = g.wallCrossovers;
    for (const auto& [stress, wall] : {std::pair{&g.innerWallStress, "inner"}, {&g.outerWallStress, "outer"}}) {
        j[std::string(wall) + "_wall_max_stress_MPa"] = *stress ? nlohmann::ordered_json((*stress)->value) : nullptr;
        j[std::string(wall) + "_wall_max_stress_at_deg"] = *stress ? nlohmann::ordered_json((*stress)->atDeg) : nullptr;
    }
    return j;
}

} // namespace

std::string dynamicsReportText(const CamRunning& running, const CamDynamics& d)
{
    std::ostringstream out;
    out << "At " << figure(running.speedRpm) << " rpm (" << figure(angularSpeed(running)) << " rad/s):\n"
        << "  velocity up to " << figure(d.maxVelocity) << " m/s, acceleration " << figure(d.minAcceleration)
        << " to " << figure(d.maxAcceleration) << " m/s², jerk up to " << figure(d.maxJerk) << " m/s³"
        << (d.jerkInfinite ? " inside the segments (∞ where the acceleration jumps)" : "") << '\n';
    if (!d.forces) {
        out << "  forces: give --mass for the contact force, jump, torque and stress\n";
        return out.str();
    }
    const CamDynamics::Forces& f = *d.forces;
    if (f.groove) {
        out << "  contact force " << at(f.minContactForce, "N") << " to " << at(f.maxContactForce, "N") << '\n'
            << grooveText(*f.groove) << "  camshaft torque " << at(f.minTorque, "N·m") << " to "
            << at(f.maxTorque, "N·m") << ", power up to " << figure(f.maxPower) << " W\n";
        return out.str();
    }
    out << "  contact force " << at(f.minContactForce, "N") << " to " << at(f.maxContactForce, "N") << '\n'
        << "  jump: " << (f.jumpStretches.empty() ? "none" : "yes, see the warnings") << "; it holds up to "
        << figure(f.jumpSpeedRpm) << " rpm; the smallest preload holding it at this speed: "
        << figure(f.requiredPreload) << " N\n"
        << "  camshaft torque " << at(f.minTorque, "N·m") << " to " << at(f.maxTorque, "N·m")
        << ", power up to " << figure(f.maxPower) << " W\n";
    if (f.maxContactStress)
        out << "  Hertz contact stress up to " << at(*f.maxContactStress, "MPa") << " (E* "
            << fixedText(contactModulusMPa(running) / 1000, 2) << " GPa, width " << figure(running.camWidth)
            << " mm)\n";
    return out.str();
}

nlohmann::ordered_json dynamicsJson(const std::optional<CamRunning>& running,
                                    const std::optional<CamDynamics>& dynamics)
{
    if (!running || !dynamics)
        return nullptr;
    const CamDynamics& d = *dynamics;
    nlohmann::ordered_json j;
    j["speed_rpm"] = running->speedRpm;
    j["max_velocity_m_s"] = d.maxVelocity;
    j["max_acceleration_m_s2"] = d.maxAcceleration;
    j["min_acceleration_m_s2"] = d.minAcceleration;
    j["max_jerk_m_s3"] = d.maxJerk;
    j["jerk_infinite"] = d.jerkInfinite;
    const char* const forceKeys[] = {"min_contact_force_N", "min_contact_force_at_deg", "max_contact_force_N",
                                     "max_contact_force_at_deg", "jump", "jump_stretches", "jump_speed_rpm",
                                     "required_preload_N", "max_torque_Nm", "max_torque_at_deg", "min_torque_Nm",
                                     "min_torque_at_deg", "max_power_W", "max_contact_stress_MPa",
                                     "max_contact_stress_at_deg"};
    for (const char* key : forceKeys)
        j[key] = nullptr;
    if (!d.forces)
        return j;
    const CamDynamics::Forces& f = *d.forces;
    j["min_contact_force_N"] = f.minContactForce.value;
    j["min_contact_force_at_deg"] = f.minContactForce.atDeg;
    j["max_contact_force_N"] = f.maxContactForce.value;
    j["max_contact_force_at_deg"] = f.maxContactForce.atDeg;
    j["jump"] = !f.jumpStretches.empty();
    j["jump_stretches"] = nlohmann::ordered_json::array();
    for (const AngleStretch& s : f.jumpStretches)
        j["jump_stretches"].push_back({s.fromDeg, s.toDeg});
    j["jump_speed_rpm"] = f.jumpSpeedRpm;
    j["required_preload_N"] = f.requiredPreload;
    j["max_torque_Nm"] = f.maxTorque.value;
    j["max_torque_at_deg"] = f.maxTorque.atDeg;
    j["min_torque_Nm"] = f.minTorque.value;
    j["min_torque_at_deg"] = f.minTorque.atDeg;
    j["max_power_W"] = f.maxPower;
    if (f.maxContactStress) {
        j["max_contact_stress_MPa"] = f.maxContactStress->value;
        j["max_contact_stress_at_deg"] = f.maxContactStress->atDeg;
    }
    // A grooved cam neither jumps nor takes a preload: its crossovers and walls' stresses instead.
    if (f.groove) {
        for (const char* key : {"jump", "jump_stretches", "jump_speed_rpm", "required_preload_N"})
            j[key] = nullptr;
        j["groove"] = grooveJson(*f.groove);
    }
    return j;
}

std::optional<std::string> dynamicsCsvColumns(const CamRunning& running, const CamPoint& point)
{
    const FollowerAtSpeed f = followerAtSpeed(running, point);
    const bool forces = running.massKg > 0;
    const double values[5] = {f.velocity, f.acceleration, f.jerk, f.contactForce, f.torque};
    std::string columns;
    for (int k = 0; k < 5; k++) {
        if (k >= 3 && !forces) {
            columns += ',';
            continue;
        }
        if (!allFinite({values[k]}))
            return std::nullopt;
        columns += ',' + shortestText(values[k]);
    }
    return columns;
}

std::string vibrationReportText(const CamVibration& v)
{
    std::ostringstream out;
    out << "  follower train: natural frequency " << figure(v.naturalFrequencyHz) << " Hz, damping ratio "
        << figure(v.dampingRatio) << "; deflection up to " << at(v.maxDeflection, "mm") << '\n'
        << "  with its vibration: contact force " << at(v.minContactForce, "N") << " to "
        << at(v.maxContactForce, "N") << "; "
        << (v.wallCrossovers.empty() ? std::string("jump: ") + (v.jumpStretches.empty() ? "none" : "yes")
                                     : "it crosses to the other wall at " + angleList(v.wallCrossovers))
        << '\n';
    if (v.innerWallStress && v.outerWallStress)
        out << "  with its vibration: Hertz contact stress up to " << at(*v.innerWallStress, "MPa")
            << " on the inner wall, " << at(*v.outerWallStress, "MPa") << " on the outer\n";
    for (const DwellResidual& dwell : v.dwells)
        out << "  dwell " << fixedText(dwell.fromDeg, 2) << "° to " << fixedText(dwell.toDeg, 2)
            << "°: residual vibration " << figure(dwell.residualMm) << " mm"
            << (std::isnan(dwell.ratio) ? std::string() : ", rise or return over natural period " + figure(dwell.ratio))
            << '\n';
    return out.str();
}

nlohmann::ordered_json vibrationJson(const CamVibration& v)
{
    nlohmann::ordered_json j;
    j["natural_frequency_Hz"] = v.naturalFrequencyHz;
    j["damping_ratio"] = v.dampingRatio;
    j["max_deflection_mm"] = v.maxDeflection.value;
    j["max_deflection_at_deg"] = v.maxDeflection.atDeg;
    j["min_contact_force_N"] = v.minContactForce.value;
    j["min_contact_force_at_deg"] = v.minContactForce.atDeg;
    j["max_contact_force_N"] = v.maxContactForce.value;
    j["max_contact_force_at_deg"] = v.maxContactForce.atDeg;
    j["jump"] = !v.jumpStretches.empty();
    j["jump_stretches"] = nlohmann::ordered_json::array();
    for (const AngleStretch& s : v.jumpStretches)
        j["jump_stretches"].push_back({s.fromDeg, s.toDeg});
    if (!v.wallCrossovers.empty())
        j["wall_crossovers_deg"] = v.wallCrossovers;
    for (const auto& [stress, wall] : {std::pair{&v.innerWallStress, "inner"}, {&v.outerWallStress, "outer"}})
        if (*stress) {
            j[std::string(wall) + "_wall_max_stress_MPa"] = (*stress)->value;
            j[std::string(wall) + "_wall_max_stress_at_deg"] = (*stress)->atDeg;
        }
    j["dwells"] = nlohmann::ordered_json::array();
    for (const DwellResidual& dwell : v.dwells) {
        nlohmann::ordered_json entry = {{"from_deg", dwell.fromDeg}, {"to_deg", dwell.toDeg},
                                        {"residual_amplitude_mm", dwell.residualMm}, {"ratio", nullptr}};
        if (!std::isnan(dwell.ratio))
            entry["ratio"] = dwell.ratio;
        j["dwells"].push_back(entry);
    }
    return j;
}

std::optional<std::string> vibrationCsvColumns(const CamVibration& vibration, double thetaDeg)
{
    const OneMassSample sample = vibration.steady.at(thetaDeg);
    const double values[3] = {sample.position, sample.deflection, sample.contactForce};
    if (!allFinite({values[0], values[1], values[2]}))
        return std::nullopt;
    return ',' + shortestText(values[0]) + ',' + shortestText(values[1]) + ',' + shortestText(values[2]);
}
