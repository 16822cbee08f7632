#pragma once
// One text in every language, found by its key.
#include <cstdint>
#include <string>

#include "engine/reflect/Reflector.h"
#include "game/core/SupportLang.h"

namespace orbitwing {

class LanguageCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("key", key);
        r("strParams", strParams);
        r("en", en);
        r("vi", vi);
    }

    int Id() const { return id; }  // row number
    const std::string& Key() const { return key; }  // text id, the key
    const std::string& StrParams() const { return strParams; }  // placeholder names, for authors
    const std::string& En() const { return en; }  // English
    const std::string& Vi() const { return vi; }  // Vietnamese
    // The text for a language setting: Vietnamese for VI, English for anything else.
    const std::string& GetTranslate(int langSetting) const { return langSetting == static_cast<int>(SupportLang::VI) ? vi : en; }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    std::string key;
    std::string strParams;
    std::string en;
    std::string vi;
};

}  // namespace orbitwing
