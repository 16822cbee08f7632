/*
 * Turns a language key and a set of numbers into the mission text a player reads. FindLang looks
 * up the record, which may be none, and Describe accepts that and gives an empty text. The
 * language is read again at every call, so a switch shows in the next text built.
 */
#include "game/mission/MissionText.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageUltis.h"
#include "game/data/DataAPIController.h"

namespace orbitwing {

namespace {

// English stands in while there is no data controller to ask.
int PlayerLanguage() {
    DataAPIController* api = DataAPIController::instanceOrNull();
    return static_cast<int>(api ? api->GetLang() : SupportLang::EN);
}

}  // namespace

const LanguageCfR* MissionText::FindLang(std::string_view langKey) {
    const LanguageCfR* record = ConfigManager::ins().language.Get(std::string(langKey));
    if (!record) eng::Log::Info("Mission: no text for " + std::string(langKey));
    return record;
}

std::string MissionText::Describe(const LanguageCfR* langCfR, const std::vector<std::pair<std::string, int>>& numbers) {
    if (!langCfR) return {};
    std::string text = langCfR->GetTranslate(PlayerLanguage());
    // Each pair works on the result of the one before, so the list order is the replacement order.
    for (const auto& [name, value] : numbers)
        text = eng::text::ReplaceAll(text, LanguageUltis::ToLangKey(name), eng::text::FormatFixed(value, 0));
    return text;
}

std::string MissionText::Describe(const LanguageCfR* langCfR, const std::vector<std::pair<std::string, int>>& numbers,
                                  int difficulty) {
    std::string text = Describe(langCfR, numbers);
    static constexpr const char* kDifficultyKeys[] = {"txtNormal", "txtHard", "txtNightmare"};
    if (difficulty < 1 || difficulty > 3) return text;
    // The keys are stored from 0, so difficulty 2 reads entry 1, "txtHard".
    const LanguageCfR* name = FindLang(kDifficultyKeys[difficulty - 1]);
    if (!name) return text;
    return eng::text::ReplaceAll(text, LanguageUltis::ToLangKey("difficulty"), name->GetTranslate(PlayerLanguage()));
}

}  // namespace orbitwing
