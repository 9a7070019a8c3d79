// `camprofile plot`: the S, V, A and J charts of up to three laws on one SVG page.
#include <cmath>
#include <string>
#include <vector>

#include "camprofile/commands/commands.h"
#include "camprofile/input/arguments.h"
#include "camprofile/input/refusal.h"
#include "camprofile/writers/output.h"
#include "camprofile/writers/svg_plot.h"

namespace camprofile {

using namespace camdesign;

// Points per unit of T along each curve; every segment gets at least MIN_SEGMENT_POINTS.
constexpr double POINTS_PER_RISE = 600;
// With these two values, a segment spanning 0.25 of T gets ceil(600 × 0.25) = 150 intervals, while
// one spanning 0.01 gets max(20, 6) = 20.
constexpr int MIN_SEGMENT_POINTS = 20;

namespace {
// CLI11 fills these fields as it parses; --lang starts as the English picture word, so a missing
// --lang still names a listed language.
struct PlotOptions {
    std::vector<std::string> laws;
    std::vector<std::string> points, scca;
    std::string output;
    std::string language = PICTURE_LANGUAGE_WORDS[ENGLISH_PICTURE];
};
}  // namespace

// Each segment from its own start to its end: at a joint, the next double above it starts the next segment.
static std::vector<double> plotTimes(const SegmentLaw& law)
{
    // segmentLawBounds fills bounds[0..segments] with the start, each joint and the end, and
    // returns the number of segments.
    double bounds[MAX_LAW_JOINTS + 2];
    const int segments = segmentLawBounds(law, bounds);
    std::vector<double> times;
    for (int k = 0; k < segments; k++) {
        const double lo = bounds[k], hi = bounds[k + 1];
        // This is the number of intervals in the segment, so the segment adds count + 1 times: its
        // start, count − 1 interior points and its end.
        const int count = std::max(MIN_SEGMENT_POINTS, static_cast<int>(std::ceil(POINTS_PER_RISE * (hi - lo))));
        // The first segment starts at lo itself. Each later one starts one double above the joint,
        // because the previous segment already pushed the joint as its end. Both sides of a jump
        // in A are therefore sampled, each from its own segment.
        times.push_back(k == 0 ? lo : std::nextafter(lo, hi));
        for (int i = 1; i < count; i++)
            times.push_back(lo + (hi - lo) * i / count);
        times.push_back(hi);
    }
    return times;
}

// Refuses too many laws before reading any name. Each law is then sampled, checked for finite
// values and for its characteristics, and the whole set is drawn on one SVG.
static void runPlot(const PlotOptions& options)
{
    // The refusal cites the limit first, then the number of laws given.
    if (options.laws.size() > MAX_PLOTTED_LAWS)
        refuse(NoticeCode::TOO_MANY_LAWS, "LAW", {},
               {static_cast<double>(MAX_PLOTTED_LAWS), static_cast<double>(options.laws.size())});
    std::vector<int> laws;
    for (const std::string& text : options.laws)
        laws.push_back(lawFromArgument(text));

    std::vector<PlottedLaw> plotted;
    for (const SegmentLaw& law : lawsWithParameters(laws, options.points, options.scca)) {
        // samples and infiniteJerks start empty and are filled below.
        PlottedLaw entry = {law.id, plotTimes(law), {}, {}};
        // Refuses with the law's id and the first T at which any sample is not finite.
        requireFiniteLaws({law}, entry.times);
        LawCharacteristics values;
        if (!segmentLawCharacteristics(law, values))
            refuse(NoticeCode::LAW_7_OVERFLOWS, "--points");
        // These are the joints the footer says get a +∞ or −∞ arrow.
        entry.infiniteJerks = values.infiniteJerks;
        for (double T : entry.times)
            entry.samples.push_back(segmentLawAt(law, T));
        plotted.push_back(entry);
    }
    // The --lang check admits only listed words, so the dereferenced language lookup has a word it
    // knows.
    writeOutput(options.output, motionPlotSvg(plotted, pictureWords(*pictureLanguageByWord(options.language))));
}

void addPlotCommand(CLI::App& app)
{
    // The shared pointer keeps the options alive inside the callback after this function returns.
    auto options = std::make_shared<PlotOptions>();
    CLI::App* command = app.add_subcommand("plot", "S, V, A and J charts of up to three laws, as an SVG file");
    command->footer("The laws are drawn in red, blue and green in the order given, and named in the legend.\n"
                    "Where the acceleration jumps, the jerk is infinite: an arrow marked +∞ or −∞ stands there.\n");
    command->add_option("LAW", options->laws, "one to three laws, each " + lawArgumentHelp())->required();
    addPointsOption(*command, options->points);
    addSccaOption(*command, options->scca);
    addOutputOption(*command, options->output, "the SVG file to write")->required();
    addLanguageOption(*command, options->language);
    // The callback runs after CLI11 has parsed every value, so empty values are refused before any
    // work.
    command->callback([command, options] {
        refuseEmptyValues(*command);
        runPlot(*options);
    });
}

} // namespace camprofile
