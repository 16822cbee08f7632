#pragma once
// Sprites of solid colour for render tests, made through a sprite library so they carry real textures.
#include <memory>
#include <string>

#include "engine/render/SpriteLibrary.h"

namespace eng::test {

// pivot: fraction from the bottom-left, as sprites take it.
inline std::shared_ptr<const Sprite> SolidSprite(SpriteLibrary& library, const std::string& name, int w, int h,
                                                 Vec2 pivot = {0.5f, 0.5f}, float ppu = 128, SliceBorder border = {}) {
    SpriteArt art;
    art.image = Image(w, h);
    art.image.Clear(Color::White());
    art.pivot = {pivot.x * static_cast<float>(w), (1 - pivot.y) * static_cast<float>(h)};
    art.pixelsPerUnit = ppu;
    art.border = border;
    return library.Add(name, art);
}

}  // namespace eng::test
