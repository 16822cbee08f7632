#pragma once
// The named sprites of the game: name -> recipe, rendered on first use and cached.
// Recipes are plain functions of nothing, so the same name always yields the same pixels.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/SpriteArt.h"

namespace eng {

class SpriteCatalogue {
public:
    using Recipe = std::function<SpriteArt()>;  // draws one sprite from scratch

    // Adds a recipe; a second one under the same name replaces the first and drops its cached art.
    void Register(std::string name, Recipe recipe);
    // Adds a recipe whose frame is known without drawing it (a purely decorative picture): a run that
    // shows no pixels makes its sprite from the frame and never draws it. The frame must be the art's.
    void Register(std::string name, Recipe recipe, const SpriteFrame& frame);
    // The frame registered with the recipe of that name; none for an unknown name or a recipe without.
    const SpriteFrame* KnownFrame(std::string_view name) const;
    bool Has(std::string_view name) const;  // a recipe is registered under the name
    // The art for a name, rendered now if it was not yet; none (and "SPRITE LIB KEY: " + name in the log)
    // for an unknown name. The pointer stays valid while the catalogue lives and the name is not re-registered.
    const SpriteArt* Get(std::string_view name);
    bool IsRendered(std::string_view name) const;  // cached already
    std::vector<std::string> Names() const;         // sorted
    size_t Size() const { return entries_.size(); }  // registered names
    void RenderAll();                                // warms the cache (start-up of the windowed build)

private:
    struct Entry {
        Recipe recipe;
        std::unique_ptr<SpriteArt> art;
        std::optional<SpriteFrame> frame;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace eng
