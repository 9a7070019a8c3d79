// A notice's sentence in the language asked: each language's table by the notice's code.
#include "camdesign/text/notice_text.h"

#include "camdesign/text/english.h"

namespace camdesign {

namespace {

using Sentences = std::string (*)(const Notice&);
// Indexed by PictureLanguage.
constexpr Sentences SENTENCES[PICTURE_LANGUAGE_COUNT] = {englishText, japaneseText};

} // namespace

std::string noticeText(const Notice& notice, PictureLanguage language) { return SENTENCES[language](notice); }

std::vector<std::string> noticeTexts(const std::vector<Notice>& notices, PictureLanguage language)
{
    std::vector<std::string> texts;
    for (const Notice& notice : notices)
        texts.push_back(noticeText(notice, language));
    return texts;
}

std::optional<NoticeCode> noticeCodeByName(const std::string& name)
{
    for (int k = 0; k < static_cast<int>(NoticeCode::COUNT); k++)
        if (name == noticeCodeName(static_cast<NoticeCode>(k)))
            return static_cast<NoticeCode>(k);
    return std::nullopt;
}

} // namespace camdesign
