/*
 * Holds names first and sprites later: OnAwake fills dic with empty entries, and Get swaps in the
 * library's sprite on request. Names put into sprites after OnAwake are therefore unknown to Get.
 */
#include "game/fx/SpriteLib.h"

#include "engine/base/Log.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteLibrary.h"

namespace orbitwing {

ENG_COMPONENT(SpriteLib);

void SpriteLib::Reflect(eng::Reflector& r) {
    r("sprites", sprites);
    r("wholeCatalogue", wholeCatalogue);
}

void SpriteLib::OnAwake() {
    for (const std::string& name : sprites) dic.emplace(name, nullptr);
    if (wholeCatalogue)
        for (const std::string& name : eng::SpriteLibrary::Current().Names()) dic.emplace(name, nullptr);
}

std::shared_ptr<const eng::Sprite> SpriteLib::Get(std::string_view name) {
    auto it = dic.find(name);
    if (it == dic.end()) {
        eng::Log::Error("SPRITE LIB KEY: " + std::string(name));
        return nullptr;
    }
    // An entry that is still null is asked for again on the next Get.
    if (!it->second) it->second = eng::SpriteLibrary::Current().Get(name);
    return it->second;
}

}  // namespace orbitwing
