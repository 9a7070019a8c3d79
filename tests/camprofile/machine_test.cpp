// camprofile machine, run as a user runs it: its timing table against each cam's own table moved by its phase
// (lifts and the shaft's torque, two identical cams in antiphase among them), the rules' margins against closed
// forms, the shaft's figures against the cam's own report and a quadrature of its own table, the timing diagram
// read back by xmllint and rsvg-convert, and bad machine files refused by key with nothing written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "run_command.h"

namespace {

using Json = nlohmann::json;

// A cycloid rise, a dwell (none for 0), a cycloid return and the rest of the turn, by their angles; lift h; `extra`
// spliced in before the design's closing brace.
std::string program(double rise, double dwell, double back, double h, const std::string& extra = "")
{
    std::ostringstream text;
    text << R"({"segments": [{"kind": "rise", "angle_deg": )" << rise << R"(, "lift": )" << h << R"(, "law": "cycloid"}, )";
    if (dwell > 0)
        text << R"({"kind": "dwell", "angle_deg": )" << dwell << "}, ";
    text << R"({"kind": "return", "angle_deg": )" << back << R"(, "lift": )" << h
         << R"(, "law": "cycloid"}], "base_radius": 60)" << extra << "}";
    return text.str();
}

// Writes the text to a scratch file of that name and returns its path.
std::string written(const std::string& name, const std::string& text)
{
    std::ofstream(scratch(name)) << text;
    return scratch(name);
}

struct CamOnShaft {
    std::string name;
    double phase;
    std::string design;
};

// A machine file of these cams and rules (a JSON array's text), at a speed unless it is 0.
std::string machineFile(const std::vector<CamOnShaft>& cams, double speed = 0, const std::string& rules = "[]")
{
    Json machine = {{"name", "test"}, {"cams", Json::array()}, {"rules", Json::parse(rules)}};
    if (speed > 0)
        machine["speed_rpm"] = speed;
    for (const CamOnShaft& cam : cams)
        machine["cams"].push_back({{"name", cam.name}, {"phase_deg", cam.phase}, {"design", Json::parse(cam.design)}});
    return written("-machine.json", machine.dump());
}

// A CSV file's rows after its header, each as its fields' texts.
std::vector<std::vector<std::string>> csvRows(const std::string& path)
{
    std::istringstream text(readFile(path));
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(text, line);
    while (std::getline(text, line)) {
        rows.emplace_back();
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');)
            rows.back().push_back(field);
    }
    return rows;
}

Json machineJson(const std::string& file, const std::string& options = "")
{
    const Outcome ran = runCamprofile("machine " + file + " --json " + options);
    EXPECT_EQ(ran.status, 0) << ran.err;
    return ran.status == 0 ? Json::parse(ran.out) : Json();
}

// The torque column of a cam's own table (theta, s, four geometry columns, then v, a, j, force, torque).
constexpr size_t OWN_TORQUE = 10;
constexpr int K = 10;

TEST(MachineCommand, TimingTableIsEachCamsOwnTableMovedByItsPhase)
{
    const std::string roller = R"(, "follower": "roller", "roller_radius": 10, "running": {"speed_rpm": 300,
                                  "mass_kg": 0.5, "spring_rate_N_mm": 2, "preload_N": 40})";
    const std::string arm = R"(, "base_radius": 40, "follower": "oscillating-roller", "roller_radius": 8,
        "pivot_distance": 90, "arm_length": 70, "running": {"speed_rpm": 300, "arm_inertia_kg_m2": 0.002,
        "spring_rate_Nm_rad": 5, "preload_Nm": 2})";
    const struct {
        const char* what;
        std::vector<CamOnShaft> cams;
    } machines[] = {
        // Three followers, phases on the table's rows, one near the turn's end; the knife has no mass, so no torque.
        {"three followers",
         {{"knife", 0, program(100, 40, 120, 20)}, {"arm", 37.5, program(60, 90, 60, 12, arm)},
          {"roller", 300.2, program(90, 0, 150, 25, roller)}}},
        // Two identical cams in antiphase: the shaft carries T(Theta) + T(Theta - 180).
        {"antiphase", {{"a", 0, program(90, 60, 120, 20, roller)}, {"b", 180, program(90, 60, 120, 20, roller)}}},
    };
    for (const auto& machine : machines) {
        SCOPED_TRACE(machine.what);
        std::vector<std::vector<std::vector<std::string>>> own;
        for (const CamOnShaft& cam : machine.cams) {
            const std::string design = written("-" + cam.name + ".json", cam.design);
            ASSERT_EQ(runCamprofile("cam --design " + design + " --table " + scratch("-own.csv")).status, 0);
            own.push_back(csvRows(scratch("-own.csv")));
        }
        const Outcome ran = runCamprofile("machine " + machineFile(machine.cams, 300) + " --timing-table " +
                                          scratch("-timing.csv"));
        ASSERT_EQ(ran.status, 0) << ran.err;
        const auto rows = csvRows(scratch("-timing.csv"));
        ASSERT_EQ(rows.size(), 360u * K);
        for (size_t j = 0; j < rows.size(); j++) {
            ASSERT_EQ(rows[j].size(), machine.cams.size() + 2);
            double torque = 0;
            for (size_t i = 0; i < machine.cams.size(); i++) {
                const int shift = static_cast<int>(std::lround(machine.cams[i].phase * K));
                const auto& row = own[i][(static_cast<int>(j) - shift + 360 * K) % (360 * K)];
                // The same double, written the same: the cam's own row at Theta - phase.
                EXPECT_EQ(rows[j][i + 1], row[1]) << "row " << j << " cam " << i;
                // A cam without running inputs (or a mass) gives the shaft none.
                torque += row.size() <= OWN_TORQUE || row[OWN_TORQUE].empty() ? 0 : std::stod(row[OWN_TORQUE]);
            }
            EXPECT_NEAR(std::stod(rows[j].back()), torque, 1e-12 * (1 + std::fabs(torque))) << "row " << j;
        }
    }
}

// The cycloid's lift over its rise, S(x) = x - sin(2 pi x) / (2 pi), as a share of the lift.
double cycloid(double x) { return x - std::sin(2 * M_PI * x) / (2 * M_PI); }

TEST(MachineCommand, RulesMarginsAgainstClosedForms)
{
    // Two cycloid followers in antiphase, each rising over 90°, dwelling 90° and returning over 180°. While one
    // rises (u = 0 ... 90 from its start) the other returns: h (S(u / 90) + 1 - S(u / 180)), whose peak is where
    // S'(u / 90) / 90 = S'(u / 180) / 180, that is cos(a / 2) = 1 / sqrt(8) with a = pi u / 90.
    const double h = 20, a = 2 * std::acos(1 / std::sqrt(8.0)), u = 90 * a / M_PI;
    const double largestSum = h * (cycloid(u / 90) + 1 - cycloid(u / 180));
    const std::vector<CamOnShaft> pair = {{"a", 0, program(90, 90, 180, h)}, {"b", 180, program(90, 90, 180, h)}};
    const struct {
        std::string rules;
        double margin, atDeg;
        std::vector<std::pair<double, double>> violations;  // empty: holds
    } cases[] = {
        {R"([{"kind": "clearance", "a": "a", "b": "b", "max_sum_mm": 40}])", 40 - largestSum, u, {}},
        // Both above h / 2 from where the riser reaches it (45°) to where the other, returning, leaves it (90°),
        // and again half a turn on; the margin's peak is checked by the search alone.
        {R"([{"kind": "keep_out", "a": "a", "above_a_mm": 10, "b": "b", "above_b_mm": 10}])", NAN, NAN,
         {{45, 90}, {225, 270}}},
    };
    for (const auto& rule : cases) {
        SCOPED_TRACE(rule.rules);
        const Json report = machineJson(machineFile(pair, 0, rule.rules), "--per-degree 1");
        const Json& check = report["rules"][0];
        if (!std::isnan(rule.margin)) {
            EXPECT_NEAR(check["smallest_margin"].get<double>(), rule.margin, 1e-9);
            EXPECT_NEAR(check["at_deg"].get<double>(), rule.atDeg, 1e-6);
        }
        EXPECT_EQ(check["holds"].get<bool>(), rule.violations.empty());
        ASSERT_EQ(check["violations"].size(), rule.violations.size());
        for (size_t k = 0; k < rule.violations.size(); k++) {
            EXPECT_NEAR(check["violations"][k]["from_deg"].get<double>(), rule.violations[k].first, 1e-7);
            EXPECT_NEAR(check["violations"][k]["to_deg"].get<double>(), rule.violations[k].second, 1e-7);
        }
        EXPECT_EQ(report["warning_codes"].size(), rule.violations.empty() ? 0u : 1u);
    }
}

TEST(MachineCommand, BeforeHoldsOrFailsByAHundredthOfADegree)
{
    // a rises and returns over 0 ... 90° and rests; b starts its own rise 0.01° after that, or 0.01° before.
    const std::string a = program(45, 0, 45, 10), b = program(40, 10, 50, 10);
    const struct {
        double phase, margin;
        bool holds;
    } cases[] = {{90.01, 0.01, true}, {89.99, -0.01, false}};
    for (const auto& order : cases) {
        SCOPED_TRACE(order.phase);
        const Json report = machineJson(machineFile({{"a", 0, a}, {"b", order.phase, b}}, 0,
                                                    R"([{"kind": "before", "a": "a", "b": "b"}])"));
        const Json& check = report["rules"][0];
        EXPECT_NEAR(check["smallest_margin"].get<double>(), order.margin, 1e-9);
        EXPECT_EQ(check["holds"].get<bool>(), order.holds);
        EXPECT_EQ(check["violations"].size(), order.holds ? 0u : 1u);
        EXPECT_EQ(report["warning_codes"] == Json::array({"before_violated"}), !order.holds);
    }
}

TEST(MachineCommand, ShaftAgainstTheCamsOwnReportAndAQuadratureOfItsTable)
{
    const std::string design = program(90, 60, 120, 20, R"(, "follower": "roller", "roller_radius": 10,
        "running": {"speed_rpm": 600, "mass_kg": 0.5, "spring_rate_N_mm": 2, "preload_N": 40})");
    const Outcome own = runCamprofile("cam --design " + written("-one.json", design) + " --json --per-degree 100 "
                                      "--table " + scratch("-one.csv"));
    ASSERT_EQ(own.status, 0) << own.err;
    const Json dynamics = Json::parse(own.out)["dynamics"];
    const double cs = 0.04;
    const Json shaft = machineJson(machineFile({{"one", 0, design}}, 600), "--speed-fluctuation 0.04")["shaft"];
    // The peak is the cam's largest torque (larger here than its lowest's size).
    ASSERT_GT(dynamics["max_torque_Nm"].get<double>(), -dynamics["min_torque_Nm"].get<double>());
    EXPECT_NEAR(shaft["peak_torque_Nm"].get<double>(), dynamics["max_torque_Nm"].get<double>(), 1e-9);
    EXPECT_NEAR(shaft["peak_at_deg"].get<double>(), dynamics["max_torque_at_deg"].get<double>(), 1e-6);
    // Trapezoids over the cam's own table at 100 rows a degree: the mean, RMS and the energy's largest swing.
    std::vector<double> torque;
    for (const auto& row : csvRows(scratch("-one.csv")))
        torque.push_back(std::stod(row[OWN_TORQUE]));
    torque.push_back(torque.front());
    const double step = M_PI / 180 / 100;
    double sum = 0, squares = 0;
    for (size_t j = 0; j + 1 < torque.size(); j++) {
        sum += (torque[j] + torque[j + 1]) / 2 * step;
        squares += (torque[j] * torque[j] + torque[j + 1] * torque[j + 1]) / 2 * step;
    }
    const double mean = sum / (2 * M_PI);
    double energy = 0, most = 0, least = 0;
    for (size_t j = 0; j + 1 < torque.size(); j++) {
        energy += ((torque[j] + torque[j + 1]) / 2 - mean) * step;
        most = std::max(most, energy);
        least = std::min(least, energy);
    }
    const double omega = 600 * 2 * M_PI / 60;
    EXPECT_NEAR(shaft["mean_torque_Nm"].get<double>(), mean, 1e-6);
    EXPECT_NEAR(shaft["rms_torque_Nm"].get<double>(), std::sqrt(squares / (2 * M_PI)), 1e-6);
    EXPECT_NEAR(shaft["energy_fluctuation_J"].get<double>(), most - least, 1e-6 * (most - least));
    EXPECT_NEAR(shaft["flywheel_inertia_kg_m2"].get<double>(), (most - least) / (cs * omega * omega),
                1e-6 * (most - least) / (cs * omega * omega));
}

TEST(MachineCommand, TimingDiagramReadBackInBothLanguages)
{
    const std::vector<CamOnShaft> cams = {{"feed", 0, program(100, 40, 100, 40)}, {"gate", 300, program(60, 120, 60, 25)}};
    const struct {
        const char* lang;
        const char* rules;
        const char* words;
    } cases[] = {
        {"en", "[]", "Timing diagram of"},
        {"ja", R"([{"kind": "keep_out", "a": "feed", "above_a_mm": 5, "b": "gate", "above_b_mm": 5}])", "タイミング線図"},
    };
    for (const auto& diagram : cases) {
        SCOPED_TRACE(diagram.lang);
        const std::string svg = scratch("-timing.svg");
        const Outcome made = runCamprofile("machine " + machineFile(cams, 0, diagram.rules) + " --lang " +
                                           diagram.lang + " --json --timing " + svg);
        ASSERT_EQ(made.status, 0);
        expectValidSvg(svg);
        const std::string text = readFile(svg);
        EXPECT_GT(expectDrawnOnThePage(text, "the timing diagram"), 50);
        for (const char* word : {diagram.words, ">feed<", ">gate<"})
            EXPECT_NE(text.find(word), std::string::npos) << word;
        // A broken rule's red shading in both cams' bands, over the angles the report gives, by the axis's labels
        // 0 and 360.
        std::map<std::string, double> labels;
        const std::regex label(R"re(<text x="([-0-9.]+)" y="[-0-9.]+" text-anchor="middle">(\d+)</text>)re");
        for (std::sregex_iterator m(text.begin(), text.end(), label), end; m != end; ++m)
            labels[(*m)[2]] = std::stod((*m)[1]);
        ASSERT_TRUE(labels.count("0") && labels.count("360"));
        const double perDeg = (labels["360"] - labels["0"]) / 360;
        std::vector<std::pair<double, double>> shaded, broken;
        const std::regex shade(
            R"re(<rect x="([-0-9.]+)" y="[-0-9.]+" width="([-0-9.]+)" height="80.00" fill="#e53935")re");
        for (std::sregex_iterator m(text.begin(), text.end(), shade), end; m != end; ++m) {
            const double from = (std::stod((*m)[1]) - labels["0"]) / perDeg;
            shaded.push_back({from, from + std::stod((*m)[2]) / perDeg});
        }
        const nlohmann::json report = nlohmann::json::parse(made.out);
        for (const auto& rule : report["rules"])
            for (const auto& violation : rule["violations"])
                for (int band = 0; band < 2; band++)
                    broken.push_back({violation["from_deg"].get<double>(), violation["to_deg"].get<double>()});
        ASSERT_EQ(shaded.size(), broken.size());
        EXPECT_EQ(broken.empty(), std::string(diagram.rules) == "[]");
        for (size_t k = 0; k < broken.size(); k++) {
            // To the drawing's hundredth of a unit.
            EXPECT_NEAR(shaded[k].first, broken[k].first, 0.01 / perDeg) << k;
            EXPECT_NEAR(shaded[k].second, broken[k].second, 0.02 / perDeg) << k;
        }
    }
}

TEST(MachineCommand, BadMachinesRefusedByKeyWithNothingWritten)
{
    const std::string cam = program(90, 0, 90, 10);
    std::string many = R"({"name": "m", "cams": [)";
    for (int k = 0; k <= 100; k++)
        many += std::string(k ? "," : "") + R"({"name": "c)" + std::to_string(k) + R"(", "design": )" + cam + "}";
    written("-refused.json", R"({"segments": [{"kind": "rise", "angle_deg": 90, "lift": -3, "law": 2}]})");
    const std::string good = R"({"name": "m", "cams": [{"name": "a", "design": )" + cam + R"(}, {"name": "b", )" +
                             R"("phase_deg": 10, "design": )" + cam + "}]";
    const struct {
        std::string machine, options, code, key;
    } cases[] = {
        {"{", "", "design_not_json", ""},
        {R"({"name": "m", "cams": [{"phase_deg": 10, "design": )" + cam + "}]}", "", "key_missing", "cams[0].name"},
        {R"({"name": "m", "cams": [{"name": "a", "design": )" + cam + R"(}, {"name": "a", "design": )" + cam + "}]}",
         "", "machine_name_repeated", "cams[1].name"},
        {good + R"(, "speed_rpm": 100})", "--speed-fluctuation 0", "number_outside_range", ""},
        {R"({"name": "m", "cams": [{"name": "a", "phase_deg": 360, "design": )" + cam + "}]}", "",
         "machine_phase_out_of_range", "cams[0].phase_deg"},
        {good + R"(, "rules": [{"kind": "before", "a": "a", "b": "c"}]})", "", "rule_unknown_cam", "rules[0].b"},
        {good + R"(, "rules": [{"kind": "clearance", "a": "a", "b": "b", "max_sum_mm": -1}]})", "",
         "rule_level_negative", "rules[0].max_sum_mm"},
        {R"({"name": "m", "cams": [{"name": "a", "design_file": "nowhere.json"}]})", "", "machine_cam_refused",
         "cams[0].design_file"},
        {R"({"name": "m", "cams": [{"name": "gate", "design_file": ")" + std::to_string(getpid()) +
             R"(-refused.json"}]})", "", "machine_cam_refused", "cams[0].design_file"},
        {R"({"name": "m", "cams": [{"name": "a", "design": {"segments": [{"kind": "rise", "angle_deg": 400,
             "lift": 2, "law": 2}]}}]})", "", "segment_angle_out_of_range", "cams[0].design.segments[0].angle_deg"},
        {many + "]}", "", "machine_cam_count", "cams"},
        {good + "}", "--speed-fluctuation 0.02", "shaft_needs_speed", ""},
        {good + "}", "--timing " + scratch("-t.png"), "output_not_svg", ""},
        {good + "}", "--ecam-folder " + testing::TempDir() + " --ecam-points 1", "number_outside_range", ""},
        {good + "}", "--ecam-points 64", "ecam_option_without_ecam", ""},
        {good + "}", "--ecam-folder . --ecam-points 64 --ecam-tolerance 0.1", "ecam_points_and_tolerance", ""},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.machine.substr(0, 120) + " " + bad.options);
        std::remove(scratch("-t.svg").c_str());
        std::remove(scratch("-t.csv").c_str());
        const bool ownDiagram = bad.options.find("--timing ") != std::string::npos;
        const Outcome ran = runCamprofile("machine " + written("-bad.json", bad.machine) + " --json --timing-table " +
                                          scratch("-t.csv") + (ownDiagram ? "" : " --timing " + scratch("-t.svg")) +
                                          " " + bad.options);
        EXPECT_EQ(ran.status, 2);
        const Json error = Json::parse(ran.err)["error"];
        EXPECT_EQ(error["code"], bad.code);
        EXPECT_EQ(error["key"], bad.key.empty() ? Json() : Json(bad.key));
        struct stat file;
        EXPECT_NE(stat(scratch("-t.svg").c_str(), &file), 0);
        EXPECT_NE(stat(scratch("-t.csv").c_str(), &file), 0);
    }
    // A refused design file is quoted with its cam's name and its own key.
    const Outcome quoted = runCamprofile("machine " + written("-bad.json", cases[8].machine));
    EXPECT_NE(quoted.err.find("cam 'gate'"), std::string::npos) << quoted.err;
    EXPECT_NE(quoted.err.find("segments[0].lift"), std::string::npos) << quoted.err;
}

} // namespace

namespace {

// The servo drive's table of a cam (cam --ecam): the report's "ecam" and the file's rows.
struct CamTable {
    Json figures;
    std::vector<std::vector<std::string>> rows;
};
CamTable camTable(const std::string& design, const std::string& options)
{
    const Outcome ran = runCamprofile("cam --design " + design + " --json --ecam " + scratch("-ecam.csv") + " " + options);
    EXPECT_EQ(ran.status, 0) << ran.err;
    return {ran.status == 0 ? Json::parse(ran.out)["ecam"] : Json(), csvRows(scratch("-ecam.csv"))};
}

TEST(CamTableForServoDrives, LinearDeviationAgainstItsClosedFormAndTheTolerancesPoints)
{
    // A cycloid rise of h over beta = 90° after a dwell of half a step of N = 64 (5.625°), so that the
    // acceleration's peaks (beta / 4 and 3 beta / 4 into the rise, and the return's) lie half a step from the
    // table's points: the chord's largest distance there is (h / pi) sin²(pi step / (2 beta)).
    const double h = 20, beta = 90, step = 360.0 / 64;
    const std::string cycloids = written(
        "-cycloids.json", R"({"segments": [{"kind": "dwell", "angle_deg": 2.8125}, {"kind": "rise", "angle_deg": 90,
        "lift": 20, "law": "cycloid"}, {"kind": "dwell", "angle_deg": 90}, {"kind": "return", "angle_deg": 90,
        "lift": 20, "law": "cycloid"}], "base_radius": 60})");
    const CamTable table = camTable(cycloids, "--ecam-points 64");
    const double closedForm = h / M_PI * std::pow(std::sin(M_PI * step / (2 * beta)), 2);
    EXPECT_NEAR(table.figures["linear_deviation_mm"].get<double>(), closedForm, 1e-12);
    // Close to the textbook's (2 pi h / beta²) step² / 8, angles in radians.
    EXPECT_NEAR(closedForm, 2 * M_PI * h / std::pow(beta * M_PI / 180, 2) * std::pow(step * M_PI / 180, 2) / 8,
                0.01 * closedForm);
    EXPECT_NEAR(table.figures["linear_at_deg"].get<double>(), 2.8125 + beta / 4, 1e-6);
    EXPECT_LT(table.figures["hermite_deviation_mm"].get<double>(), closedForm / 10);
    ASSERT_EQ(table.rows.size(), 64u);
    // The tolerance's N: a power of two within it, half of it not (for each interpolation).
    for (const std::string interpolation : {"linear", "hermite"}) {
        SCOPED_TRACE(interpolation);
        const std::string key = interpolation + "_deviation_mm";
        const Json chosen = camTable(cycloids, "--ecam-tolerance 0.001 --ecam-interpolation " + interpolation).figures;
        const int n = chosen["points"].get<int>();
        EXPECT_EQ(n & (n - 1), 0) << n;
        EXPECT_LE(chosen[key].get<double>(), 0.001);
        EXPECT_GT(camTable(cycloids, "--ecam-points " + std::to_string(n / 2)).figures[key].get<double>(), 0.001);
    }
    // No table meets a tolerance below the lift's own rounding: status 3, nothing written.
    std::remove(scratch("-ecam.csv").c_str());
    EXPECT_EQ(runCamprofile("cam --design " + cycloids + " --ecam " + scratch("-ecam.csv") +
                            " --ecam-tolerance 1e-14").status, 3);
    EXPECT_EQ(readFile(scratch("-ecam.csv")), "");
}

TEST(CamTableForServoDrives, RowsAreTheCamsOwnTableInTheDrivesUnits)
{
    const std::string design = written("-drive.json", program(100, 40, 120, 20));
    ASSERT_EQ(runCamprofile("cam --design " + design + " --per-degree 1 --table " + scratch("-own.csv")).status, 0);
    const auto own = csvRows(scratch("-own.csv"));
    const struct {
        std::string options;
        double masterCounts, slaveCounts;  // 0: degrees, mm
    } units[] = {{"--ecam-points 360", 0, 0},
                 {"--ecam-points 360 --master-counts-per-turn 4096 --slave-counts-per-unit 1000", 4096, 1000}};
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.options);
        const auto rows = camTable(design, unit.options).rows;
        ASSERT_EQ(rows.size(), 360u);
        const double master = unit.masterCounts ? unit.masterCounts / 360 : 1;
        const double slave = unit.slaveCounts ? unit.slaveCounts : 1;
        for (size_t j = 1; j + 1 < rows.size(); j++) {
            EXPECT_DOUBLE_EQ(std::stod(rows[j][0]), j * master);
            EXPECT_DOUBLE_EQ(std::stod(rows[j][1]), std::stod(own[j][1]) * slave);
            // Velocity and acceleration per master unit against central differences of the cam's own lift, but
            // across a joint, where the jerk jumps.
            if (j == 100 || j == 140 || j == 260)
                continue;
            const double s0 = std::stod(own[j - 1][1]), s1 = std::stod(own[j][1]), s2 = std::stod(own[j + 1][1]);
            EXPECT_NEAR(std::stod(rows[j][2]), (s2 - s0) / 2 * slave / master, 2e-4 * slave / master);
            EXPECT_NEAR(std::stod(rows[j][3]), (s2 - 2 * s1 + s0) * slave / (master * master),
                        2e-5 * slave / (master * master));
        }
    }
    // A machine's table runs on the machine angle: the cam's own rows moved by its phase.
    ASSERT_EQ(runCamprofile("machine " + machineFile({{"drive", 90, program(100, 40, 120, 20)}}) + " --ecam-folder " +
                            testing::TempDir() + " --ecam-points 360").status, 0);
    const auto moved = csvRows(testing::TempDir() + "drive.csv");
    ASSERT_EQ(moved.size(), 360u);
    for (size_t j = 0; j < 360; j++)
        EXPECT_EQ(moved[(j + 90) % 360][1], own[j][1]) << j;
}

} // namespace
