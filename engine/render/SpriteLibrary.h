#pragma once
// Sprites by name. The game's art recipes feed it through a source (the sprite catalogue); a name is
// turned into a sprite on first use and kept. On a backend that draws nothing only sizes, pivots and
// borders are kept: the textures hold no pixels.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"

namespace eng {

class SpriteLibrary {
public:
    // The pixels and placement of a named sprite as its recipe gives them.
    struct Art {
        int width = 0, height = 0;
        const uint8_t* rgba = nullptr;  // width * height * 4 straight-alpha bytes, rows from the top
        Vec2 pivot{0.5f, 0.5f};         // fraction from the bottom-left
        float pixelsPerUnit = 128;
        Sprite::Border border;
    };
    // Looks a name up in the art recipes and calls back with its art; false when it has none.
    using Source = std::function<bool(std::string_view name, const std::function<void(const Art&)>& use)>;

    explicit SpriteLibrary(TextureStore& textures) : textures_(textures) {}

    void SetSource(Source source) { source_ = std::move(source); }
    // The sprite of that name, made from the source on first use; none (logged once per name) if unknown.
    std::shared_ptr<const Sprite> Get(std::string_view name);
    bool Has(std::string_view name) const;  // made already or known to the source
    // Makes a sprite from pixels and keeps it under its name, replacing any earlier one.
    std::shared_ptr<const Sprite> Add(std::string name, const Art& art);
    size_t size() const { return sprites_.size(); }  // sprites made so far

    TextureStore& textures() { return textures_; }

    // The running engine's library.
    static SpriteLibrary& Current();

private:
    TextureStore& textures_;
    Source source_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace eng
