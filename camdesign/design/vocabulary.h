// The words of a design, one table each: laws, followers, segment kinds and turning senses by the names the
// command line, the design file, the reports, the plots and the page all use.
#pragma once

#include <optional>
#include <string>

#include "camdesign/design/cam_design.h"

namespace camdesign {

// One law's entry: its short name on the command line and in the design file ("modified-sine"), and whether
// it takes law 7's four points.
struct LawWord {
    const char* name;
    bool takesPoints;
};
extern const LawWord LAW_WORDS[SEGMENT_LAW_COUNT];

// The design file's and the report's names, indexed by the enums.
extern const char* const FOLLOWER_WORDS[FOLLOWER_KIND_COUNT];  // "knife", "roller", "flat", "oscillating-roller"
extern const char* const SEGMENT_WORDS[SEGMENT_KIND_COUNT];    // "rise", "dwell", "return", "poly", "cv", "spline", "table"
extern const char* const TURN_WORDS[TURN_SENSE_COUNT];         // "cw", "ccw"
// The same in the reports' and drawings' prose.
extern const char* const FOLLOWER_TITLES[FOLLOWER_KIND_COUNT];  // "knife-edge", ..., "oscillating roller"
extern const char* const TURN_TITLES[TURN_SENSE_COUNT];         // "clockwise", "counter-clockwise"

// The entry whose name is `word` in a table of `count` names; nothing for any other word.
std::optional<int> wordIndex(const char* const* words, int count, const std::string& word);
// The law named `word` by its number ("4") or its name ("modified-sine"); nothing for any other word.
std::optional<int> lawByWord(const std::string& word);
// Whether the law takes law 7's points.
inline bool lawTakesPoints(int law) { return law >= 0 && law < SEGMENT_LAW_COUNT && LAW_WORDS[law].takesPoints; }
// Whether the law takes the sine-constant-cosine family's shape B, C.
inline bool lawTakesShape(int law) { return law == SCCA_LAW; }
// "a, b, c": the names of a table, for a message listing the choices.
std::string wordList(const char* const* words, int count);

} // namespace camdesign
