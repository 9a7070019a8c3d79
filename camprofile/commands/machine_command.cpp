// `camprofile machine`: several cams on one shaft from a machine file, each checked as `cam --design` checks it,
// the rules between their followers, the shaft at the machine's speed, and the timing diagram and table as files.
// Every option and the whole machine file are checked before anything is analysed; the files are collected from
// the one analysis and only formatted here. Angles in degrees, lifts in mm, torque in N·m.
#include <memory>
#include <string>

#include "camdesign/machine/machine_analysis.h"
#include "camdesign/machine/machine_timing.h"
#include "camprofile/commands/commands.h"
#include "camprofile/input/arguments.h"
#include "camprofile/input/cam_options.h"
#include "camprofile/input/drawing_format.h"
#include "camprofile/input/ecam_options.h"
#include "camprofile/input/machine_file.h"
#include "camprofile/input/refusal.h"
#include "camprofile/report/machine_report.h"
#include "camprofile/writers/output.h"
#include "camprofile/writers/ecam_file.h"
#include "camprofile/writers/timing_files.h"

namespace camprofile {

using namespace camdesign;

namespace {

struct MachineOptions {
    std::string file;
    std::string perDegree = "10";
    bool json = false;
    std::string language = "en";
    std::string timing, timingTable, speedFluctuation;
    EcamOptionTexts ecam;
};

// Every option read and checked: the files' formats and their being apart, the coefficient and its speed.
std::optional<double> speedFluctuationFrom(const MachineOptions& options, const Machine& machine)
{
    if (options.speedFluctuation.empty())
        return std::nullopt;
    const double coefficient = finiteNumberFromArgument(options.speedFluctuation, "--speed-fluctuation");
    if (!(coefficient > 0 && coefficient <= MAX_SPEED_FLUCTUATION))
        refuse(NoticeCode::NUMBER_OUTSIDE_RANGE, "--speed-fluctuation", {options.speedFluctuation, ""},
               {0, MAX_SPEED_FLUCTUATION});
    if (!machine.speedRpm)
        refuse(NoticeCode::SHAFT_NEEDS_SPEED, "--speed-fluctuation");
    return coefficient;
}

void refuseFileOptions(const MachineOptions& options)
{
    for (const auto& [path, option] : {std::pair{options.timing, "--timing"}, {options.timingTable, "--timing-table"}})
        if (path == "-")
            refuse(NoticeCode::TABLE_TO_STANDARD_OUTPUT, option);
    if (!options.timing.empty() && profileFormatFor(options.timing) != SVG_PROFILE)
        refuse(NoticeCode::OUTPUT_NOT_SVG, "--timing", {options.timing});
    if (!options.timing.empty() && !options.timingTable.empty() && sameOutputFile(options.timing, options.timingTable))
        refuse(NoticeCode::SAME_OUTPUT_FILE, "--timing", {options.timingTable, "--timing-table"});
}

// A cam's table goes to DIR/NAME.csv: its name must be a file's.
void refuseTableNames(const Machine& machine)
{
    for (size_t k = 0; k < machine.cams.size(); k++) {
        const std::string& name = machine.cams[k].name;
        if (name == "." || name == ".." || name.find('/') != std::string::npos)
            throw Refusal(Notice{NoticeCode::ECAM_NAME_NOT_FILE, MACHINE_COMMAND,
                                 "cams[" + std::to_string(k) + "].name", -1, {}, {name}});
    }
}

// Every cam's table for a servo drive against the machine angle, one file each.
MachineCamTables camTables(const EcamRequest& ecam, const MachineAnalysis& analysis, bool json,
                           PictureLanguage language, std::vector<OutputFile>& files)
{
    MachineCamTables tables{{}, {}, ecam.interpolation};
    for (size_t k = 0; k < analysis.cams.size(); k++) {
        const MachineCam& cam = analysis.machine.cams[k];
        tables.tables.push_back(ecamTableFor(ecam, analysis.cams[k].design().program, json, language, cam.phaseDeg));
        if (!tables.tables.back().finite)
            throw Refusal(Notice{NoticeCode::CAM_NOT_FINITE, "--ecam-folder", "", -1, {}, {}});
        tables.files.push_back(ecam.target + "/" + cam.name + ".csv");
        files.push_back({tables.files.back(),
                         ecamCsv(tables.tables.back(), ecam.masterCounts, ecam.slaveCounts), "--ecam-folder"});
    }
    return tables;
}

void runMachine(const MachineOptions& options)
{
    const int perDegree = sampleCountFromArgument(options.perDegree, "--per-degree", MAX_PER_DEGREE);
    const PictureLanguage language = *pictureLanguageByWord(options.language);
    refuseFileOptions(options);
    const std::optional<EcamRequest> ecam = ecamRequestFrom(options.ecam, true);
    const Machine machine = machineFromFile(options.file, language);
    const std::optional<double> fluctuation = speedFluctuationFrom(options, machine);
    if (ecam)
        refuseTableNames(machine);

    const MachineAnalysis analysis = analyseMachine(machine, perDegree, fluctuation);
    std::vector<OutputFile> files;
    if (!options.timing.empty()) {
        const TimingDiagram diagram = timingDiagram(analysis);
        if (!diagram.finite)
            throw Refusal(Notice{NoticeCode::CAM_NOT_FINITE, "--timing", "", -1, {}, {}});
        files.push_back({options.timing, timingSvg(diagram, language), "--timing"});
    }
    if (!options.timingTable.empty()) {
        const TimingTable table = timingTable(analysis);
        if (!table.finite)
            throw Refusal(Notice{NoticeCode::CAM_NOT_FINITE, "--timing-table", "", -1, {}, {}});
        files.push_back({options.timingTable, timingCsv(table), "--timing-table"});
    }
    std::optional<MachineCamTables> tables;
    if (ecam)
        tables = camTables(*ecam, analysis, options.json, language, files);
    const MachineCamTables* shown = tables ? &*tables : nullptr;
    const std::string report = options.json ? machineReportJson(analysis, language, fluctuation, shown)
                                            : machineReportText(analysis, language, fluctuation, shown);
    writeFilesAndReport(files, report);
}

} // namespace

void addMachineCommand(CLI::App& app)
{
    auto options = std::make_shared<MachineOptions>();
    CLI::App* command = app.add_subcommand(
        MACHINE_COMMAND, "several cams on one shaft from a machine file: each cam checked, the rules between their "
                         "followers, the shaft's torque and flywheel, the timing diagram");
    command->add_option("FILE", options->file,
                        "the machine file (JSON): name, speed_rpm, cams [{name, phase_deg, design | design_file}], "
                        "rules")
        ->required();
    command->add_option("--per-degree", options->perDegree,
                        "K: the timing table's rows and each cam's table per degree, 1 to " +
                            std::to_string(MAX_PER_DEGREE))
        ->type_name("K")
        ->capture_default_str();
    command->add_flag("--json", options->json, "print the report as one JSON object");
    addLanguageOption(*command, options->language);
    command->add_option("--timing", options->timing,
                        "draw the timing diagram to FILE.svg: every follower's lift against the machine angle, the "
                        "rules' violations in red, at speed the shaft's torque")
        ->type_name("FILE.svg");
    command->add_option("--timing-table", options->timingTable,
                        "write theta_deg, every follower's lift and at speed torque_Nm for theta = j / K to FILE.csv")
        ->type_name("FILE.csv");
    command->add_option("--speed-fluctuation", options->speedFluctuation,
                        "CS: the coefficient of speed fluctuation the flywheel is sized for, above 0 to 1 "
                        "(needs the machine's speed_rpm)")
        ->type_name("CS");
    addEcamOptions(*command, options->ecam, true);
    command->footer(
        "The machine angle Theta runs 0 to 360; cam i stands at its own angle Theta - phase_i. The machine's "
        "speed_rpm replaces every design's own speed. A rule that is broken is warned about, not refused.\n"
        "Status: 0 done, 1 a file or standard output could not be written, 2 a bad command line or machine file "
        "(nothing written), 3 no cam table up to the most points meets --ecam-tolerance, 4 the memory ran out or a "
        "fault of camprofile's own.");
    command->callback([command, options] {
        refuseEmptyValues(*command);
        runMachine(*options);
    });
}

} // namespace camprofile
