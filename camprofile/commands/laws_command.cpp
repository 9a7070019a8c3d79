// `camprofile laws`: the characteristic values Vm, Am, Jm and (A·V)m of every law, as a text table or JSON.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "camdesign/motion/segment_law.h"
#include "camdesign/text/number_text.h"
#include "camprofile/commands/commands.h"
#include "camprofile/input/arguments.h"
#include "camprofile/input/refusal.h"
#include "camprofile/writers/output.h"
#include "curves/motion_tables.h"

namespace camprofile {

using namespace camdesign;

namespace {
struct LawsOptions {
    std::vector<std::string> points, scca;
    bool json = false;
};

struct LawRow {
    SegmentLaw law;
    LawCharacteristics values;
};
}  // namespace

// Width of the name column: the longest name, "2 intermittent points given cam curve", and two spaces.
constexpr int NAME_WIDTH = 40;
// Width of a number column: four decimals of values up to 9999 and a space; wider where a value needs it.
constexpr size_t NUMBER_WIDTH = 10;

static std::string padded(const std::string& text, size_t width)
{
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// Every column as wide as its widest value and a space, so that columns never run together.
static std::string textTable(const std::vector<LawRow>& rows)
{
    const auto columns = [](const LawCharacteristics& values) {
        return std::array<std::string, 4>{fixedText(values.Vm, 4), fixedText(values.Am, 4), fixedText(values.Jm, 4),
                                          fixedText(values.AVm, 4)};
    };
    std::array<size_t, 4> widths = {NUMBER_WIDTH, NUMBER_WIDTH, NUMBER_WIDTH, NUMBER_WIDTH};
    for (const LawRow& row : rows) {
        const std::array<std::string, 4> texts = columns(row.values);
        for (size_t q = 0; q < texts.size(); q++)
            widths[q] = std::max(widths[q], texts[q].size() + 1);
    }
    // "(A·V)m" stands over the jerk's mark (two columns) and the last number; "·" takes two bytes and one column.
    std::string text = "law  " + std::string("name") + std::string(NAME_WIDTH - 4, ' ') + padded("Vm", widths[0]) +
                       padded("Am", widths[1]) + padded("Jm", widths[2]) + padded("(A·V)m", widths[3] + 3) + '\n';
    for (const LawRow& row : rows) {
        const std::string name = segmentLawName(row.law.id);
        const std::array<std::string, 4> texts = columns(row.values);
        text += std::to_string(row.law.id) + (row.law.id < 10 ? "    " : "   ") + name + std::string(NAME_WIDTH - name.size(), ' ') +
                padded(texts[0], widths[0]) + padded(texts[1], widths[1]) + padded(texts[2], widths[2]) +
                (row.values.infiniteJerks.empty() ? "  " : " ∞") + padded(texts[3], widths[3]) + '\n';
    }
    text += "Jm: largest |J| inside the segments; ∞: the jerk is also infinite where A jumps.\n";
    return text;
}

static std::string jsonTable(const std::vector<LawRow>& rows)
{
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (const LawRow& row : rows)
        table.push_back({{"law", row.law.id},
                         {"name", segmentLawName(row.law.id)},
                         {"Vm", row.values.Vm},
                         {"Am", row.values.Am},
                         {"Jm", row.values.Jm},
                         {"jerk_infinite", !row.values.infiniteJerks.empty()},
                         {"AVm", row.values.AVm}});
    return table.dump(2) + '\n';
}

static void runLaws(const LawsOptions& options)
{
    std::vector<int> laws;
    for (int law = 0; law < SEGMENT_LAW_COUNT; law++)
        if ((law != TWO_POINT_CURVE || !options.points.empty()) && (law != SCCA_LAW || !options.scca.empty()))
            laws.push_back(law);

    std::vector<LawRow> rows;
    for (const SegmentLaw& law : lawsWithParameters(laws, options.points, options.scca)) {
        LawRow row = {law, {}};
        if (!segmentLawCharacteristics(law, row.values))
            refuse(NoticeCode::LAW_7_OVERFLOWS, "--points");
        rows.push_back(row);
    }
    writeOutput("", options.json ? jsonTable(rows) : textTable(rows));
}

void addLawsCommand(CLI::App& app)
{
    auto options = std::make_shared<LawsOptions>();
    CLI::App* command = app.add_subcommand("laws", "characteristic values Vm, Am, Jm and (A·V)m of every law");
    command->footer("One row per law 0..10, law 7 only when --points are given, law 10 only with --scca.\n"
                    "Vm = max |V|, Am = max |A|,\n"
                    "Jm = the largest |J| inside the segments, marked ∞ where A jumps and the jerk is infinite,\n"
                    "(A·V)m = max A·V. Computed from the laws' formulas, not from sampled tables.\n");
    addPointsOption(*command, options->points);
    addSccaOption(*command, options->scca);
    command->add_flag("--json", options->json,
                      "print a JSON array of objects with the keys law, name, Vm, Am, Jm, jerk_infinite, AVm");
    command->callback([command, options] {
        refuseEmptyValues(*command);
        runLaws(*options);
    });
}

} // namespace camprofile
