#include "engine/render/SpriteLibrary.h"

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/RenderSystem.h"

namespace eng {

SpriteLibrary& SpriteLibrary::Current() { return Engine::Current().renderSystem().sprites(); }

std::shared_ptr<const Sprite> SpriteLibrary::Add(std::string name, const Art& art) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = textures_.Create(name, art.width, art.height, textures_.uploads() ? art.rgba : nullptr);
    sprite->rect = {0, 0, static_cast<float>(art.width), static_cast<float>(art.height)};
    sprite->pivot = art.pivot;
    sprite->pixelsPerUnit = art.pixelsPerUnit > 0 ? art.pixelsPerUnit : 128;
    sprite->border = art.border;
    std::shared_ptr<const Sprite> shared = std::move(sprite);
    sprites_[std::move(name)] = shared;
    return shared;
}

std::shared_ptr<const Sprite> SpriteLibrary::Get(std::string_view name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    std::shared_ptr<const Sprite> made;
    if (source_) source_(name, [&](const Art& art) { made = Add(std::string(name), art); });
    if (!made && missing_.insert(std::string(name)).second) Log::Warning("SPRITE LIB KEY: " + std::string(name));
    return made;
}

bool SpriteLibrary::Has(std::string_view name) const {
    if (sprites_.count(name) > 0) return true;
    bool known = false;
    if (source_) known = source_(name, [](const Art&) {});
    return known;
}

}  // namespace eng
