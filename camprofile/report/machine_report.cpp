// The machine's report: its cams' own reports (report/cam_report.cpp) gathered under their names and phases, then
// the rules and the shaft, in words from camdesign/machine/machine_words.cpp.
#include "camprofile/report/machine_report.h"

#include <nlohmann/json.hpp>

#include "camdesign/machine/machine_words.h"
#include "camdesign/text/notice_text.h"
#include "camdesign/text/number_text.h"
#include "camdesign/text/report_words.h"
#include "camdesign/followers/follower.h"
#include "camprofile/report/cam_report.h"
#include "camprofile/report/ecam_report.h"

namespace camprofile {

using namespace camdesign;

namespace {
namespace machine_reporting {

using Json = nlohmann::ordered_json;

// The request `cam --design` would make of the cam: its report in the language asked.
CamRequest camRequestOf(const MachineAnalysis& machine, size_t k, PictureLanguage language, bool json)
{
    CamRequest request{machine.cams[k].design(), std::nullopt, machine.perDegree, json, "", "", "", language};
    return request;
}

// The design's own speed, where it had one.
std::optional<double> designSpeed(const MachineAnalysis& machine, size_t k)
{
    const std::optional<CamRunning>& running = machine.machine.cams[k].design.running;
    return running ? std::optional<double>(running->speedRpm) : std::nullopt;
}

std::string ruleHeading(const MachineRule& rule, PictureLanguage language)
{
    switch (rule.kind) {
    case CLEARANCE_RULE:
        return machineWord(MachineWord::RULE_CLEARANCE, language, {rule.a, rule.b, fixedText(rule.maxSum, 3)});
    case KEEP_OUT_RULE:
        return machineWord(MachineWord::RULE_KEEP_OUT, language,
                           {rule.a, fixedText(rule.aboveA, 3), rule.b, fixedText(rule.aboveB, 3)});
    default:
        return machineWord(MachineWord::RULE_BEFORE, language, {rule.a, rule.b});
    }
}

std::string ruleLine(const MachineRule& rule, const MachineRuleCheck& check, PictureLanguage language)
{
    // The order's margin is an angle, the others' a lift.
    const int places = rule.kind == BEFORE_RULE ? 2 : 3;
    std::string line = "  " + ruleHeading(rule, language) +
                       machineWord(MachineWord::MARGIN, language,
                                   {fixedText(check.smallestMargin, places), fixedText(check.atDeg, 2)});
    if (check.holds)
        return line + machineWord(MachineWord::HOLDS, language);
    std::string stretches;
    for (const AngleStretch& broken : check.violations)
        stretches += (stretches.empty() ? "" : ", ") +
                     machineWord(MachineWord::STRETCH, language, {fixedText(broken.fromDeg, 2), fixedText(broken.toDeg, 2)});
    return line + machineWord(MachineWord::BROKEN, language, {stretches});
}

// A figure to three places, never "-0.000": a mean that rounds to nothing is written as nothing.
std::string thousandthsText(double value)
{
    const std::string written = fixedText(value, 3);
    return written == "-0.000" ? "0.000" : written;
}

std::string shaftLines(const MachineAnalysis& machine, PictureLanguage language, std::optional<double> fluctuation)
{
    const ShaftTorque& shaft = *machine.shaft;
    std::string text = machineWord(MachineWord::SHAFT, language,
                                   {std::to_string(shaft.cams.size()), fixedText(*machine.machine.speedRpm, 2),
                                    thousandthsText(shaft.peak.value), fixedText(shaft.peak.atDeg, 2),
                                    thousandthsText(shaft.meanNm), thousandthsText(shaft.rmsNm)}) +
                       machineWord(MachineWord::ENERGY, language, {significantText(shaft.energyFluctuationJ, 4)});
    if (shaft.flywheelInertia)
        text += machineWord(MachineWord::FLYWHEEL, language,
                            {significantText(*shaft.flywheelInertia, 4), shortestText(*fluctuation)});
    return text + "\n";
}

Json orNull(const std::optional<double>& value) { return value ? Json(*value) : Json(); }

} // namespace machine_reporting
} // namespace

std::string machineReportText(const MachineAnalysis& machine, PictureLanguage language,
                              std::optional<double> speedFluctuation, const MachineCamTables* camTables)
{
    using namespace machine_reporting;
    const Machine& m = machine.machine;
    std::string text = machineWord(MachineWord::HEADING, language, {m.name, std::to_string(m.cams.size())}) +
                       (m.speedRpm ? machineWord(MachineWord::AT_SPEED, language, {fixedText(*m.speedRpm, 2)}) : "") +
                       "\n";
    for (size_t k = 0; k < m.cams.size(); k++) {
        const MachineCam& cam = m.cams[k];
        text += "\n" + machineWord(MachineWord::CAM_HEADING, language,
                                   {std::to_string(k + 1), cam.name, fixedText(cam.phaseDeg, 2)});
        if (!cam.designFile.empty())
            text += machineWord(MachineWord::FROM_FILE, language, {cam.designFile});
        if (m.speedRpm)
            text += designSpeed(machine, k)
                        ? machineWord(MachineWord::SPEED_REPLACED, language, {fixedText(*designSpeed(machine, k), 2)})
                        : machineWord(MachineWord::SPEED_GIVEN, language);
        text += "\n";
        // The cam's own report, indented under its heading.
        const std::string report = camReportText(camRequestOf(machine, k, language, false), machine.cams[k]);
        for (size_t from = 0; from < report.size();) {
            const size_t end = report.find('\n', from);
            text += "  " + report.substr(from, end - from) + "\n";
            from = end == std::string::npos ? report.size() : end + 1;
        }
        if (camTables)
            text += "  " + ecamReportLine(camTables->tables[k], followerOf(machine.cams[k].design()).swings(),
                                          camTables->files[k], language);
    }
    text += "\n" + machineWord(m.rules.empty() ? MachineWord::RULES_NONE : MachineWord::RULES, language);
    for (size_t r = 0; r < m.rules.size(); r++)
        text += ruleLine(m.rules[r], machine.rules[r], language);
    if (machine.shaft)
        text += shaftLines(machine, language, speedFluctuation);
    const ReportWords w{language};
    text += machine.warnings.empty() ? w(ReportWord::WARNINGS_NONE) : w(ReportWord::WARNINGS);
    for (const Notice& warning : machine.warnings)
        text += "  " + noticeText(warning, language) + '\n';
    return text;
}

std::string machineReportJson(const MachineAnalysis& machine, PictureLanguage language,
                              std::optional<double> speedFluctuation, const MachineCamTables* camTables)
{
    using namespace machine_reporting;
    const Machine& m = machine.machine;
    Json report;
    report["machine"] = m.name;
    report["speed_rpm"] = orNull(m.speedRpm);
    report["per_degree"] = machine.perDegree;
    report["cams"] = Json::array();
    for (size_t k = 0; k < m.cams.size(); k++) {
        Json cam;
        cam["name"] = m.cams[k].name;
        cam["phase_deg"] = m.cams[k].phaseDeg;
        cam["design_file"] = m.cams[k].designFile.empty() ? Json() : Json(m.cams[k].designFile);
        cam["design_speed_rpm"] = orNull(designSpeed(machine, k));
        cam["report"] = Json::parse(camReportJson(camRequestOf(machine, k, language, true), machine.cams[k]));
        if (camTables)
            cam["ecam"] = ecamJson(camTables->tables[k], camTables->interpolation);
        report["cams"].push_back(cam);
    }
    report["rules"] = Json::array();
    for (size_t r = 0; r < m.rules.size(); r++) {
        const MachineRuleCheck& check = machine.rules[r];
        Json violations = Json::array();
        for (const AngleStretch& broken : check.violations)
            violations.push_back({{"from_deg", broken.fromDeg}, {"to_deg", broken.toDeg}});
        report["rules"].push_back({{"kind", MACHINE_RULE_WORDS[m.rules[r].kind]},
                                   {"a", m.rules[r].a},
                                   {"b", m.rules[r].b},
                                   {"smallest_margin", check.smallestMargin},
                                   {"at_deg", check.atDeg},
                                   {"holds", check.holds},
                                   {"violations", violations}});
    }
    if (machine.shaft) {
        const ShaftTorque& shaft = *machine.shaft;
        Json cams = Json::array();
        for (int k : shaft.cams)
            cams.push_back(m.cams[static_cast<size_t>(k)].name);
        report["shaft"] = {{"cams", cams},
                           {"peak_torque_Nm", shaft.peak.value},
                           {"peak_at_deg", shaft.peak.atDeg},
                           {"mean_torque_Nm", shaft.meanNm},
                           {"rms_torque_Nm", shaft.rmsNm},
                           {"energy_fluctuation_J", shaft.energyFluctuationJ},
                           {"speed_fluctuation", orNull(speedFluctuation)},
                           {"flywheel_inertia_kg_m2", orNull(shaft.flywheelInertia)}};
    } else {
        report["shaft"] = Json();
    }
    report["warnings"] = noticeTexts(machine.warnings, language);
    report["warning_codes"] = Json::array();
    for (const Notice& warning : machine.warnings)
        report["warning_codes"].push_back(noticeCodeName(warning.code));
    return report.dump(2) + '\n';
}

} // namespace camprofile
