/*
 * Cuts a locale string at its first separator and compares what is left, ignoring case, with the
 * few codes the game knows.
 */
#include "engine/app/LanguageCode.h"

#include <cctype>

namespace eng {

int LanguageCodeFromLocale(std::string_view language) {
    // Without a separator this is npos and substr keeps the whole string; "vi-VN" gives "vi",
    // "C.UTF-8" gives "C".
    size_t end = language.find_first_of("-_.@");
    std::string_view primary = language.substr(0, end);
    if (primary.empty()) return kLanguageEnglish;
    auto is = [primary](std::string_view code) {
        // Equal sizes keep the loop below inside both strings, and stop "v" or "vie" from matching
        // "vi".
        if (primary.size() != code.size()) return false;
        for (size_t i = 0; i < code.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(primary[i])) != code[i]) return false;
        return true;
    };
    // "C" and "POSIX" are what an unconfigured system reports: no language chosen.
    if (is("en") || is("c") || is("posix")) return kLanguageEnglish;
    if (is("vi")) return kLanguageVietnamese;
    return kLanguageOther;
}

}  // namespace eng
