// The running figures of a cam for a reader and for a program.
#include "camprofile/report/dynamics_report.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "camdesign/text/number_text.h"
#include "camdesign/text/report_words.h"
#include "camdesign/analysis/cam_analysis.h"

namespace camprofile {

using namespace camdesign;

namespace {

// Three significant figures at least, without an exponent: forces and accelerations span many decades.
std::string figure(double value)
{
    const double size = std::fabs(value);
    return fixedText(value, size >= 100 ? 1 : size >= 10 ? 2 : size >= 1 ? 3 : 4);
}

// The report's pieces in one language (report_words.cpp).
using W = ReportWord;

std::string at(const AngleExtreme& value, const char* unit, const ReportWords& w)
{
    return figure(value.value) + " " + unit + w(W::AT) + fixedText(value.atDeg, 2) + w(W::AT_END);
}

// NAME_UNIT and NAME_at_deg: an extreme and where, or both null.
void putExtreme(nlohmann::ordered_json& j, const std::string& name, const char* unit,
                const std::optional<AngleExtreme>& extreme)
{
    j[name + "_" + unit] = extreme ? nlohmann::ordered_json(extreme->value) : nullptr;
    j[name + "_at_deg"] = extreme ? nlohmann::ordered_json(extreme->atDeg) : nullptr;
}

// Stretches of the turn as [from, to] pairs, degrees.
nlohmann::ordered_json stretchesJson(const std::vector<AngleStretch>& stretches)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const AngleStretch& s : stretches)
        list.push_back({s.fromDeg, s.toDeg});
    return list;
}

// The motion's units and words: the translating follower's, or the oscillating arm's.
struct MotionWords {
    const char *velocity, *acceleration, *jerk, *preload;
    ReportWord who;
};
const MotionWords LINEAR = {"m/s", "m/s²", "m/s³", "N", W::VELOCITY};
const MotionWords ANGULAR = {"rad/s", "rad/s²", "rad/s³", "N·m", W::ARM_VELOCITY};

std::string angleList(const std::vector<double>& angles, const ReportWords& w)
{
    std::string list;
    for (double angle : angles)
        list += (list.empty() ? "" : w(W::LIST_SEPARATOR)) + fixedText(angle, 2) + "°";
    return list.empty() ? w(W::NONE) : list;
}

// Each kind's walls of a track, the one pushing the follower forwards first: their lines' words and their keys.
const ReportWord WALL_STRESS_WORDS[CAM_KIND_COUNT][2] = {{W::INNER_WALL_STRESS, W::OUTER_WALL_STRESS},
                                                         {W::LOWER_WALL_STRESS, W::UPPER_WALL_STRESS}};
const char* const WALL_KEYS[CAM_KIND_COUNT][2] = {{"inner", "outer"}, {"lower", "upper"}};
// Whether a kind's report gives the force along the follower's motion beside the contact force: a barrel's axial
// force, which the contact normal leans from by the pressure angle at the pitch.
const bool AXIAL_FORCE[CAM_KIND_COUNT] = {false, true};

// A grooved cam's lines in place of the jump's and the stress's.
std::string grooveText(const CamDynamics::Forces::Groove& g, const ReportWords& w, CamKindId kind)
{
    std::string text = w(W::WALL_CROSSES) + angleList(g.wallCrossovers, w) + '\n';
    for (const auto& [stress, wall] : {std::pair{&g.innerWallStress, WALL_STRESS_WORDS[kind][0]},
                                       {&g.outerWallStress, WALL_STRESS_WORDS[kind][1]}})
        if (*stress)
            text += w(wall) + ((*stress)->value > 0 ? at(**stress, "MPa", w) : w(W::NEVER_CARRIES)) + '\n';
    return text;
}

nlohmann::ordered_json grooveJson(const CamDynamics::Forces::Groove& g, CamKindId kind)
{
    nlohmann::ordered_json j;
    j["wall_crossovers_deg"] = g.wallCrossovers;
    for (const auto& [stress, wall] :
         {std::pair{&g.innerWallStress, WALL_KEYS[kind][0]}, {&g.outerWallStress, WALL_KEYS[kind][1]}}) {
        j[std::string(wall) + "_wall_max_stress_MPa"] = *stress ? nlohmann::ordered_json((*stress)->value) : nullptr;
        j[std::string(wall) + "_wall_max_stress_at_deg"] = *stress ? nlohmann::ordered_json((*stress)->atDeg) : nullptr;
    }
    return j;
}

} // namespace

std::string dynamicsReportText(const CamRunning& running, const CamDynamics& d, PictureLanguage language,
                               CamKindId kind)
{
    const MotionWords& m = d.angular ? ANGULAR : LINEAR;
    const ReportWords w{language};
    std::ostringstream out;
    out << w(W::AT_SPEED) << figure(running.speedRpm) << w(W::RPM_OPEN) << figure(angularSpeed(running))
        << w(W::RAD_S_CLOSE) << "  " << w(m.who) << w(W::UP_TO) << figure(d.maxVelocity) << " " << m.velocity
        << w(W::ACCELERATION) << figure(d.minAcceleration) << w(W::TO) << figure(d.maxAcceleration) << " "
        << m.acceleration << w(W::JERK_UP_TO) << figure(d.maxJerk) << " " << m.jerk
        << (d.jerkInfinite ? w(W::JERK_INSIDE) : "") << '\n';
    if (!d.forces) {
        out << w(W::FORCES_GIVE) << (d.angular ? "--arm-inertia" : "--mass") << w(W::FORCES_FOR);
        return out.str();
    }
    const CamDynamics::Forces& f = *d.forces;
    if (f.minArmTorque && f.maxArmTorque)
        out << w(W::ARM_TORQUE) << at(*f.minArmTorque, "N·m", w) << w(W::TO) << at(*f.maxArmTorque, "N·m", w)
            << '\n';
    if (AXIAL_FORCE[kind])
        out << w(W::AXIAL_FORCE) << at(f.minForce, "N", w) << w(W::TO) << at(f.maxForce, "N", w) << '\n';
    if (f.groove) {
        out << w(W::CONTACT_FORCE) << at(f.minContactForce, "N", w) << w(W::TO) << at(f.maxContactForce, "N", w)
            << '\n'
            << grooveText(*f.groove, w, kind) << w(W::CAMSHAFT_TORQUE) << at(f.minTorque, "N·m", w) << w(W::TO)
            << at(f.maxTorque, "N·m", w) << w(W::POWER_UP_TO) << figure(f.maxPower) << " W\n";
        return out.str();
    }
    out << w(W::CONTACT_FORCE) << at(f.minContactForce, "N", w) << w(W::TO) << at(f.maxContactForce, "N", w) << '\n'
        << w(W::JUMP) << (f.jumpStretches.empty() ? w(W::NONE) : w(W::JUMP_YES)) << w(W::HOLDS_UP_TO)
        << figure(f.jumpSpeedRpm) << w(W::SMALLEST_PRELOAD) << figure(f.requiredPreload) << " " << m.preload << "\n"
        << w(W::CAMSHAFT_TORQUE) << at(f.minTorque, "N·m", w) << w(W::TO) << at(f.maxTorque, "N·m", w)
        << w(W::POWER_UP_TO) << figure(f.maxPower) << " W\n";
    if (f.maxContactStress)
        out << w(W::HERTZ) << at(*f.maxContactStress, "MPa", w) << w(W::E_STAR)
            << fixedText(contactModulusMPa(running) / 1000, 2) << w(W::WIDTH) << figure(running.camWidth)
            << w(W::MM_CLOSE);
    return out.str();
}

nlohmann::ordered_json dynamicsJson(const std::optional<CamRunning>& running,
                                    const std::optional<CamDynamics>& dynamics, CamKindId kind)
{
    if (!running || !dynamics)
        return nullptr;
    const CamDynamics& d = *dynamics;
    const std::string motion = d.angular ? "angular_" : "";
    const std::string rad = d.angular ? "rad" : "m";
    nlohmann::ordered_json j;
    j["speed_rpm"] = running->speedRpm;
    j["max_" + motion + "velocity_" + rad + "_s"] = d.maxVelocity;
    j["max_" + motion + "acceleration_" + rad + "_s2"] = d.maxAcceleration;
    j["min_" + motion + "acceleration_" + rad + "_s2"] = d.minAcceleration;
    j["max_" + motion + "jerk_" + rad + "_s3"] = d.maxJerk;
    j["jerk_infinite"] = d.jerkInfinite;
    // Every force key is written, null without a mass (arm inertia).
    using Forces = CamDynamics::Forces;
    const Forces* f = d.forces ? &*d.forces : nullptr;
    const auto extreme = [f](AngleExtreme Forces::*field) {
        return f ? std::optional<AngleExtreme>(f->*field) : std::nullopt;
    };
    const auto value = [f](double Forces::*field) { return f ? nlohmann::ordered_json(f->*field) : nullptr; };
    if (d.angular) {
        putExtreme(j, "min_arm_torque", "Nm", f ? f->minArmTorque : std::nullopt);
        putExtreme(j, "max_arm_torque", "Nm", f ? f->maxArmTorque : std::nullopt);
    }
    if (AXIAL_FORCE[kind]) {
        putExtreme(j, "min_axial_force", "N", extreme(&Forces::minForce));
        putExtreme(j, "max_axial_force", "N", extreme(&Forces::maxForce));
    }
    putExtreme(j, "min_contact_force", "N", extreme(&Forces::minContactForce));
    putExtreme(j, "max_contact_force", "N", extreme(&Forces::maxContactForce));
    j["jump"] = f ? nlohmann::ordered_json(!f->jumpStretches.empty()) : nullptr;
    j["jump_stretches"] = f ? stretchesJson(f->jumpStretches) : nullptr;
    j["jump_speed_rpm"] = value(&Forces::jumpSpeedRpm);
    j[d.angular ? "required_preload_Nm" : "required_preload_N"] = value(&Forces::requiredPreload);
    putExtreme(j, "max_torque", "Nm", extreme(&Forces::maxTorque));
    putExtreme(j, "min_torque", "Nm", extreme(&Forces::minTorque));
    j["max_power_W"] = value(&Forces::maxPower);
    putExtreme(j, "max_contact_stress", "MPa", f ? f->maxContactStress : std::nullopt);
    // A grooved cam neither jumps nor takes a preload: its crossovers and walls' stresses instead.
    if (f && f->groove) {
        for (const char* key : {"jump", "jump_stretches", "jump_speed_rpm"})
            j[key] = nullptr;
        j[d.angular ? "required_preload_Nm" : "required_preload_N"] = nullptr;
        j["groove"] = grooveJson(*f->groove, kind);
    }
    return j;
}

std::string vibrationReportText(const CamVibration& v, PictureLanguage language)
{
    const ReportWords w{language};
    std::ostringstream out;
    out << w(W::TRAIN) << figure(v.naturalFrequencyHz) << w(W::DAMPING) << figure(v.dampingRatio)
        << w(W::DEFLECTION) << at(v.maxDeflection, "mm", w) << '\n'
        << w(W::VIBRATION_FORCE) << at(v.minContactForce, "N", w) << w(W::TO) << at(v.maxContactForce, "N", w)
        << w(W::SEMICOLON)
        << (v.wallCrossovers.empty() ? w(W::JUMP_WORD) + (v.jumpStretches.empty() ? w(W::NONE) : w(W::YES))
                                     : w(W::CROSSES_AT) + angleList(v.wallCrossovers, w))
        << '\n';
    if (v.innerWallStress && v.outerWallStress)
        out << w(W::VIBRATION_STRESS) << at(*v.innerWallStress, "MPa", w) << w(W::ON_INNER_WALL)
            << at(*v.outerWallStress, "MPa", w) << w(W::ON_OUTER_WALL);
    for (const DwellResidual& dwell : v.dwells)
        out << w(W::DWELL) << fixedText(dwell.fromDeg, 2) << w(W::STRETCH_TO) << fixedText(dwell.toDeg, 2)
            << w(W::RESIDUAL) << figure(dwell.residualMm) << " mm"
            << (std::isnan(dwell.ratio) ? std::string() : w(W::RATIO) + figure(dwell.ratio)) << '\n';
    return out.str();
}

nlohmann::ordered_json vibrationJson(const CamVibration& v)
{
    nlohmann::ordered_json j;
    j["natural_frequency_Hz"] = v.naturalFrequencyHz;
    j["damping_ratio"] = v.dampingRatio;
    putExtreme(j, "max_deflection", "mm", v.maxDeflection);
    putExtreme(j, "min_contact_force", "N", v.minContactForce);
    putExtreme(j, "max_contact_force", "N", v.maxContactForce);
    j["jump"] = !v.jumpStretches.empty();
    j["jump_stretches"] = stretchesJson(v.jumpStretches);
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

} // namespace camprofile
