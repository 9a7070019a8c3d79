// The languages every text the command writes comes in (reports, refusals, pictures), as --lang names them.
#pragma once

namespace camdesign {

// The languages a picture can be drawn in, as --lang names them: the languages of every text the command writes.
enum PictureLanguage { ENGLISH_PICTURE, JAPANESE_PICTURE, PICTURE_LANGUAGE_COUNT };
// "en", "ja": the --lang values, indexed by PictureLanguage.
extern const char* const PICTURE_LANGUAGE_WORDS[PICTURE_LANGUAGE_COUNT];

} // namespace camdesign
