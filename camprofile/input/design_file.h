// The design object: everything that defines a cam, as the JSON report writes it and `--design FILE.json` reads
// it back. Lengths in mm, angles in degrees.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "camdesign/design/cam_design.h"
#include "camdesign/text/notice.h"

namespace camprofile {

// {"segments": [{"kind", "angle_deg", "lift", "law", "law_name", "points"}...], "base_radius", "follower",
// "roller_radius", "offset", "pivot_distance", "arm_length", "turn", "max_pressure_angle_limit_deg", "running"};
// keys that do not apply to the follower are null.
nlohmann::ordered_json designJson(const camdesign::CamDesign& cam);

// What reading a design gives: the design, or the notice that refuses it (option "--design", the key, the
// segment, the numbers).
struct DesignRead {
    std::optional<camdesign::CamDesign> design;
    std::optional<camdesign::Notice> refusal;
};

// The largest design file read, in bytes: far above any design, even a long program's whole --json report.
constexpr size_t MAX_DESIGN_BYTES = 64 << 20;

// The deepest nesting a design file may have: a size report's cam's design's segments' points lie 6 deep.
constexpr int MAX_DESIGN_DEPTH = 32;

// JSON text parsed with its nesting bounded, so that no file can exhaust the stack: nothing where it nests deeper
// than maxDepth; a text that is no JSON throws nlohmann::json::exception. Keys keep their order.
std::optional<nlohmann::ordered_json> jsonNoDeeperThan(const std::string& text, int maxDepth);

// Reads the design object from JSON text holding it alone, a whole `cam --json` report (its "design") or a
// `size --json` report (its cam's design); `path` only names it in refusals. Unknown keys, wrong types, nesting
// deeper than MAX_DESIGN_DEPTH and every value the command line refuses give a notice naming the key. With
// baseRadiusSought the base radius is not checked (camprofile size finds it).
DesignRead designFromText(const std::string& text, const std::string& path, bool baseRadiusSought = false);

// The same from the file at path (a folder, an unreadable file or one above MAX_DESIGN_BYTES is refused too).
// The whole file at `path`, read by the C library, stopped past `limit` bytes (the text then longer than it); the
// errno that stopped it when it cannot be read.
std::optional<std::string> wholeFile(const std::string& path, size_t limit, int& error);

DesignRead designFromPath(const std::string& path, bool baseRadiusSought = false);

// designFromPath's design; throws its refusal as Refusal.
camdesign::CamDesign designFromFile(const std::string& path, bool baseRadiusSought = false);

} // namespace camprofile
