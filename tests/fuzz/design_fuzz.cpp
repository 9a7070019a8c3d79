// libFuzzer target: any bytes as a design file's text, and each of their lines as a --segment option's text.
// Fails on a crash, an exception other than a refusal, a refusal without its sentence or with a malformed JSON
// error, or an accepted design that breaks the design's rules or does not read back from its own design object.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "camdesign/cams/cam_kind.h"
#include "camdesign/text/english.h"
#include "camprofile/input/cam_options.h"
#include "camprofile/input/design_file.h"
#include "camprofile/input/refusal.h"

using namespace camdesign;
using namespace camprofile;

static void require(bool condition, const char* what)
{
    if (!condition) {
        fprintf(stderr, "fuzz check failed: %s\n", what);
        abort();
    }
}

// A refusal speaks: a sentence, and an error object a JSON reader takes, naming the code.
static void requireSpoken(const Notice& notice)
{
    require(!refusalLine(notice).empty(), "a refusal has its sentence");
    const nlohmann::json error = nlohmann::json::parse(refusalJson(notice))["error"];
    require(error["code"] == noticeCodeName(notice.code), "the JSON error names its code");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const DesignRead read = designFromText(text, "fuzz.json");
    require(read.design.has_value() != read.refusal.has_value(), "a design or a refusal, not both");
    if (read.refusal)
        requireSpoken(*read.refusal);
    if (read.design) {
        require(!designFault(*read.design), "an accepted design keeps the rules");
        const nlohmann::ordered_json written = designJson(*read.design);
        const DesignRead again = designFromText(written.dump(), "again.json");
        require(again.design && designJson(*again.design) == written, "the design reads back as written");
    }
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line); number++) {
        try {
            const MotionSegment segment = segmentFromText(line, number);
            require(segment.kind >= 0 && segment.kind < SEGMENT_KIND_COUNT, "a segment of a known kind");
        } catch (const Refusal& refusal) {
            require(refusal.notice.segment == number - 1, "a segment's refusal names the segment");
            requireSpoken(refusal.notice);
        }
    }
    return 0;
}
