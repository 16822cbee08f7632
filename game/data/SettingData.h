#pragma once
// The player's settings: music, sound effects and the language of the texts.
#include "engine/reflect/Reflector.h"
#include "game/core/SupportLang.h"

namespace orbitwing {

struct SettingData {
    bool isMusicOn = true;              // music plays
    bool isSoundOn = true;              // sound effects play
    SupportLang lang = SupportLang::EN;  // language of the texts, stored as its number

    // Stored members, in document order.
    void Reflect(eng::Reflector& r) {
        r("isMusicOn", isMusicOn);
        r("isSoundOn", isSoundOn);
        r("lang", lang);
    }
    bool operator==(const SettingData&) const = default;  // same values
};

}  // namespace orbitwing
