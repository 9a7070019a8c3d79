// camprofile: jerk against the derivative of A, characteristic values against their exact values, and the built
// command (CSV read back, JSON, SVG checked by xmllint and rsvg-convert, refused command lines). Values dimensionless.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/app_state.h"
#include "camdesign/motion/law_characteristics.h"
#include "camdesign/text/english.h"
#include "camdesign/text/notice_text.h"
#include "camdesign/text/number_text.h"
#include "camdesign/design/picture_words.h"
#include "camprofile/writers/svg_chart.h"
#include "curves/law_names.h"
#include "curves/motion_tables.h"
#include "run_command.h"

using namespace camdesign;
using namespace camprofile;

static const TwoPoints POINTS_A = {0.3, 0.2, 0.7, 0.8};
static const TwoPoints POINTS_B = {0.1, 0.05, 0.85, 0.95};
static const std::string POINTS_ARGS = " --points 0.3 0.2 0.7 0.8";

// Exact values, and the jumps of A where the jerk is infinite: closed forms, or (Gutman F-3, the modified laws'
// and the polynomials' (A·V)m, law 7) the maxima of the formulas found to 30 digits with an arbitrary-precision root finder.
// camprofile promises 1e-4 relative; the refined search reaches 1e-9, which is checked so that a search left
// at its sampling grid (about 1e-7) is caught.
TEST(LawCharacteristics, MatchExactValuesAndFindEveryInfiniteJerk)
{
    const double P = PI, P2 = P * P, P3 = P2 * P;
    struct Case { int law; double Vm, Am, Jm, AVm; std::vector<JerkImpulse> infinite; };
    const Case cases[] = {
        {0, 2, 4, 0, 8, {{0, 4}, {0.5, -8}, {1, 4}}},
        {1, P / 2, P2 / 2, P3 / 2, P3 / 8, {{0, P2 / 2}, {1, P2 / 2}}},
        {2, 2, 2 * P, 4 * P2, 3 * std::sqrt(3.0) * P / 2, {}},
        {3, 2, 8 * P / (P + 2), 32 * P2 / (P + 2), 8.089980982313150, {}},
        {4, 4 * P / (P + 4), 4 * P2 / (P + 4), 16 * P3 / (4 + P), 5.457752762719379, {}},
        {5, 2, 5.130199320647456, 6 * P2, 8.124857839101943, {}},
        {6, 8 * P / (5 * P + 4), 16 * P2 / (5 * P + 4), 128 * P3 / (5 * P + 4), 5.733377092130848, {}},
        {7, 1.5, 8.502210896392985, 118.8007937168164, 8.783274802055324, {}},
        // The polynomials: Vm, Am, Jm in closed form; (A·V)m at T = 0.31101776349538638639 and 0.34924432771111818868.
        {8, 15.0 / 8, 10 / std::sqrt(3.0), 60, 6.694268727495788, {}},
        {9, 35.0 / 16, 84 / (5 * std::sqrt(5.0)), 52.5, 10.75022616402647, {}},
    };
    // One object for every law: each call leaves only its own law's values in it.
    LawCharacteristics values;
    for (const Case& c : cases) {
        ASSERT_TRUE(lawCharacteristics(c.law, POINTS_A, values)) << "law " << c.law;
        const double expected[4] = {c.Vm, c.Am, c.Jm, c.AVm}, found[4] = {values.Vm, values.Am, values.Jm, values.AVm};
        for (int k = 0; k < 4; k++)
            EXPECT_NEAR(found[k], expected[k], 1e-9 * expected[k]) << "law " << c.law << " value " << k;
        ASSERT_EQ(values.infiniteJerks.size(), c.infinite.size()) << "law " << c.law;
        for (size_t k = 0; k < c.infinite.size(); k++)
            EXPECT_TRUE(values.infiniteJerks[k].T == c.infinite[k].T &&
                        std::fabs(values.infiniteJerks[k].jump - c.infinite[k].jump) < 1e-12) << "law " << c.law;
    }
}

// Central differences of A with h = 1e-5 at T = (i + 0.3) / 1000: every joint of these laws is a multiple of
// 1/2000, so no difference straddles one.
// Every file's fixed-point numbers: the same characters as the C library's printf, which is the truth here.
TEST(FixedText, WritesWhatPrintfWrites)
{
    std::vector<double> values = {0.0, -0.0, 0.001, -0.001, 0.125, 0.375, -0.625, 2.5, 3.5, -4.5, 1e-320, -5e-324,
                                  0.5e-17, 123456.5, 9e18, 8.99e18, 1e22, DBL_MAX, -DBL_MAX, HUGE_VAL, -HUGE_VAL};
    // Halves at every number of places: (2k + 1) / 2^j, the ties printf breaks to even.
    for (int j = 1; j <= 19; j++)
        for (int k = 0; k < 40; k++)
            values.push_back(std::ldexp(2 * k + 1, -j) + k);
    // Values of every size, either sign, and near the limit of the integer path at each number of places.
    std::mt19937_64 random(20261207);
    std::uniform_real_distribution<double> unit(1, 2), exponent(-80, 70);
    for (int i = 0; i < 20000; i++)
        values.push_back((i % 2 ? -1 : 1) * unit(random) * std::exp2(std::floor(exponent(random))));
    for (int d = 0; d <= 17; d++)
        for (double near : {0.999999, 1.0, 1.000001})
            values.push_back(near * 9e18 / std::pow(10.0, d));
    for (int decimals = 0; decimals <= 17; decimals++)
        for (double value : values) {
            char expected[512];
            std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
            ASSERT_EQ(fixedText(value, decimals), expected) << "value " << value << ", " << decimals << " places";
        }
}

// A chart's polyline leaves out a point only where it lies on the segment between the points written around it.
TEST(PolylinePoints, LeaveOutOnlyPointsOnTheSegmentBetweenTheirNeighbours)
{
    struct Case {
        std::vector<double> x, y;
        std::string points;
    };
    const Case cases[] = {
        {{0, 1, 2, 3}, {5, 5, 5, 5}, "0.0,5.0 3.0,5.0 "},                                   // a dwell
        {{0, 1, 2, 3, 4}, {0, 1, 2, 2, 2}, "0.0,0.0 2.0,2.0 4.0,2.0 "},                      // a slope, a corner
        {{0, 1, 1, 2}, {0, 0, 9, 9}, "0.0,0.0 1.0,0.0 1.0,9.0 2.0,9.0 "},                     // a step
        {{0, 1, 1, 1, 2}, {0, 0, 9, 0, 0}, "0.0,0.0 1.0,0.0 1.0,9.0 1.0,0.0 2.0,0.0 "},       // a spike and back
        {{0, 0.04, 0.1}, {0, 0.04, 0.1}, "0.0,0.0 0.1,0.1 "},                                 // same as written
        {{0, 1, 2}, {0, 1, 2.04}, "0.0,0.0 2.0,2.0 "},                                        // collinear as written
        {{0, 1, 2}, {0, 1, 2.06}, "0.0,0.0 1.0,1.0 2.0,2.1 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(svgPolylinePoints(c.x, c.y), c.points);
}

TEST(Jerk, IsTheDerivativeOfAccelerationInsideEverySegment)
{
    const double h = 1e-5;
    const std::pair<int, TwoPoints> cases[] = {{0, {}}, {1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}, {6, {}},
                                               {7, POINTS_A}, {7, POINTS_B},
                                               {8, {}}, {9, {}}};
    for (const auto& [law, points] : cases)
        for (int i = 0; i < 1000; i++) {
            const double T = (i + 0.3) / 1000, J = evaluateLaw(law, T, points).J;
            const double slope = (evaluateLaw(law, T + h, points).A - evaluateLaw(law, T - h, points).A) / (2 * h);
            ASSERT_NEAR(J, slope, 1e-4 + 1e-6 * std::fabs(J)) << "law " << law << " T " << T;
        }
}

// Every number must read back as the double the tables and the laws hold: compared with ==, not within a tolerance.
// The table at 100 samples is the program's tables; the laws' JSON holds each law's values under exactly its keys.
TEST(TableAndLawsCommands, PrintTheProgramsTablesAndTheLawsValuesExactly)
{
    const Outcome laws = runCamprofile("laws --json" + POINTS_ARGS);
    ASSERT_EQ(laws.status, 0) << laws.err;
    const nlohmann::json json = nlohmann::json::parse(laws.out);
    ASSERT_EQ(json.size(), 10u);
    appState.riseSteps = 100;
    appState.timeStep = 1.0 / 100;
    buildStandardCurves();
    buildTwoPointCurve(POINTS_A.Ta, POINTS_A.Sa, POINTS_A.Tb, POINTS_A.Sb, curveSlot(TWO_POINT_CURVE));
    for (int law = 0; law < CURVE_COUNT; law++) {
        const Outcome result = runCamprofile("table " + std::to_string(law) + POINTS_ARGS);
        ASSERT_EQ(result.status, 0) << result.err;
        std::istringstream csv(result.out);
        std::string row;
        EXPECT_TRUE(std::getline(csv, row) && row == "T,S,V,A,J");
        const double* slot = curveSlot(law);
        int i = 0;
        for (std::vector<double> v(5); std::getline(csv, row); i++) {
            ASSERT_EQ(std::sscanf(row.c_str(), "%lf,%lf,%lf,%lf,%lf", &v[0], &v[1], &v[2], &v[3], &v[4]), 5) << row;
            const double T = i * appState.timeStep, J = evaluateLaw(law, T, POINTS_A).J;
            EXPECT_EQ(v, (std::vector<double>{T, slot[i], slot[V_ROW + i], slot[A_ROW + i], J})) << law << ": " << row;
        }
        EXPECT_EQ(i, 101) << "law " << law;
        LawCharacteristics m;
        ASSERT_TRUE(lawCharacteristics(law, POINTS_A, m));
        EXPECT_EQ(json[law], nlohmann::json({{"law", law}, {"name", lawName(law)}, {"Vm", m.Vm}, {"Am", m.Am},
                                             {"Jm", m.Jm}, {"jerk_infinite", law < 2}, {"AVm", m.AVm}}));
    }
}

// The laws' text table read back as its JSON: four numbers a row, each the JSON's value to four places, and the
// first three ending under their headings, however wide a value (law 7 near its ends has a jerk of about 2.5e9).
TEST(LawsCommand, TextColumnsStaySeparatedAndAlignedForAnyWidth)
{
    for (const std::string& points : {POINTS_ARGS, std::string(" --points 0.0001 0.0001 0.9999 0.9999")}) {
        const Outcome text = runCamprofile("laws" + points), json = runCamprofile("laws --json" + points);
        ASSERT_EQ(text.status + json.status, 0) << text.err << json.err;
        const nlohmann::json values = nlohmann::json::parse(json.out);
        std::istringstream lines(text.out);
        std::string header, row;
        std::getline(lines, header);
        size_t widest[2] = {0, 0}, gap[2] = {0, 0};  // Am's and Jm's longest entry, and the spaces before it
        for (const nlohmann::json& law : values) {
            ASSERT_TRUE(std::getline(lines, row));
            const size_t start = row.find(law["name"].get<std::string>()) + law["name"].get<std::string>().size();
            std::istringstream fields(row.substr(start));
            std::vector<double> numbers;
            for (std::string field; fields >> field;)
                if (field != "∞")
                    numbers.push_back(std::stod(field));
            ASSERT_EQ(numbers.size(), 4u) << row;
            const char* const keys[] = {"Vm", "Am", "Jm", "AVm"};
            for (int q = 0; q < 4; q++)
                EXPECT_NEAR(numbers[q], law[keys[q]].get<double>(), 5.0001e-5) << row;
            for (const char* key : {"Vm", "Am", "Jm"}) {
                const size_t end = header.find(std::string(" ") + key) + 1 + std::string(key).size();
                EXPECT_TRUE(end <= row.size() && row[end - 1] != ' ' && (end == row.size() || row[end] == ' '))
                    << key << " not aligned in: " << row;
                const size_t begin = row.find_last_of(' ', end - 1) + 1, q = key[0] == 'J';
                if (key[0] != 'V' && end - begin > widest[q])
                    widest[q] = end - begin, gap[q] = begin - row.find_last_not_of(' ', begin - 1) - 1;
            }
        }
        // Widened by the extreme points, a column keeps just one space before its widest entry.
        EXPECT_TRUE(points == POINTS_ARGS || (gap[0] == 1 && gap[1] == 1)) << gap[0] << ", " << gap[1];
    }
}

TEST(PlotCommand, WritesSvgThatXmllintAcceptsAndRsvgConvertRenders)
{
    struct Case { std::string laws; std::vector<int> legend; bool arrows; };
    const Case cases[] = {{"parabolic 1 two-point", {0, 1, 7}, true}, {"cycloid", {2}, false}};
    const char* const colours[3] = {"red", "blue", "green"};
    for (const Case& c : cases) {
        ASSERT_EQ(runCamprofile("plot " + c.laws + POINTS_ARGS + " -o " + scratch("plot.svg")).status, 0);
        expectValidSvg(scratch("plot.svg"));
        const std::string svg = readFile(scratch("plot.svg"));
        for (size_t k = 0; k < c.legend.size(); k++)
            EXPECT_NE(svg.find(colours[k] + std::string(": ") + LAW_TITLES[c.legend[k]]), std::string::npos);
        EXPECT_EQ(svg.find("marker-end") != std::string::npos, c.arrows);
    }
}

// --lang ja: each command's picture is read by xmllint and rsvg-convert and draws the Japanese table's words, not
// the English ones (its title, axis name or heading as a witness).
TEST(PictureLanguage, JapanesePicturesDrawTheJapaneseTable)
{
    const PictureWords& en = pictureWords(ENGLISH_PICTURE);
    const PictureWords& ja = pictureWords(JAPANESE_PICTURE);
    const struct { std::string args; const char* english; const char* japanese; } cases[] = {
        {"plot cycloid -o ", en.lawHeading, ja.lawHeading},
        {"spectrum cycloid modified-sine -o ", en.ratioAxis, ja.ratioAxis},
        {"cam cycloid --speed 600 --mass 1 --plot ", en.angleAxis, ja.angleAxis},
        {"cam cycloid --follower roller --profile ", en.profileTitle, ja.profileTitle},
        {"cam cycloid --follower roller --pitch ", en.pitchTitle, ja.pitchTitle},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(runCamprofile(c.args + scratch("ja.svg") + " --lang ja").status, 0) << c.args;
        expectValidSvg(scratch("ja.svg"));
        const std::string svg = readFile(scratch("ja.svg"));
        EXPECT_NE(svg.find(c.japanese), std::string::npos) << c.args;
        EXPECT_EQ(svg.find(c.english), std::string::npos) << c.args;
    }
}

// The numbers a text quotes, as values: "23.000" and "23" are both 23.
static std::vector<double> quotedNumbers(const std::string& text)
{
    std::vector<double> numbers;
    const std::regex number(R"(\d+(?:\.\d+)?)");
    for (std::sregex_iterator m(text.begin(), text.end(), number), end; m != end; ++m)
        numbers.push_back(std::stod(m->str()));
    return numbers;
}

// A refusal speaks the language asked for, --lang ja or --lang=ja, before the fault or after it: after
// "camprofile: " and the option, a Japanese sentence opens with no ASCII letter before its first Japanese one.
TEST(Languages, ARefusalSpeaksTheLanguageAskedForHoweverItIsWritten)
{
    for (const std::string fault : {"cam --bogus", "cam cycloid --base-radius x", "size cycloid --lift -1"})
        for (const std::string language : {" --lang ja", " --lang=ja", " --lang en", " --lang=en"})
            for (bool first : {true, false}) {
                const std::string command = fault.substr(0, fault.find(' ')), rest = fault.substr(command.size());
                const Outcome refused = runCamprofile(command + (first ? language + rest : rest + language));
                EXPECT_EQ(refused.status, 2) << fault << language;
                // The sentence after the option's name.
                const std::string sentence = refused.err.substr(refused.err.find(": ", 12) + 2);
                const bool japanese = language.find("ja") != std::string::npos;
                EXPECT_EQ(std::regex_search(sentence, std::regex("^[^A-Za-z]*[\x80-\xff]")), japanese)
                    << fault << language << (first ? " first: " : " last: ") << refused.err;
            }
}

// Every command's --json answer is laid out alike, as the JSON library writes it with two spaces an indent and a
// newline at the end, so that scripts and diffs read each one the same way; a refusal on one line, on stderr.
TEST(JsonOutput, EveryCommandLaysItOutAlike)
{
    const std::string machine = std::string(" ") + SOURCE_DIR + "/docs/machine/packer.json --json";
    const struct { std::string arguments; int status, indent; } runs[] = {
        {"cam cycloid --follower roller --roller-radius 10 --speed 300 --mass 1 --json", 0, 2},
        {"size cycloid --follower flat --json", 0, 2}, {"laws --json", 0, 2}, {"spectrum cycloid --json", 0, 2},
        {"machine" + machine, 0, 2}, {"cam cycloid --base-radius -1 --json", 2, -1}};
    for (const auto& run : runs) {
        const Outcome answer = runCamprofile(run.arguments);
        const std::string& text = run.status == 0 ? answer.out : answer.err;
        EXPECT_EQ(answer.status, run.status) << run.arguments << answer.err;
        EXPECT_EQ(text, nlohmann::ordered_json::parse(text).dump(run.indent) + '\n') << run.arguments;
    }
}

// --lang ja: the report quotes the English report's numbers in the same order, with no English word left; the
// refusals are Japanese, CLI11's faults too, each placed on its option by the parser's state (JSON and text alike),
// and one line each in both languages.
TEST(Languages, JapaneseReportsAndRefusalsSayWhatTheEnglishSay)
{
    for (const std::string args : {"cycloid --follower roller --roller-radius 10 --base-radius 40 --lift 20 --speed 900 "
                                   "--mass 1.2 --spring-rate 40 --preload 100 --cam-width 12 --stiffness 2e5",
                                   "--segment rise,90,15,cycloid --segment dwell,30 --segment poly,60,20 --segment "
                                   "dwell,20 --segment return,120,20,harmonic --follower flat --base-radius 60",
                                   "cycloid --follower roller --roller-radius 8 --base-radius 40 --lift 20 --groove "
                                   "--speed 600 --mass 1 --cam-width 10",
                                   "harmonic --follower oscillating-roller --roller-radius 8 --base-radius 40 --lift 15 "
                                   "--pivot-distance 90 --arm-length 70 --speed 300 --arm-inertia 0.01"}) {
        const Outcome english = runCamprofile("cam " + args), japanese = runCamprofile("cam " + args + " --lang ja");
        ASSERT_EQ(english.status, 0) << args << english.err;
        ASSERT_EQ(japanese.status, 0) << args << japanese.err;
        // Up to the warnings, whose Japanese sentences quote fewer of the values.
        EXPECT_EQ(quotedNumbers(japanese.out.substr(0, japanese.out.find("\n警告"))),
                  quotedNumbers(english.out.substr(0, english.out.find("\nWarnings"))))
            << japanese.out;
        // Left out: units, options the report names and the figures' symbols.
        const std::string words = std::regex_replace(japanese.out, std::regex("--[a-z-]+|rpm|rad|[GM]Pa|inf"), "");
        EXPECT_FALSE(std::regex_search(words, std::regex("[A-Za-z]{3}"))) << japanese.out;
    }
    const struct { std::string args; const char* code; const char* option; } faults[] = {
        {"cam 2 --frob 1", "unexpected_argument", "--frob"},     {"cam 2 --lift 20 extra", "unexpected_argument", ""},
        {"cam 2 --rise 1 --rise 2", "argument_count", "--rise"}, {"cam 2 --points 0.1 0.2", "argument_count", "--points"},
        {"cam 2 --follower cup", "invalid_value", "--follower"}, {"cam 2 --turn up --lift 3", "invalid_value", "--turn"},
        {"plot -o x.svg", "missing_argument", "LAW"},            {"cam 2 --base-radius 0", "length_out_of_range",
                                                                  "--base-radius"},
    };
    for (const auto& f : faults) {
        const nlohmann::json error = nlohmann::json::parse(runCamprofile(f.args + " --json").err)["error"];
        EXPECT_EQ(error["code"], f.code) << f.args;
        EXPECT_EQ(error["option"], *f.option ? nlohmann::json(f.option) : nlohmann::json()) << f.args;
        for (const char* language : {"", " --lang ja"}) {
            const Outcome refused = runCamprofile(f.args + language);
            EXPECT_EQ(refused.status, 2) << f.args;
            EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
            if (*language) {
                EXPECT_EQ(refused.err.rfind(std::string("camprofile: ") + f.option + (*f.option ? ": " : ""), 0), 0u)
                    << refused.err;
            }
        }
        const std::string japanese = runCamprofile(f.args + " --lang ja").err;
        EXPECT_TRUE(std::any_of(japanese.begin(), japanese.end(), [](char c) { return c & 0x80; })) << japanese;
    }
}

// Both commands' refusals: the status, and a word of the message that names the argument or the rule.
TEST(CommandLine, RefusesBadArgumentsWithStatusAndMessage)
{
    const struct { std::string args; const char* word; int status = 2; } cases[] = {
        {"frobnicate", "frobnicate"}, {"table 11", "unknown law"}, {"table 10", "--scca B C"},
        {"table two-point", "--points"},
        {"table 7 --points 0.3 nan 0.7 0.8", "finite"}, {"table 7 --points 0.3 0.2 inf 0.8", "finite"},
        {"table 7 --points 0.7 0.2 0.3 0.8", "0 < TA < TB < 1"}, {"cam 7", "--points"}, {"--help", "laws", 0},
        {"table 7 --points 0.3 -1e308 0.30000000000000004 1e308", "overflows"}, {"cam 10", "law"},
        {"laws --points 0.3 -1e308 0.30000000000000004 1e308", "overflows"}, {"cam 2 --rise 0", "--rise"},
        {"table 1 --samples 0", "--samples"}, {"table 1 --samples -3", "--samples"}, {"cam 2 --lift -5", "--lift"},
        {"table 1 --samples ten", "--samples"}, {"table 1 --samples 100001", "100000"},
        {"plot 0 1 2 3 -o " + scratch("four.svg"), "at most 3"}, {"plot 2 --lang fr -o x.svg", "--lang"}, {"cam 2 --offset 1e999", "finite"},
        {"cam two-point --points 0.6 0.2 0.4 0.8", "--points"}, {"cam 2 --rise abc", "--rise"},
        {"cam --segment rise,90", "a rise is rise,ANGLE,LIFT,LAW"},
        {"table 1 -o /no-such-folder/t.csv", "/no-such-folder/t.csv", 1}, {"cam 2 --lift inf", "--lift"},
        {"cam 2 --base-radius nan", "--base-radius"}, {"cam 2 --base-radius 0", "from 0.001 to 100000 mm"},
        {"cam 2 --dwell -1", "--dwell"}, {"cam 2 --return -1", "--return"}, {"cam 2 --offset 50", "--offset"},
        {"cam 2 --rise 150 --dwell 100 --return 120", "360"}, {"cam 2 --follower cup", "--follower"},
        {"cam 2 --follower roller --offset=-60", "--offset"}, {"cam 2 --roller-radius 5", "--roller-radius"},
        {"cam 2 --follower roller --roller-radius 0", "--roller-radius"}, {"cam 2 --profile cam.png", "--profile"},
        {"cam 2 --per-degree 0", "--per-degree"}, {"cam 2 --per-degree 101", "--per-degree"},
        {"cam 2 --table /no-such-folder/t.csv", "--table: cannot write", 1},
        {"cam 2 --profile /no-such-folder/p.dxf", "--profile: cannot write", 1},
    };
    for (const auto& c : cases) {
        const Outcome result = runCamprofile(c.args);
        EXPECT_EQ(result.status, c.status) << c.args << "\n" << result.err;
        EXPECT_NE((c.status ? result.err : result.out).find(c.word), std::string::npos) << c.args << ": " << result.err;
    }
}

// A picture's curve read back through its own axis: the outermost numeric labels give the value axis (a label's
// text stands 4 units below its tick), the T or r labels (or, lacking them, the frame's ends as 0° and 360°) the
// other; the outermost value labels must stand at the frame's ends, the extent of its vertical grid lines. The
// curve is the block's first polyline, or its first of the colour `stroke`.
struct ReadChart { double x0, x1, xFrom, xTo, y0, y1, yFrom, yTo, top, bottom;
                   int xLabels; std::vector<double> px, py, yLabels; };

ReadChart readChart(const std::string& block, double rightEnd, bool logarithmic, const std::string& stroke = "")
{
    ReadChart c{1e9, -1e9, 0, 0, 0, 0, 1e9, -1e9, 1e9, -1e9, 0, {}, {}, {}};
    const std::regex label(R"re(<text x="([-\d.]+)" y="([-\d.]+)" text-anchor="(end|middle)">([-\d.e]+)</text>)re");
    for (std::sregex_iterator m(block.begin(), block.end(), label), end; m != end; ++m) {
        const double x = std::stod((*m)[1]), y = std::stod((*m)[2]) - 4, label = std::stod((*m)[4]);
        const double value = logarithmic && (*m)[3] == "end" ? std::log10(label) : label;
        c.xLabels += (*m)[3] == "middle";
        if ((*m)[3] == "end")
            c.yLabels.push_back(value);
        if ((*m)[3] == "middle" && x < c.x0) c.x0 = x, c.xFrom = value;
        if ((*m)[3] == "middle" && x > c.x1) c.x1 = x, c.xTo = value;
        if ((*m)[3] == "end" && value < c.yFrom) c.yFrom = value, c.y0 = y;
        if ((*m)[3] == "end" && value > c.yTo) c.yTo = value, c.y1 = y;
    }
    const std::regex vertical(R"re(<line x1="([-\d.]+)" y1="([-\d.]+)" x2="\1" y2="([-\d.]+)")re");
    for (std::sregex_iterator m(block.begin(), block.end(), vertical), end; m != end; ++m) {
        c.top = std::min(c.top, std::stod((*m)[2]));
        c.bottom = std::max(c.bottom, std::stod((*m)[3]));
        // No horizontal labels: the frame's left and right ends stand for 0 and rightEnd.
        if (rightEnd > 0)
            c.x0 = std::min(c.x0, std::stod((*m)[1])), c.x1 = std::max(c.x1, std::stod((*m)[1])), c.xTo = rightEnd;
    }
    std::sort(c.yLabels.begin(), c.yLabels.end());
    const std::string curve = stroke.empty() ? "points=\"" : "stroke=\"" + stroke + "\" stroke-width=\"1.5\" points=\"";
    std::istringstream points(block.substr(block.find(curve) + curve.size()));
    for (double x, y; points >> x && points.get() == ',' && points >> y;)
        c.px.push_back(c.xFrom + (x - c.x0) / (c.x1 - c.x0) * (c.xTo - c.xFrom)),
        c.py.push_back(c.yFrom + (y - c.y0) / (c.y1 - c.y0) * (c.yTo - c.yFrom));
    return c;
}

// Each block is the n-th <g> of the picture (the whole picture for -1); its first polyline is the curve checked.
// Truths: the cycloid's closed forms S = T − sin 2πT/2π, V = 1 − cos 2πT, A = 2π sin 2πT; the undamped
// residual amplitude of a cycloid rise |sin πr|/(πr|r²−1|) (the free vibration after the rise solved by hand),
// compared on log10 away from its zeros; the lift column of the same cam's --table, a second output.
// Horizontal labels: T every 0.2 over 0 to 1; r over 0 to the default 20 at the smallest 1-2-5 step giving at most
// 10 intervals, 2, so 11 labels. Tolerance: half a percent of the labelled span, so a point a few percent off fails.
TEST(Pictures, PutTheirPointsWhereTheValuesAre)
{
    ASSERT_EQ(runCamprofile("cam cycloid --table " + scratch("lift.csv")).status, 0);
    std::map<double, double> lift;   // theta in degrees → s in mm, every 0.1° (at most 0.1 mm apart)
    std::istringstream csv(readFile(scratch("lift.csv")));
    for (std::string row; std::getline(csv, row);)
        if (row[0] != 't') lift[std::stod(row)] = std::stod(row.substr(row.find(',') + 1));
    // Past the table's last row (359.9°) the last row holds: the lift is back at rest there.
    const auto liftAt = [&lift](double deg) {
        const auto row = lift.lower_bound(std::min(deg, 360.0) - 0.05);
        return (row == lift.end() ? std::prev(row) : row)->second;
    };
    // The picture, its block, a logarithmic value axis, the angle the frame's right end stands for, the count of
    // horizontal labels (0: none), the vertical grid's step and the truth.
    struct Case { std::string command; int block; bool logarithmic; double rightEnd; int xLabels; double xGrid;
                  std::function<double(double)> truth; };
    const Case cases[] = {
        {"plot cycloid -o", 0, false, 0, 6, 0.1, [](double T) { return T - std::sin(2 * M_PI * T) / (2 * M_PI); }},
        {"plot cycloid -o", 1, false, 0, 6, 0.1, [](double T) { return 1 - std::cos(2 * M_PI * T); }},
        {"plot cycloid -o", 2, false, 0, 6, 0.1, [](double T) { return 2 * M_PI * std::sin(2 * M_PI * T); }},
        {"spectrum cycloid --damping 0 -o", -1, true, 0, 11, 2, [](double r) {
             const double a = std::log10(std::fabs(std::sin(M_PI * r) / (M_PI * r * (r * r - 1))));
             return std::fabs(r - std::round(r)) < 0.1 || a < -3 ? NAN : a;
         }},
        // A lift scales with h: 35 mm over six intervals asks for a step of ten, past 1, 2 and 5.
        {"cam cycloid --lift 35 --plot", 0, false, 360, 0, 30, [&liftAt](double deg) { return liftAt(deg) * 35 / 60; }},
        {"cam cycloid --plot", 0, false, 360, 0, 30, liftAt},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(runCamprofile(c.command + " " + scratch("chart.svg")).status, 0) << c.command;
        std::string block = readFile(scratch("chart.svg"));
        EXPECT_GT(expectDrawnOnThePage(block, c.command), 100);
        for (int n = 0; n <= c.block; n++)
            block = block.substr(block.find("<g>") + 3);
        block = block.substr(0, block.find("</g>"));
        const ReadChart chart = readChart(block, c.rightEnd, c.logarithmic);
        EXPECT_EQ(chart.xLabels, c.xLabels) << c.command;
        EXPECT_NEAR(std::max(chart.y0, chart.y1), chart.bottom, 0.01) << c.command;
        EXPECT_NEAR(std::min(chart.y0, chart.y1), chart.top, 0.01) << c.command;
        int checked = 0;
        for (size_t i = 0; i < chart.px.size(); i++) {
            const double truth = c.truth(chart.px[i]);
            if (std::isnan(truth)) continue;
            checked++;
            EXPECT_NEAR(chart.py[i], truth, 0.005 * (chart.yTo - chart.yFrom)) << c.command << " at " << chart.px[i];
        }
        EXPECT_GT(checked, 20) << c.command;
        // The grid and the axes (the thin lines) stand on whole steps of their axis: vertical ones every xGrid,
        // horizontal ones across the whole frame on a labelled step (1 to 9 times a decade on a logarithmic axis).
        const double yStep = chart.yLabels[1] - chart.yLabels[0];
        // A linear scale steps by 1, 2 or 5 times a power of ten.
        const double mantissa = yStep / std::pow(10, std::floor(std::log10(yStep) + 1e-9));
        EXPECT_TRUE(c.logarithmic || std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2) < 1e-6 ||
                    std::fabs(mantissa - 5) < 1e-6) << c.command << ": a step of " << yStep;
        const std::regex thin(
            R"re(<line x1="([-\d.]+)" y1="([-\d.]+)" x2="([-\d.]+)" y2="([-\d.]+)" stroke="[^"]+" stroke-width="1[.25]*")re");
        for (std::sregex_iterator m(block.begin(), block.end(), thin), end; m != end; ++m) {
            const double x1 = std::stod((*m)[1]), y1 = std::stod((*m)[2]), x2 = std::stod((*m)[3]);
            const double at = x1 == x2 ? chart.xFrom + (x1 - chart.x0) / (chart.x1 - chart.x0) * (chart.xTo - chart.xFrom)
                                       : chart.yFrom + (y1 - chart.y0) / (chart.y1 - chart.y0) * (chart.yTo - chart.yFrom);
            const double steps = x1 == x2        ? at / c.xGrid
                                 : c.logarithmic ? std::pow(10, at - std::floor(at + 1e-6))
                                                 : (at - chart.yFrom) / yStep;
            EXPECT_NEAR(steps, std::round(steps), 0.01) << c.command << ": a line at " << at;
            if (x1 != x2) {
                EXPECT_TRUE(x1 == chart.x0 && x2 == chart.x1 && y1 == std::stod((*m)[4]) && y1 >= chart.top &&
                            y1 <= chart.bottom) << (*m)[0];
            }
        }
    }
    // The harmonic's jumps of the acceleration: each infinity arrow ends inside its chart's frame.
    ASSERT_EQ(runCamprofile("cam harmonic --plot " + scratch("jumps.svg")).status, 0);
    const std::string jumps = readFile(scratch("jumps.svg"));
    const std::regex frameBox(R"re(<rect x="[-\d.]+" y="([-\d.]+)" width="[-\d.]+" height="([-\d.]+)" fill="none")re");
    const std::regex arrow(R"re(y2="([-\d.]+)"[^>]*infinity-arrow)re");
    int arrows = 0;
    for (size_t at = jumps.find("<g>"); at != std::string::npos; at = jumps.find("<g>", at + 1)) {
        const std::string chart = jumps.substr(at, jumps.find("</g>", at) - at);
        std::smatch box;
        if (!std::regex_search(chart, box, frameBox))
            continue;
        const double top = std::stod(box[1]), bottom = top + std::stod(box[2]);
        for (std::sregex_iterator m(chart.begin(), chart.end(), arrow), end; m != end; ++m, ++arrows)
            EXPECT_TRUE(std::stod((*m)[1]) > top && std::stod((*m)[1]) < bottom) << (*m)[0];
    }
    EXPECT_EQ(arrows, 2);
    // The last picture's curvature chart shades the report's concave stretches, each once, read through its frame.
    const nlohmann::json concave = nlohmann::json::parse(runCamprofile("cam cycloid --json").out)["concave"];
    std::string radius = readFile(scratch("chart.svg"));
    radius = radius.substr(radius.rfind("<g>"));
    const ReadChart frame = readChart(radius, 360, false);
    const std::regex shade(R"re(<rect x="([-\d.]+)" y="[-\d.]+" width="([-\d.]+)"[^>]*fill-opacity="0.3")re");
    std::vector<std::array<double, 2>> shaded;
    for (std::sregex_iterator m(radius.begin(), radius.end(), shade), end; m != end; ++m) {
        const double from = (std::stod((*m)[1]) - frame.x0) / (frame.x1 - frame.x0) * 360;
        shaded.push_back({from, from + std::stod((*m)[2]) / (frame.x1 - frame.x0) * 360});
    }
    ASSERT_EQ(shaded.size(), concave.size());
    for (size_t i = 0; i < shaded.size(); i++)
        for (int end : {0, 1})
            EXPECT_NEAR(shaded[i][end], concave[i][end].get<double>(), 0.01) << "concave stretch " << i;
    // The profile at full size, y upwards: the base circle of 50 mm, the contour (a knife's, so its pitch curve)
    // between 50 and 50 + 60 mm from the centre, through (0, −110) at the outer dwell's middle (half a turn from the
    // follower on +y); the view box (x, −y top, width, height) the extent of the contour and the follower's stem
    // with a 5 mm margin, and at most a quarter of the longest arc's chord more (an arc under 180° bulges less).
    ASSERT_EQ(runCamprofile("cam cycloid --profile " + scratch("profile.svg")).status, 0);
    const std::string svg = readFile(scratch("profile.svg"));
    EXPECT_GT(expectDrawnOnThePage(svg, "the profile"), 5);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, std::regex(R"re(id="base-circle"[^>]*r="([\d.]+)")re")));
    EXPECT_NEAR(std::stod(m[1]), 50, 1e-6);
    std::istringstream d(svg.substr(svg.find("d=\"", svg.find("cam-contour")) + 3));
    double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9, rMin = 1e9, rMax = 0, nearest = 1e9;
    double chord = 0, lastX = NAN, lastY = NAN;
    for (std::string word; d >> word && word != "Z" && word.find('"') == std::string::npos;) {
        double skip, x, y;
        if (word == "A")
            d >> skip >> skip >> skip >> skip >> skip;
        if (!(d >> x >> y)) break;
        chord = std::max(chord, std::isnan(lastX) ? 0 : std::hypot(x - lastX, y - lastY)), lastX = x, lastY = y;
        xMin = std::min(xMin, x), xMax = std::max(xMax, x), yMin = std::min(yMin, y), yMax = std::max(yMax, y);
        rMin = std::min(rMin, std::hypot(x, y)), rMax = std::max(rMax, std::hypot(x, y));
        nearest = std::min(nearest, std::hypot(x, y + 110));
    }
    EXPECT_NEAR(rMin, 50, 1e-3);
    EXPECT_NEAR(rMax, 110, 1e-3);
    EXPECT_LT(nearest, 0.01);
    ASSERT_TRUE(std::regex_search(svg, m, std::regex(R"re(viewBox="([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)")re")));
    const double box[4] = {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
    const std::string follower = svg.substr(svg.find("id=\"follower\""));
    ASSERT_TRUE(std::regex_search(follower, m, std::regex(R"re(<line [^>]*y2="([-\d.]+)")re")));
    yMax = std::max(yMax, std::stod(m[1]));
    // How far each edge (left, top, right, bottom; y flipped) stands beyond the drawing.
    const double beyond[4] = {xMin - box[0], -yMax - box[1], box[0] + box[2] - xMax, box[1] + box[3] + yMin};
    for (int i = 0; i < 4; i++) {
        EXPECT_GE(beyond[i], 5 - 1e-5) << "view box edge " << i;
        EXPECT_LE(beyond[i], 5 + chord / 4 + 1e-5) << "view box edge " << i;
    }
    // Every circle drawn (the base circle, the roller, the arm's pivot far out on the left) stands inside the view
    // box by the margin at least.
    ASSERT_EQ(runCamprofile("cam --segment rise,120,20,2 --segment return,120,20,2 --follower oscillating-roller "
                            "--pivot-distance -150 --arm-length 120 --profile " + scratch("arm.svg")).status, 0);
    const std::string arm = readFile(scratch("arm.svg"));
    EXPECT_GT(expectDrawnOnThePage(arm, "the oscillating roller's profile"), 5);
    ASSERT_TRUE(std::regex_search(arm, m, std::regex(R"re(viewBox="([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)")re")));
    const double armBox[4] = {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
    const std::regex circle(R"re(<circle [^>]*cx="([-\d.]+)" cy="([-\d.]+)" r="([\d.]+)")re");
    int circles = 0;
    for (std::sregex_iterator c(arm.begin(), arm.end(), circle), end; c != end; ++c, circles++)
        for (int axis : {0, 1}) {
            const double centre = std::stod((*c)[1 + axis]), r = std::stod((*c)[3]);
            EXPECT_GE(centre - r - armBox[axis], 5 - 1e-5) << (*c)[0];
            EXPECT_GE(armBox[axis] + armBox[axis + 2] - centre - r, 5 - 1e-5) << (*c)[0];
        }
    EXPECT_EQ(circles, 3);
    // The arm drawn from where the design puts its pivot to the roller's centre, its length the arm's, whichever
    // way the cam turns (a counter-clockwise cam is computed as a mirrored twin); a flat face spans the contact's
    // travel that the report gives (contact_min .. contact_max from its stem at x = 0).
    const std::regex line(R"re(<line x1="([-\d.]+)" y1="([-\d.]+)" x2="([-\d.]+)" y2="([-\d.]+)")re");
    for (const char* turn : {"cw", "ccw"}) {
        ASSERT_EQ(runCamprofile(std::string("cam cycloid --follower oscillating-roller --pivot-distance -150 "
                                            "--arm-length 120 --turn ") + turn + " --profile " +
                                scratch("arm.svg")).status, 0);
        const std::string drawn = readFile(scratch("arm.svg")), follower = drawn.substr(drawn.find("id=\"follower\""));
        ASSERT_TRUE(std::regex_search(follower, m, line)) << turn;
        EXPECT_NEAR(std::stod(m[1]), -150, 1e-6) << turn;
        const double length = std::hypot(std::stod(m[3]) - std::stod(m[1]), std::stod(m[4]) - std::stod(m[2]));
        EXPECT_NEAR(length, 120, 1e-5) << turn;
    }
    const Outcome flat = runCamprofile("cam cycloid --follower flat --json --profile " + scratch("flat.svg"));
    ASSERT_EQ(flat.status, 0);
    const std::string drawn = readFile(scratch("flat.svg")), face = drawn.substr(drawn.find("id=\"follower\""));
    ASSERT_TRUE(std::regex_search(face, m, line));
    const nlohmann::json contact = nlohmann::json::parse(flat.out);
    EXPECT_LT(std::stod(m[1]), contact["contact_min"].get<double>());
    EXPECT_GT(std::stod(m[3]), contact["contact_max"].get<double>());
    // The turn plot names each segment: a poly by its degree (a single dwell's is the 6th), a rise by its law. The
    // report's lift is the largest, the single dwell's at its middle (by its symmetry), not the rise's 10 mm.
    const Outcome dwell = runCamprofile("cam --json --segment poly,120,0,via=0.5:20 --segment dwell,60 --segment "
                                        "rise,60,10,2 --segment return,60,10,2 --plot " + scratch("poly.svg"));
    ASSERT_EQ(dwell.status, 0);
    EXPECT_EQ(nlohmann::json::parse(dwell.out)["lift"], 20.0);
    const std::string poly = readFile(scratch("poly.svg"));
    EXPECT_LT(poly.find(">poly 6th degree<"), poly.find(">rise 10 mm cycloid<"));
    EXPECT_NE(poly.find(">rise 10 mm cycloid<"), std::string::npos);
}

// A barrel's turn plot: each curve found by its legend's name (the swatch before the name is the curve's colour) and
// read back through its chart's axis against the development's closed forms at distance t from the axis, for the
// cycloid rise of 30 mm over 90° (s' = (h / beta)(1 - cos 2 pi T), s'' = (2 pi h / beta²) sin 2 pi T, T = theta /
// beta) and its mirrored return: the pressure angle atan(s' / t) signed as s' and rho(t) = (t² + s'²)^(3/2) /
// (t |s''|) up to the chart's clip, 1.5 R = 75 mm. Tolerance: half a percent of the labelled span, as above.
TEST(Pictures, ABarrelsTurnPlotDrawsItsPressureAnglesAndRadiiAtTheirDistances)
{
    ASSERT_EQ(runCamprofile("cam cycloid --cam barrel --lift 30 --rise 90 --dwell 90 --return 90 --roller-radius 8 "
                            "--barrel-radius 50 --groove-depth 10 --plot " + scratch("barrel.svg")).status, 0);
    const std::string svg = readFile(scratch("barrel.svg"));
    EXPECT_GT(expectDrawnOnThePage(svg, "the barrel's turn plot"), 100);
    const auto derivatives = [](double deg, double& ds, double& dds) {
        const double beta = M_PI / 2, T = std::fmod(deg, 180) / 90, sign = deg < 180 ? 1 : -1;
        const bool moving = T <= 1;
        ds = moving ? sign * 30 / beta * (1 - std::cos(2 * M_PI * T)) : 0;
        dds = moving ? sign * 30 / (beta * beta) * 2 * M_PI * std::sin(2 * M_PI * T) : 0;
    };
    const auto pressure = [&derivatives](double deg, double t) {
        double ds, dds;
        derivatives(deg, ds, dds);
        return std::atan(ds / t) * 180 / M_PI;
    };
    const auto radius = [&derivatives](double deg, double t) {
        double ds, dds;
        derivatives(deg, ds, dds);
        return std::min(std::pow(t * t + ds * ds, 1.5) / (t * std::fabs(dds)), 75.0);
    };
    // The chart (its <g> among the picture's), the legend's name and the truth at that distance.
    const struct { int block; const char* name; double t; std::function<double(double, double)> truth; } cases[] = {
        {4, "bottom t = 40 mm", 40, pressure}, {4, "pitch t = 45 mm", 45, pressure}, {4, "top t = 50 mm", 50, pressure},
        {5, "bottom t = 40 mm", 40, radius},   {5, "top t = 50 mm", 50, radius}};
    for (const auto& c : cases) {
        std::string block = svg;
        for (int n = 0; n <= c.block; n++)
            block = block.substr(block.find("<g>") + 3);
        block = block.substr(0, block.find("</g>"));
        std::smatch legend;
        const std::regex named(std::string(">") + c.name + R"re(</text>\s*<line [^>]*stroke="(#[0-9a-f]{6})")re");
        ASSERT_TRUE(std::regex_search(block, legend, named)) << c.name;
        const ReadChart chart = readChart(block, 360, false, legend[1]);
        ASSERT_GT(chart.px.size(), 300u) << c.name;
        for (size_t i = 0; i < chart.px.size(); i++)
            EXPECT_NEAR(chart.py[i], c.truth(chart.px[i], c.t), 0.005 * (chart.yTo - chart.yFrom))
                << c.block << " " << c.name << " at " << chart.px[i];
    }
}
