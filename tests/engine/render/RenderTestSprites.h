#pragma once
// Sprites of solid colour for render tests, made through a sprite library so they carry real textures.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace eng::test {

inline std::shared_ptr<const Sprite> SolidSprite(SpriteLibrary& library, const std::string& name, int w, int h,
                                                 Vec2 pivot = {0.5f, 0.5f}, float ppu = 128,
                                                 Sprite::Border border = {}) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
    SpriteLibrary::Art art;
    art.width = w;
    art.height = h;
    art.rgba = pixels.data();
    art.pivot = pivot;
    art.pixelsPerUnit = ppu;
    art.border = border;
    return library.Add(name, art);
}

}  // namespace eng::test
