// The sentences of refusals and warnings in every language the command and the designer page speak, from one
// table a language of one row a code: English (english.cpp) and Japanese (japanese.cpp). --lang chooses.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "camdesign/text/notice.h"
#include "camdesign/text/language.h"

namespace camdesign {

// The notice's Japanese sentence, its numbers as the page shows them (six significant digits).
std::string japaneseText(const Notice& notice);
// The notice's sentence in `language` (the languages of the pictures are those of every text).
std::string noticeText(const Notice& notice, PictureLanguage language);
// The sentences of a list of notices, in order.
std::vector<std::string> noticeTexts(const std::vector<Notice>& notices, PictureLanguage language);
// A number as the Japanese sentences and the page write it: rounded to six significant digits, then as
// JavaScript's String writes it ("0.1", "1e-7", "123457").
std::string pageNumberText(double value);
// The code of a stable name ("pressure_angle_rise"); nothing for another word.
std::optional<NoticeCode> noticeCodeByName(const std::string& name);

} // namespace camdesign
