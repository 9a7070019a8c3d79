// The English sentences of every refusal and warning, made from their coded values in this one place.
#pragma once

#include <string>
#include <vector>

#include "camdesign/text/notice.h"

// The sentence for a notice, as the command line prints it ("The pressure angle reaches 31.204° during the
// rise (at 40.00°), above 30°.").
std::string englishText(const Notice& notice);
// The sentences of a list of notices, in order.
std::vector<std::string> englishTexts(const std::vector<Notice>& notices);
