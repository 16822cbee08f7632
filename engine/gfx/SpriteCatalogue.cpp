/*
 * Maps names to recipes and draws a sprite only when Get first needs it. Registering resets the
 * cached art, so the next Get runs the new recipe; RenderAll goes through Get as well.
 */
#include "engine/gfx/SpriteCatalogue.h"

#include "engine/base/Log.h"

namespace eng {

void SpriteCatalogue::Register(std::string name, Recipe recipe) {
    Entry& e = entries_[std::move(name)];
    e.recipe = std::move(recipe);
    // Frees the old art, so pointers Get returned for this name are dead from here on.
    e.art.reset();
    // The old frame described the replaced recipe.
    e.frame.reset();
}

void SpriteCatalogue::Register(std::string name, Recipe recipe, const SpriteFrame& frame) {
    Entry& e = entries_[std::move(name)];
    e.recipe = std::move(recipe);
    e.art.reset();
    e.frame = frame;
}

const SpriteFrame* SpriteCatalogue::KnownFrame(std::string_view name) const {
    auto it = entries_.find(name);
    return it != entries_.end() && it->second.frame ? &*it->second.frame : nullptr;
}

bool SpriteCatalogue::Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }

const SpriteArt* SpriteCatalogue::Get(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        Log::Info("SPRITE LIB KEY: " + std::string(name));
        return nullptr;
    }
    Entry& e = it->second;
    // An empty recipe would throw if called, so it yields a default SpriteArt, and a registered
    // name never gives null.
    if (!e.art) e.art = std::make_unique<SpriteArt>(e.recipe ? e.recipe() : SpriteArt{});
    return e.art.get();
}

bool SpriteCatalogue::IsRendered(std::string_view name) const {
    auto it = entries_.find(name);
    return it != entries_.end() && it->second.art != nullptr;
}

std::vector<std::string> SpriteCatalogue::Names() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& kv : entries_) names.push_back(kv.first);
    return names;
}

void SpriteCatalogue::RenderAll() {
    for (auto& kv : entries_) Get(kv.first);
}

}  // namespace eng
