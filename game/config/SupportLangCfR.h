#pragma once
// A language the settings offer.
#include <cstdint>
#include <string>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

class SupportLangCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("codeId", codeId);
        r("nativeName", nativeName);
    }

    int Id() const { return id; }  // row number; the settings step from id to id
    int CodeId() const { return codeId; }  // platform language code (SupportLang), the key
    const std::string& NativeName() const { return nativeName; }  // the language's name in itself

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    int32_t codeId = 0;
    std::string nativeName;
};

}  // namespace orbitwing
