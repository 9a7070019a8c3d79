// The names of laws, followers, segment kinds and turning senses, each in one table.
#include "camdesign/design/vocabulary.h"

namespace camdesign {

const LawWord LAW_WORDS[SEGMENT_LAW_COUNT] = {
    {"parabolic", false},      {"harmonic", false},  {"cycloid", false},
    {"modified-trapezoid", false}, {"modified-sine", false}, {"gutman-f3", false},
    {"modified-constant-velocity", false}, {"two-point", true}, {"polynomial-345", false},
    {"polynomial-4567", false}, {"scca", false},
};

const char* const FOLLOWER_WORDS[FOLLOWER_KIND_COUNT] = {"knife", "roller", "flat", "oscillating-roller"};
const char* const SEGMENT_WORDS[SEGMENT_KIND_COUNT] = {"rise", "dwell", "return", "poly", "cv", "spline", "table"};
const char* const TURN_WORDS[TURN_SENSE_COUNT] = {"cw", "ccw"};
const char* const FOLLOWER_TITLES[FOLLOWER_KIND_COUNT] = {"knife-edge", "roller", "flat-faced", "oscillating roller"};
const char* const TURN_TITLES[TURN_SENSE_COUNT] = {"clockwise", "counter-clockwise"};

std::optional<int> wordIndex(const char* const* words, int count, const std::string& word)
{
    for (int k = 0; k < count; k++)
        if (word == words[k])
            return k;
    return std::nullopt;
}

std::optional<int> lawByWord(const std::string& word)
{
    for (int law = 0; law < SEGMENT_LAW_COUNT; law++)
        if (word == std::to_string(law) || word == LAW_WORDS[law].name)
            return law;
    return std::nullopt;
}

std::string wordList(const char* const* words, int count)
{
    std::string list;
    for (int k = 0; k < count; k++)
        list += std::string(k ? ", " : "") + words[k];
    return list;
}

} // namespace camdesign
