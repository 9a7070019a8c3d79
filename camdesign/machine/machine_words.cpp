// Every piece of a machine's report and timing diagram in English and Japanese, one row an id.
#include "camdesign/machine/machine_words.h"

#include "camdesign/text/table_order.h"

namespace camdesign {

namespace {

// One word's text in both languages, keyed by its id.
struct MachineWordRow {
    MachineWord id;
    const char* english;
    const char* japanese;
};

// The lookup indexes this array by the id's value, so row k must hold id k and no row may be
// skipped.
constexpr MachineWordRow MACHINE_WORDS[] = {
    {MachineWord::HEADING, "Machine '{0}': {1} cams on one shaft", "機械「{0}」：1 本の軸に {1} 個のカム"},
    {MachineWord::AT_SPEED, " at {0} rpm", "、回転数 {0} rpm"},
    {MachineWord::CAM_HEADING, "Cam {0} '{1}', phase {2}°", "カム {0}「{1}」、位相 {2}°"},
    {MachineWord::FROM_FILE, ", from {0}", "（{0}）"},
    {MachineWord::SPEED_REPLACED, "; the shaft's speed replaces its design's {0} rpm",
     "：設計の回転数 {0} rpm を軸の回転数に置き換えます"},
    {MachineWord::SPEED_GIVEN, "; it runs at the shaft's speed", "：軸の回転数で運転します"},
    {MachineWord::RULES, "Rules between followers:\n", "従動節間の条件：\n"},
    {MachineWord::RULES_NONE, "Rules between followers: none\n", "従動節間の条件：なし\n"},
    {MachineWord::RULE_CLEARANCE, "clearance: '{0}' + '{1}' at most {2}", "すきま：「{0}」＋「{1}」の揚程の和 {2} 以下"},
    {MachineWord::RULE_KEEP_OUT, "keep out: never '{0}' above {1} while '{2}' is above {3}",
     "同時進入禁止：「{0}」が {1} を超える間、「{2}」は {3} を超えない"},
    {MachineWord::RULE_BEFORE, "before: '{0}' ends every motion before '{1}' starts",
     "順序：「{0}」の動作がすべて終わってから「{1}」が動き始める"},
    {MachineWord::MARGIN, ": smallest margin {0} at {1}°", "：最小余裕 {0}（{1}°）"},
    {MachineWord::HOLDS, ", holds\n", "、満たす\n"},
    {MachineWord::BROKEN, ", broken over {0}\n", "、違反 {0}\n"},
    {MachineWord::STRETCH, "{0}° to {1}°", "{0}〜{1}°"},
    {MachineWord::SHAFT,
     "Shaft torque of {0} cams at {1} rpm: peak {2} N·m at {3}°, mean {4} N·m, RMS {5} N·m\n",
     "軸トルク（カム {0} 個、回転数 {1} rpm）：最大 {2} N·m（{3}°）、平均 {4} N·m、実効値 {5} N·m\n"},
    {MachineWord::ENERGY, "  fluctuation of energy {0} J", "  エネルギー変動 {0} J"},
    {MachineWord::FLYWHEEL, "; flywheel {0} kg·m² for a coefficient of speed fluctuation {1}",
     "、速度変動率 {1} に要するはずみ車の慣性モーメント {0} kg·m²"},
    {MachineWord::TIMING_TITLE, "Timing diagram of '{0}'", "「{0}」のタイミング線図"},
    {MachineWord::MACHINE_ANGLE, "machine angle Θ (°)", "機械角 Θ (°)"},
    {MachineWord::LIFT_AXIS, "lift (mm)", "揚程 (mm)"},
    {MachineWord::SWING_AXIS, "swing (°)", "揺動角 (°)"},
    {MachineWord::TORQUE_AXIS, "shaft torque (N·m)", "軸トルク (N·m)"},
    {MachineWord::PHASE_MARK, "phase {0}°", "位相 {0}°"},
    {MachineWord::RULE_BROKEN_KEY, "rule broken", "条件違反"},
    {MachineWord::ECAM_LINE,
     "Cam table of {0} points ({5}): linear interpolation strays up to {1} at {2}°, cubic Hermite up to {3} at {4}°\n",
     "電子カム表 {0} 点（{5}）：直線補間の誤差 最大 {1}（{2}°）、3 次エルミート補間の誤差 最大 {3}（{4}°）\n"},
};
// The build fails if a row is out of the ids' order or missing, instead of a word silently getting
// another's text.
static_assert(rowsInIdOrder(MACHINE_WORDS, &MachineWordRow::id, MachineWord::COUNT),
              "one row a word, in the words' order");

} // namespace

std::string machineWord(MachineWord word, PictureLanguage language, const std::vector<std::string>& values)
{
    // No bounds check here: the id's value is the index, so COUNT itself must never be passed.
    const MachineWordRow& row = MACHINE_WORDS[static_cast<int>(word)];
    // Any language other than JAPANESE_PICTURE gets the English.
    const std::string pattern = language == JAPANESE_PICTURE ? row.japanese : row.english;
    std::string text;
    // The pattern is copied byte by byte; a Japanese character's bytes never equal '{' or '}', so
    // they pass through as they are.
    for (size_t k = 0; k < pattern.size(); k++) {
        const size_t close = pattern.find('}', k);
        // A slot is exactly '{', one character and '}', so only {0} to {9} are filled; "{10}" does
        // not match and is copied as written.
        const bool slot = pattern[k] == '{' && close != std::string::npos && close == k + 2;
        const size_t index = slot ? static_cast<size_t>(pattern[k + 1] - '0') : 0;
        // A slot with no value, such as {3} with three values given, or a non-digit between the
        // braces, is copied as it stands.
        if (slot && index < values.size()) {
            text += values[index];
            // Setting k to the '}' lets the loop's k++ continue just past the slot.
            k = close;
        } else {
            text += pattern[k];
        }
    }
    return text;
}

} // namespace camdesign
