#pragma once
// A sprite: a rectangle of a texture with a pivot, a scale from pixels to world units and, for panels
// that stretch, a 9-slice border. Shared by every renderer that shows it; never changed once made.
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/gfx/SpriteArt.h"
#include "engine/render/Texture.h"

namespace eng {

struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect rect;                   // pixels of the texture, origin at its bottom-left corner
    Vec2 pivot{0.5f, 0.5f};      // fraction of the rect from its bottom-left corner: the node's position
    float pixelsPerUnit = 128;
    SliceBorder border;          // pixels that keep their size when the sprite is drawn sliced

    // Size in world units.
    Vec2 size() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    // Texture coordinates of the rect's corners (v = 0 at the texture's bottom row).
    Vec2 uvMin() const {
        return texture && texture->width() > 0 ? Vec2{rect.x / texture->width(), rect.y / texture->height()} : Vec2{0, 0};
    }
    Vec2 uvMax() const {
        return texture && texture->width() > 0
                   ? Vec2{(rect.x + rect.w) / texture->width(), (rect.y + rect.h) / texture->height()}
                   : Vec2{1, 1};
    }
};

}  // namespace eng
