// The ranges a design's numbers keep and the rules of its motion program (at or above zero lift, back to it, the
// velocity continuous); the follower's rules are its own (followers/), the whole design's its cam kind's (cams/).
// Lengths in mm, angles in degrees.
#pragma once

#include <optional>

#include "camdesign/text/notice.h"

#include "camdesign/design/cam_design.h"

namespace camdesign {

constexpr double MIN_LENGTH_MM = 0.001;
constexpr double MAX_LENGTH_MM = 100000;
constexpr double MIN_SEGMENT_DEG = 0.01;
constexpr double MIN_SWING_DEG = 0.01;
constexpr double MAX_SWING_DEG = 90;
constexpr double MIN_PRESSURE_LIMIT_DEG = 1;
constexpr double MAX_PRESSURE_LIMIT_DEG = 89;
// The segments' angles may add up to this much over 360 degrees: a sum of decimals is rarely exact.
constexpr double TURN_TOLERANCE_DEG = 1e-9;

// The first rule the motion program breaks, as a notice naming its design key (a segment's
// "segments[K].angle_deg", ".lift", ".law", ".points", or "segments" for the program as a whole), the segment K
// and the numbers; `swing`: the lift is an arm's swing in degrees (within MAX_SWING_DEG), else a length in mm.
// The cam kind's rules (designFault) check the rest of the design around it.
std::optional<Notice> programFault(const CamDesign& cam, bool swing);

// The pressure angle's warning limit outside MIN_PRESSURE_LIMIT_DEG ... MAX_PRESSURE_LIMIT_DEG, refused under
// "max_pressure_angle_limit_deg"; else nothing.
std::optional<Notice> pressureLimitFault(const CamDesign& cam);
// A notice of a broken rule naming the design key, the segment (-1 for none) and the numbers.
Notice ruleNotice(NoticeCode code, const std::string& key, int segment, std::vector<double> values = {});
// A length (signedLength: its size) outside MIN_LENGTH_MM ... MAX_LENGTH_MM, refused under the key; else nothing.
// zeroAllowed: a signed length the caller takes as 0 too, which its refusal says.
std::optional<Notice> lengthFault(const std::string& key, double value, bool signedLength, int segment = -1,
                                  bool zeroAllowed = false);

// The design key of a segment's field: "segments[2].lift".
std::string segmentKey(int segment, const std::string& field);

} // namespace camdesign
