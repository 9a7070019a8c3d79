// camprofile spectrum run as a user runs it: its table and JSON against the undamped cycloid's closed form, its
// chart read by xmllint and rsvg-convert, and its refusals. A/h and r dimensionless.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "run_command.h"

// The undamped cycloid's residual after a rise of unit lift (Duhamel's integral of 2π sin 2πT worked by hand):
// |sin πr| / (π r |r² - 1|), its limit 1/2 at r = 1.
static double cycloidClosedForm(double r)
{
    if (std::fabs(r - 1) < 1e-9)
        return 0.5;
    return std::fabs(std::sin(M_PI * r)) / (M_PI * r * std::fabs(r * r - 1));
}

// The table's cycloid column, read back from its shortest digits, is the closed form at every ratio; the harmonic
// column beside it keeps its place. Ratios as asked: FROM, FROM + STEP, ... TO. Law 10 with B = 0.5, C = 0 is the
// cycloid (its sine ramps fill the rise), so its column meets the same closed form.
TEST(SpectrumCommand, TableMeetsTheUndampedCycloidsClosedForm)
{
    const struct { std::string ratios; size_t count; double last; } cases[] = {
        {"", 1951, 20}, {" --ratios 0.01:3:0.001", 2991, 3}, {" --ratios 1:100:0.5", 199, 100},
        {" --ratios 0.99999:1.00001:0.00001", 3, 1.00001},  // about r = 1, where the closed form is 0 / 0
        // A step beyond TO leaves FROM alone; a step a billionth past TO - FROM is FROM + STEP, not TO.
        {" --ratios 0.01:100:1e10", 1, 0.01}, {" --ratios 0.01:100:99.990000001", 2, 0.01 + 99.990000001},
        // 0.1 + 2 x 0.1 is 0.30000000000000004 in doubles: the last row is TO as typed, not its rounding.
        {" --ratios 0.1:0.3:0.1", 3, 0.3}};
    for (const auto& c : cases) {
        const Outcome result = runCamprofile("spectrum harmonic cycloid scca --scca 0.5 0 --damping 0" + c.ratios +
                                             " --table " + scratch("spectrum.csv"));
        ASSERT_EQ(result.status, 0) << c.ratios << result.err;
        std::istringstream table(readFile(scratch("spectrum.csv")));
        std::string line;
        std::getline(table, line);
        EXPECT_EQ(line, "ratio,harmonic,cycloid,scca");
        size_t rows = 0;
        double r = 0, harmonic = 0, cycloid = 0, scca = 0;
        char comma;
        while (table >> r >> comma >> harmonic >> comma >> cycloid >> comma >> scca) {
            EXPECT_NEAR(cycloid, cycloidClosedForm(r), 1e-9) << "r " << r;
            EXPECT_NEAR(scca, cycloidClosedForm(r), 1e-9) << "r " << r;
            rows++;
        }
        EXPECT_EQ(rows, c.count) << c.ratios;
        EXPECT_EQ(r, c.last) << c.ratios;
    }
}

// The figures a designer quotes: with --json, the largest residual beyond r = 1, 2, 3, 5 is the closed form at its
// ratio, and no ratio beyond that bound (a grid ten times finer than the command's) rises above it.
TEST(SpectrumCommand, JsonQuotesTheLargestResidualBeyondEachRatio)
{
    const Outcome result = runCamprofile("spectrum cycloid modified-sine --damping 0 --json");
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json summary = nlohmann::json::parse(result.out);
    EXPECT_EQ(summary["damping_ratio"], 0);
    ASSERT_EQ(summary["laws"].size(), 2u);
    const nlohmann::json& peaks = summary["laws"][0]["largest_residual"];
    const double bounds[] = {1, 2, 3, 5};
    ASSERT_EQ(peaks.size(), 4u);
    for (size_t k = 0; k < 4; k++) {
        EXPECT_EQ(peaks[k]["beyond_ratio"], bounds[k]);
        const double at = peaks[k]["ratio"], residual = peaks[k]["residual"];
        EXPECT_NEAR(residual, cycloidClosedForm(at), 1e-9);
        for (double r = bounds[k]; r <= 20; r += 0.001)
            EXPECT_LE(cycloidClosedForm(r), residual + 1e-9) << "beyond " << bounds[k] << " at r " << r;
    }
}

// The chart: well-formed, drawn, a legend line per law in its colour, one curve per law.
TEST(SpectrumCommand, ChartIsReadByXmllintAndRsvgConvert)
{
    const struct { std::string laws; std::vector<std::string> legend; } cases[] = {
        {"harmonic cycloid modified-sine", {"red: (1) harmonic", "blue: (2) cycloid", "green: (4) modified sine"}},
        {"two-point --points 0.3 0.2 0.7 0.8 --damping 0.2", {"red: (7)"}},
        {"cycloid scca --scca 0.25 0.5", {"red: (2) cycloid", "blue: (10) "}}};
    for (const auto& c : cases) {
        ASSERT_EQ(runCamprofile("spectrum " + c.laws + " -o " + scratch("spectrum.svg")).status, 0) << c.laws;
        expectValidSvg(scratch("spectrum.svg"));
        const std::string svg = readFile(scratch("spectrum.svg"));
        for (const std::string& entry : c.legend)
            EXPECT_NE(svg.find(entry), std::string::npos) << entry;
        size_t curves = 0;
        for (size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1))
            curves++;
        EXPECT_EQ(curves, c.legend.size()) << c.laws;
    }
}

// Refused with status 2, the message naming the option or the rule, and no chart written.
TEST(SpectrumCommand, RefusesBadInputNamingTheOption)
{
    const struct { std::string args, word; } cases[] = {
        {"cycloid --damping 1", "--damping: must lie from 0 to 0.99"}, {"cycloid --damping -0.01", "--damping"},
        {"cycloid --damping nan", "--damping"}, {"cycloid --ratios 0:1:0.1", "0.01 <= FROM < TO <= 100"},
        {"cycloid --ratios 2:1:0.1", "--ratios"}, {"cycloid --ratios 1:200:1", "--ratios"},
        {"cycloid --ratios 1:2:0", "STEP above 0"}, {"cycloid --ratios 1:2", "FROM:TO:STEP"},
        {"cycloid --ratios 1:2:x", "--ratios"},
        // (100 - 0.5) / 0.0001 + 1 ratios.
        {"cycloid --ratios 0.5:100:0.0001", "gives 995001 ratios, at most 100000"},
        {"0 1 2 3", "at most 3"}, {"twisted", "law"}, {"two-point", "--points"},
        {"cycloid --table -", "--table"},
        {"cycloid --table " + scratch("refused.svg"), "the same file"}, {"scca", "--scca"}, {"cycloid --scca 0.8 0.8", "--scca"},
    };
    for (const auto& c : cases) {
        std::remove(scratch("refused.svg").c_str());
        const Outcome result = runCamprofile("spectrum " + c.args + " -o " + scratch("refused.svg"));
        EXPECT_EQ(result.status, 2) << c.args;
        EXPECT_NE(result.err.find(c.word), std::string::npos) << c.args << ": " << result.err;
        EXPECT_TRUE(readFile(scratch("refused.svg")).empty()) << c.args;
    }
}
