#pragma once
// Helpers for the texts of LanguageCf.
#include <string>
#include <string_view>

namespace orbitwing {

class LanguageUltis {
public:
    // The placeholder a text carries for a value: "_" + key ("param" gives "_param").
    static std::string ToLangKey(std::string_view key) { return "_" + std::string(key); }
};

}  // namespace orbitwing
