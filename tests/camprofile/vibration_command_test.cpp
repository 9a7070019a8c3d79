// camprofile cam with --stiffness run as a user runs it: the stiff train against the rigid model, the residual in a
// dwell against the spectrum command's, the design file read back, and the refusals. Units: N, mm, Hz.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <nlohmann/json.hpp>

#include "run_command.h"

using nlohmann::json;

// A train ten million N/mm stiff carries the rigid model's forces: a flat face takes F itself, so the elastic
// contact force's extremes are the rigid ones, up to the ringing a jerk jump leaves (about ω/ωn of the force,
// here under 1e-4 of it). The report, read back by --design, gives the same dynamics.
TEST(VibrationCommand, StiffTrainCarriesTheRigidForcesAndReadsBack)
{
    const std::string cases[] = {
        "cam cycloid --follower flat --base-radius 40 --lift 20 --speed 300 --mass 0.5 --spring-rate 3 --preload 40",
        "cam --segment rise,80,20,modified-sine --segment dwell,40 --segment return,110,20,polynomial-345 "
        "--follower flat --base-radius 50 --speed 600 --mass 1 --spring-rate 5 --preload 100 --load 10",
    };
    for (const std::string& args : cases) {
        const Outcome result = runCamprofile(args + " --stiffness 1e7 --damping 0.1 --json");
        ASSERT_EQ(result.status, 0) << args << result.err;
        const json report = json::parse(result.out);
        const json& rigid = report["dynamics"];
        const json& elastic = rigid["vibration"];
        const double scale = rigid["max_contact_force_N"].get<double>();
        EXPECT_NEAR(elastic["max_contact_force_N"].get<double>(), scale, 1e-4 * scale) << args;
        EXPECT_NEAR(elastic["min_contact_force_N"].get<double>(), rigid["min_contact_force_N"].get<double>(),
                    1e-4 * scale) << args;
        EXPECT_EQ(elastic["damping_ratio"], 0.1);

        std::ofstream(scratch("vibrating.json")) << result.out;
        const Outcome again = runCamprofile("cam --design " + scratch("vibrating.json") + " --json");
        ASSERT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(json::parse(again.out)["dynamics"], rigid) << args;
    }
}

// A rise into a dwell with no spring, preload or load is the spectrum's rest-to-rest rise: after a long damped rest
// (the return's vibration gone to e^(-ζωn t), below 1e-9), the residual over the lift in the dwell is what
// `camprofile spectrum` gives at the dwell's ratio, by a different computation (Duhamel's integral by quadrature
// against the steady state on the turn's grid).
TEST(VibrationCommand, ResidualAfterARiseIsTheSpectrums)
{
    const struct { std::string law; double stiffness, zeta; } cases[] = {
        {"cycloid", 40, 0.2}, {"modified-sine", 25, 0.3}, {"harmonic", 60, 0.25}};
    for (const auto& c : cases) {
        const std::string args = "cam --segment rise,60,10," + c.law + " --segment dwell,120 --segment return,60,10," +
                                 c.law + " --base-radius 60 --speed 60 --mass 1 --stiffness " +
                                 std::to_string(c.stiffness) + " --damping " + std::to_string(c.zeta) + " --json";
        const Outcome result = runCamprofile(args);
        ASSERT_EQ(result.status, 0) << args << result.err;
        const json report = json::parse(result.out);
        const json& dwell = report["dynamics"]["vibration"]["dwells"][0];
        EXPECT_EQ(dwell["from_deg"], 60);
        const double ratio = dwell["ratio"];
        char range[80];
        std::snprintf(range, sizeof range, "%.17g:%.17g:1", ratio, ratio + 1);
        const Outcome spectrum = runCamprofile("spectrum " + c.law + " --damping " + std::to_string(c.zeta) +
                                               " --ratios " + range + " --table " + scratch("one.csv"));
        ASSERT_EQ(spectrum.status, 0) << spectrum.err;
        std::ifstream table(scratch("one.csv"));
        std::string header;
        double r = 0, amplitude = 0;
        char comma;
        std::getline(table, header);
        ASSERT_TRUE(table >> r >> comma >> amplitude);
        EXPECT_NEAR(dwell["residual_amplitude_mm"].get<double>() / 10, amplitude, 1e-6) << c.law << " r " << r;
    }
}

// Refused with status 2, naming the option and what to give instead.
TEST(VibrationCommand, RefusesBadInputNamingTheOption)
{
    const std::string running = "cam cycloid --base-radius 40 --speed 300 ";
    const struct { std::string args, words; } cases[] = {
        {running + "--stiffness 100", "--stiffness: needs --mass"},
        {running + "--mass 1 --damping 0.1", "--damping: needs --stiffness"},
        {running + "--mass 1 --stiffness 0", "--stiffness: must lie from 0.001 to 10000000"},
        {running + "--mass 1 --stiffness 2e7", "--stiffness"},
        {running + "--mass 1 --stiffness 100 --damping 1", "--damping: must lie from 0 to 0.99"},
        {running + "--mass 1 --stiffness nan", "--stiffness"},
        {"cam cycloid --base-radius 40 --stiffness 100", "--stiffness: needs --speed"},
        {"cam cycloid --follower oscillating-roller --base-radius 40 --arm-length 50 --pivot-distance 80 --lift 20 "
         "--roller-radius 10 --speed 100 --arm-inertia 0.01 --stiffness 10", "--stiffness: is for translating "
         "followers: the one-mass model moves along a line"},
    };
    for (const auto& c : cases) {
        const Outcome result = runCamprofile(c.args);
        EXPECT_EQ(result.status, 2) << c.args;
        EXPECT_NE(result.err.find(c.words), std::string::npos) << c.args << ": " << result.err;
    }
}

// The turn plot draws the elastic train over the rigid model: the mass's motion on the lift chart and the contact
// force with the vibration on the force chart, as two more curves, only with --stiffness; read by xmllint and
// rsvg-convert.
TEST(VibrationCommand, TurnPlotDrawsTheElasticTrainOverTheRigidOne)
{
    const std::string cam = "cam cycloid --follower roller --roller-radius 10 --base-radius 40 --speed 700 --mass 0.5 "
                            "--spring-rate 3 --preload 130 --plot " + scratch("turn.svg");
    const struct { std::string extra; size_t overlays; bool jumpLegend; } cases[] = {
        {"", 0, false}, {" --stiffness 1000", 2, true}};
    for (const auto& c : cases) {
        ASSERT_EQ(runCamprofile(cam + c.extra).status, 0) << c.extra;
        expectValidSvg(scratch("turn.svg"));
        const std::string svg = readFile(scratch("turn.svg"));
        EXPECT_EQ(svg.find("jump with the vibration") != std::string::npos, c.jumpLegend) << c.extra;
        // Each overlay (the elastic train's, drawn over the rigid one) has its legend: a swatch drawn left to right,
        // ending before its label (at least 5 units a letter).
        const std::regex legend(R"re(<text x="([\d.]+)"[^>]*>([^<]*)</text>\s*<line x1="([\d.]+)" y1="[\d.]+" x2="([\d.]+)"[^>]*"#e07000")re");
        size_t legends = 0;
        for (std::sregex_iterator m(svg.begin(), svg.end(), legend), end; m != end; ++m, legends++)
            EXPECT_TRUE(std::stod((*m)[3]) < std::stod((*m)[4]) &&
                        std::stod((*m)[4]) < std::stod((*m)[1]) - 5 * (*m)[2].length()) << (*m)[0];
        EXPECT_EQ(legends, c.overlays) << c.extra;
    }
}
