#pragma once
// Sprites by name, drawn from the art catalogue's recipes on first use and kept. The game registers its
// recipes into catalogue() at start-up. On a backend that draws nothing the textures keep only their
// sizes (pivots, borders and sizes are all a headless run reads), and no pixels are uploaded; a recipe
// registered with its frame is then not even drawn.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/SpriteCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"

namespace eng {

class SpriteLibrary {
public:
    explicit SpriteLibrary(TextureStore& textures) : textures_(textures) {}

    // The art recipes the sprites are drawn from.
    SpriteCatalogue& catalogue() { return catalogue_; }
    // The sprite of that name, made from its recipe on first use; none for an unknown name (logged once
    // as "SPRITE LIB KEY: " + name).
    std::shared_ptr<const Sprite> Get(std::string_view name);
    bool Has(std::string_view name) const;  // added or known to the catalogue
    std::vector<std::string> Names() const;  // every name, recipes and added sprites, sorted
    // Makes a sprite from art made elsewhere and keeps it under its name, replacing any earlier one.
    std::shared_ptr<const Sprite> Add(std::string name, const SpriteArt& art);
    size_t size() const { return sprites_.size(); }  // sprites made so far

    TextureStore& textures() { return textures_; }

    // The running engine's library.
    static SpriteLibrary& Current();

private:
    // Keeps a sprite of that frame under its name; pixels may be none (a texture of its size only).
    std::shared_ptr<const Sprite> Make(std::string name, const SpriteFrame& frame, const uint8_t* pixels);

    TextureStore& textures_;
    SpriteCatalogue catalogue_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace eng
