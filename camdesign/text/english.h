// The English sentences of every refusal and warning, made from their coded values in this one place.
#pragma once

#include <string>
#include <vector>

#include "camdesign/text/notice.h"

namespace camdesign {

// The sentence for a notice, as the command line prints it ("The pressure angle reaches 31.204° during the
// rise (at 40.00°), above 30°.").
std::string englishText(const Notice& notice);
// A number as messages quote it: the shortest text that reads back as it, 100000 rather than 1e+05, never "-0".
std::string messageNumber(double value);
// A radius quoted to as many places as it takes to read below the cutter it refuses (three at least).
std::string radiusBelowText(double radius, double cutter);
// "from 0 to 100000", "above 0 and at most 10000", "from 0 to below 0.5": a range, its ends in or out.
std::string englishRange(double lowest, double highest, bool lowestIn, bool highestIn);

} // namespace camdesign
