/*
 * Runs a table of locale names through the mapping to the game's language codes; letter case,
 * region and encoding suffixes make no difference.
 */
#include <gtest/gtest.h>

#include "engine/app/LanguageCode.h"

TEST(LanguageCode, LocaleLanguagesMapToTheGamesCodes) {
    struct Case {
        const char* locale;
        int code;
    };
    // The language part must match as a whole, so "ven" and "e" count as other, while "C" and
    // "POSIX" give English.
    const Case cases[] = {
        {"en", eng::kLanguageEnglish},   {"en-GB", eng::kLanguageEnglish},   {"EN_us", eng::kLanguageEnglish},
        {"vi", eng::kLanguageVietnamese}, {"vi_VN.UTF-8", eng::kLanguageVietnamese}, {"VI", eng::kLanguageVietnamese},
        {"fr", eng::kLanguageOther},     {"ven", eng::kLanguageOther},       {"e", eng::kLanguageOther},
        {"", eng::kLanguageEnglish},     {"C", eng::kLanguageEnglish},       {"POSIX", eng::kLanguageEnglish},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::LanguageCodeFromLocale(c.locale), c.code) << '"' << c.locale << '"';
}
