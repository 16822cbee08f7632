/*
 * Resolves sprite names in stages: sprites already made, then the catalogue, whose art or bare
 * frame is turned into a sprite. Add and both creating paths of Get end in Make, which creates the
 * texture and stores the result. The library and its callers share ownership of each sprite.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/RenderSystem.h"

namespace eng {

SpriteLibrary& SpriteLibrary::Current() { return Engine::Current().renderSystem().sprites(); }

std::shared_ptr<const Sprite> SpriteLibrary::Add(std::string name, const SpriteArt& art) {
    return Make(std::move(name), art.Frame(), textures_.uploads() ? art.image.Pixels().data() : nullptr);
}

std::shared_ptr<const Sprite> SpriteLibrary::Make(std::string name, const SpriteFrame& frame, const uint8_t* pixels) {
    auto sprite = std::make_shared<Sprite>();
    const int w = frame.width, h = frame.height;
    sprite->name = name;
    sprite->texture = textures_.Create(name, w, h, pixels);
    sprite->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    sprite->pivot = frame.NormalisedPivot();
    // A missing or negative scale becomes 128, which keeps Sprite::size from dividing by zero.
    sprite->pixelsPerUnit = frame.pixelsPerUnit > 0 ? frame.pixelsPerUnit : 128;
    sprite->border = frame.border;
    std::shared_ptr<const Sprite> shared = std::move(sprite);
    // Replacing a name changes only the map entry: whoever holds the earlier sprite keeps it alive
    // and goes on using it. The name is moved only here because the sprite and the texture needed
    // it first.
    sprites_[std::move(name)] = shared;
    return shared;
}

std::shared_ptr<const Sprite> SpriteLibrary::Get(std::string_view name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    if (!catalogue_.Has(name)) {
        if (missing_.insert(std::string(name)).second) Log::Warning("SPRITE LIB KEY: " + std::string(name));
        return nullptr;
    }
    // Nothing is drawn on this backend: a picture whose frame is known need not be painted at all.
    if (!textures_.uploads() && !catalogue_.IsRendered(name))
        if (const SpriteFrame* frame = catalogue_.KnownFrame(name)) return Make(std::string(name), *frame, nullptr);
    const SpriteArt* art = catalogue_.Get(name);
    return art ? Add(std::string(name), *art) : nullptr;
}

bool SpriteLibrary::Has(std::string_view name) const { return sprites_.count(name) > 0 || catalogue_.Has(name); }

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names = catalogue_.Names();
    // A sprite made from a recipe is already in the catalogue's list, so only names added directly
    // are appended.
    for (const auto& [name, sprite] : sprites_)
        if (!catalogue_.Has(name)) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace eng
