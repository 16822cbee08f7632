#pragma once
// Builds mission descriptions: the translated text of a language key with its placeholders ("_param",
// "_time", "_wave", "_difficulty") replaced, numbers in decimal and a difficulty by its own text.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbitwing {

class LanguageCfR;

class MissionText {
public:
    // The language record of `langKey`, or none (logged) when the table has no such key.
    static const LanguageCfR* FindLang(std::string_view langKey);
    // The record's text in the player's language with each (name, value) placeholder replaced; an empty
    // text when there is no record.
    static std::string Describe(const LanguageCfR* langCfR, const std::vector<std::pair<std::string, int>>& numbers);
    // As Describe, and "_difficulty" replaced by the text of "txtNormal", "txtHard" or "txtNightmare" for
    // 1, 2 or 3 (left as it stands for any other value).
    static std::string Describe(const LanguageCfR* langCfR, const std::vector<std::pair<std::string, int>>& numbers,
                                int difficulty);
};

}  // namespace orbitwing
