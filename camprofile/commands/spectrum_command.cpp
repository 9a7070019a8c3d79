// `camprofile spectrum`: the residual vibration each law leaves after a rest-to-rest rise, against the ratio of
// rise time to natural period, as a summary or JSON, a CSV table and an SVG chart.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "camdesign/design/vocabulary.h"
#include "camdesign/dynamics/residual_spectrum.h"
#include "camdesign/text/number_text.h"
#include "camdesign/text/report_words.h"
#include "camprofile/commands/commands.h"
#include "camprofile/input/arguments.h"
#include "camprofile/input/drawing_format.h"
#include "camprofile/input/refusal.h"
#include "camprofile/writers/output.h"
#include "camprofile/writers/svg_plot.h"
#include "camprofile/writers/svg_spectrum.h"

namespace camprofile {

using namespace camdesign;

// The ratios and damping a spectrum may be asked for: beyond them the chart says nothing a designer uses, and the
// count bounds the work and the files.
constexpr double LOWEST_RATIO = 0.01, HIGHEST_RATIO = 100;
// Kept as a double so it compares directly with the ratio count, which is computed as a double.
constexpr double MOST_RATIOS = 100000;
// Damping stays below 1, so the follower train is always underdamped.
constexpr double HIGHEST_DAMPING = 0.99;
// The damping of a real follower train when none is given.
constexpr double DEFAULT_DAMPING = 0.05;

namespace {
// An empty string means the option was not given: damping and ratios then take their defaults, and
// an empty table or output writes no such file.
struct SpectrumOptions {
    std::vector<std::string> laws;
    std::vector<std::string> points, scca;
    std::string damping, ratios, table, output;
    std::string language = PICTURE_LANGUAGE_WORDS[ENGLISH_PICTURE];
    bool json = false;
};

// amplitudes runs parallel to the ratios, one A/h per ratio; peaks are the largest residuals
// quoted in the summary.
struct LawSpectrum {
    int law;
    std::vector<double> amplitudes;
    std::vector<ResidualPeak> peaks;
};
}  // namespace

// Returns 0.05 when --damping was not given. Otherwise any finite decimal from 0 to 0.99 inclusive
// passes, 0 meaning no damping.
static double dampingFromArgument(const std::string& text)
{
    if (text.empty())
        return DEFAULT_DAMPING;
    const double zeta = finiteNumberFromArgument(text, "--damping");
    if (zeta < 0 || zeta > HIGHEST_DAMPING)
        refuse(NoticeCode::RUNNING_OUT_OF_RANGE, "--damping", {"'" + text + "'"}, {0, HIGHEST_DAMPING, 1, 1});
    return zeta;
}

// FROM:TO:STEP, each a decimal number, within the ratios allowed and giving no more ratios than allowed.
static RatioRange ratiosFromArgument(const std::string& text)
{
    // An absent --ratios gives a value-initialised RatioRange, whose values come from RatioRange
    // itself.
    if (text.empty())
        return {};
    // Splits on every colon, keeping empty parts: "1:2" gives two parts and is refused, while "::"
    // gives three empty parts, which the number check then refuses.
    std::vector<std::string> parts = {""};
    for (char c : text)
        if (c == ':')
            parts.emplace_back();
        else
            parts.back() += c;
    if (parts.size() != 3)
        refuse(NoticeCode::RATIOS_NOT_RANGE, "--ratios", {text});
    const RatioRange range = {finiteNumberFromArgument(parts[0], "--ratios", "FROM"),
                              finiteNumberFromArgument(parts[1], "--ratios", "TO"),
                              finiteNumberFromArgument(parts[2], "--ratios", "STEP")};
    // FROM must be below TO, both within 0.01 to 100, and STEP must be positive. A STEP larger
    // than the span still passes and gives one ratio.
    if (range.from < LOWEST_RATIO || range.to > HIGHEST_RATIO || range.from >= range.to || range.step <= 0)
        refuse(NoticeCode::RATIOS_OUT_OF_RANGE, "--ratios", {text}, {LOWEST_RATIO, HIGHEST_RATIO});
    // The 1e-6 keeps an inexact division from losing the last ratio: 0.5:20:0.01 gives 19.5 /
    // 0.01, about 1950, floored to 1950, plus one is 1951 ratios.
    const double count = std::floor((range.to - range.from) / range.step + 1e-6) + 1;
    if (count > MOST_RATIOS)
        refuse(NoticeCode::RATIOS_TOO_MANY, "--ratios", {text}, {count, MOST_RATIOS});
    return range;
}

// Writes one row per ratio and one column per law, in the order given. It reads amplitudes[i] for
// each ratio, so every law's amplitudes must be as long as ratios.
static std::string csvTable(const std::vector<double>& ratios, const std::vector<LawSpectrum>& laws)
{
    std::string csv = "ratio";
    for (const LawSpectrum& law : laws)
        csv += std::string(",") + LAW_WORDS[law.law].name;
    csv += '\n';
    for (size_t i = 0; i < ratios.size(); i++) {
        csv += shortestText(ratios[i]);
        for (const LawSpectrum& law : laws)
            csv += ',' + shortestText(law.amplitudes[i]);
        csv += '\n';
    }
    return csv;
}

// Echoes the damping and the range as parsed, then per law its id, its name and its quoted peaks.
static std::string jsonSummary(double zeta, const RatioRange& range, const std::vector<LawSpectrum>& laws)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LawSpectrum& law : laws) {
        nlohmann::ordered_json peaks = nlohmann::ordered_json::array();
        for (const ResidualPeak& peak : law.peaks)
            peaks.push_back({{"beyond_ratio", peak.beyond}, {"ratio", peak.ratio}, {"residual", peak.amplitude}});
        list.push_back({{"law", law.law}, {"name", LAW_WORDS[law.law].name}, {"largest_residual", peaks}});
    }
    nlohmann::ordered_json summary = {{"damping_ratio", zeta},
                                      {"ratios", {{"from", range.from}, {"to", range.to}, {"step", range.step}}},
                                      {"laws", list}};
    return summary.dump(2) + '\n';
}

// Names are padded to the longest, so the peak columns line up. A law with no peak within the
// ratios gets the no-ratio wording in place of the newline.
static std::string textSummary(double zeta, const std::vector<LawSpectrum>& laws, const PictureWords& words,
                               const ReportWords& w)
{
    std::string text = w(ReportWord::SPECTRUM_HEADING) + significantText(zeta, 6) + w(ReportWord::SPECTRUM_COLON);
    // English names the laws by their command-line names, another language by the pictures' names.
    const auto nameOf = [&](int law) {
        return w.language == ENGLISH_PICTURE ? std::string(LAW_WORDS[law].name) : pictureLawWord(words, law);
    };
    // For example, names of 5 and 9 characters make the shorter one take 4 spaces after its colon.
    size_t width = 0;
    for (const LawSpectrum& law : laws)
        width = std::max(width, nameOf(law.law).size());
    for (const LawSpectrum& law : laws) {
        const std::string name = nameOf(law.law);
        text += name + w(ReportWord::SPECTRUM_LAW_COLON) + std::string(width - name.size(), ' ');
        for (const ResidualPeak& peak : law.peaks)
            text += "  r > " + significantText(peak.beyond, 6) + ": " + fixedText(peak.amplitude, 5) +
                    w(ReportWord::SPECTRUM_AT) + fixedText(peak.ratio, 3) + w(ReportWord::SPECTRUM_AT_END);
        text += law.peaks.empty() ? w(ReportWord::SPECTRUM_NO_RATIO) : "\n";
    }
    return text;
}

// Every argument is checked, and the output combinations are refused, before any spectrum is
// computed. Then each law's amplitudes and peaks are built, and the table, the chart and the
// summary are written.
static void runSpectrum(const SpectrumOptions& options)
{
    if (options.laws.size() > MAX_PLOTTED_LAWS)
        refuse(NoticeCode::TOO_MANY_LAWS, "LAW", {},
               {static_cast<double>(MAX_PLOTTED_LAWS), static_cast<double>(options.laws.size())});
    std::vector<int> ids;
    for (const std::string& text : options.laws)
        ids.push_back(lawFromArgument(text));
    const std::vector<SegmentLaw> shaped = lawsWithParameters(ids, options.points, options.scca);
    const double zeta = dampingFromArgument(options.damping);
    const RatioRange range = ratiosFromArgument(options.ratios);
    // The table cannot go to standard output, which is kept for the summary or the chart.
    if (options.table == "-")
        refuse(NoticeCode::TABLE_TO_STANDARD_OUTPUT, "--table");
    // The chart on standard output takes the summary's place, which JSON cannot share.
    if (options.output == "-" && options.json)
        refuse(NoticeCode::FILE_TO_STANDARD_OUTPUT, "-o");
    // The chart file's format is judged from its name, and anything but SVG is refused.
    if (!options.output.empty() && options.output != "-" && profileFormatFor(options.output) != SVG_PROFILE)
        refuse(NoticeCode::OUTPUT_NOT_SVG, "-o", {options.output});
    // A table and a chart given the same file are refused, so neither can overwrite the other.
    if (!options.table.empty() && !options.output.empty() && sameOutputFile(options.table, options.output))
        refuse(NoticeCode::SAME_OUTPUT_FILE, "--table", {options.output, "-o"});

    const std::vector<double> ratios = spectrumRatios(range);
    std::vector<LawSpectrum> laws;
    for (const SegmentLaw& law : shaped) {
        // Each law is normalised first. The spectrum is built for the damping and up to the
        // largest ratio asked, which is the last in the list.
        const ResidualSpectrum spectrum(normalizedLaw(law), zeta, ratios.back());
        LawSpectrum entry = {law.id, spectrum.amplitudes(ratios), {}};
        // The peaks are picked from the amplitudes already computed, beyond r = 1, 2, 3 and 5 as
        // the footer says.
        entry.peaks = quotedResiduals(spectrum, ratios, entry.amplitudes);
        laws.push_back(entry);
    }
    std::vector<OutputFile> files;
    if (!options.table.empty())
        files.push_back({options.table, csvTable(ratios, laws), "--table"});
    std::vector<SpectrumCurve> curves;
    for (const LawSpectrum& law : laws)
        curves.push_back({law.law, law.amplitudes});
    const PictureWords& words = pictureWords(*pictureLanguageByWord(options.language));
    // The summary is built before the branch below, even when "-o -" leaves it unprinted.
    const std::string summary = options.json ? jsonSummary(zeta, range, laws) : textSummary(zeta, laws, words, ReportWords{*pictureLanguageByWord(options.language)});
    // "-o -": the chart on standard output, in place of the summary.
    if (options.output == "-") {
        writeFiles(files);
        writeOutput("-", spectrumSvg(ratios, curves, zeta, words));
        return;
    }
    // Otherwise the chart joins the files, and the summary is printed with them.
    if (!options.output.empty())
        files.push_back({options.output, spectrumSvg(ratios, curves, zeta, words), "-o"});
    writeFilesAndReport(files, summary);
}

void addSpectrumCommand(CLI::App& app)
{
    // The shared pointer keeps the options alive inside the callback after this function returns.
    auto options = std::make_shared<SpectrumOptions>();
    CLI::App* command =
        app.add_subcommand("spectrum", "the residual vibration each law leaves after a rise, against rise time over "
                                       "natural period");
    command->footer("A rest-to-rest rise of unit lift drives a mass on a spring (no return spring) from rest; A/h is\n"
                    "the free vibration's amplitude after it. r = rise time / natural period. Prints, per law, the\n"
                    "largest A/h beyond r = 1, 2, 3 and 5 within the ratios; the chart draws the laws in red, blue\n"
                    "and green on a logarithmic A/h axis.\n");
    command->add_option("LAW", options->laws, "one to three laws, each " + lawArgumentHelp())->required();
    addPointsOption(*command, options->points);
    addSccaOption(*command, options->scca);
    command->add_option("--damping", options->damping, "ZETA: the damping ratio, 0 to 0.99 (default 0.05)");
    command->add_option("--ratios", options->ratios,
                        "FROM:TO:STEP: the ratios r, 0.01 <= FROM < TO <= 100, at most 100000 (default 0.5:20:0.01)");
    command->add_flag("--json", options->json,
                      "print JSON: damping_ratio, ratios, and per law its largest_residual beyond r = 1, 2, 3, 5");
    command->add_option("--table", options->table, "FILE.csv: the column ratio, then A/h of each law");
    addOutputOption(*command, options->output, "the SVG chart to write");
    addLanguageOption(*command, options->language);
    // The callback runs after parsing, so empty values are refused before runSpectrum.
    command->callback([command, options] {
        refuseEmptyValues(*command);
        runSpectrum(*options);
    });
}

} // namespace camprofile
