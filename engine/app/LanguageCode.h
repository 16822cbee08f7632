#pragma once
// The platform's language codes the game reads to pick its texts.
#include <string_view>

namespace eng {

constexpr int kLanguageEnglish = 10;
constexpr int kLanguageVietnamese = 39;
constexpr int kLanguageOther = 42;  // any language the game has no texts for

// Maps a locale's language ("en", "vi-VN", "fr_FR", any case) to a language code; English when none is set
// (empty, "C" or "POSIX").
int LanguageCodeFromLocale(std::string_view language);

}  // namespace eng
