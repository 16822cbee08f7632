#include "engine/render/SpriteLibrary.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/RenderSystem.h"

namespace eng {

SpriteLibrary& SpriteLibrary::Current() { return Engine::Current().renderSystem().sprites(); }

std::shared_ptr<const Sprite> SpriteLibrary::Add(std::string name, const SpriteArt& art) {
    auto sprite = std::make_shared<Sprite>();
    int w = art.image.Width(), h = art.image.Height();
    sprite->name = name;
    sprite->texture = textures_.Create(name, w, h, textures_.uploads() ? art.image.Pixels().data() : nullptr);
    sprite->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    sprite->pivot = art.NormalisedPivot();
    sprite->pixelsPerUnit = art.pixelsPerUnit > 0 ? art.pixelsPerUnit : 128;
    sprite->border = art.border;
    std::shared_ptr<const Sprite> shared = std::move(sprite);
    sprites_[std::move(name)] = shared;
    return shared;
}

std::shared_ptr<const Sprite> SpriteLibrary::Get(std::string_view name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    if (!catalogue_.Has(name)) {
        if (missing_.insert(std::string(name)).second) Log::Warning("SPRITE LIB KEY: " + std::string(name));
        return nullptr;
    }
    const SpriteArt* art = catalogue_.Get(name);
    return art ? Add(std::string(name), *art) : nullptr;
}

bool SpriteLibrary::Has(std::string_view name) const { return sprites_.count(name) > 0 || catalogue_.Has(name); }

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names = catalogue_.Names();
    for (const auto& [name, sprite] : sprites_)
        if (!catalogue_.Has(name)) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace eng
