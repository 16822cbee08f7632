#pragma once
// A rendered sprite as the renderer and the physics set-up receive it.
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Image.h"

namespace eng {

// 9-slice insets in pixels: these borders keep their size when a panel stretches.
struct SliceBorder {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

// What a sprite is without its pixels: its size, origin, scale and border, all that a backend that
// draws nothing reads of it.
struct SpriteFrame {
    int width = 0, height = 0;     // pixels
    Vec2 pivot;                    // pixels from the top-left corner, y down
    float pixelsPerUnit = 128.0f;
    SliceBorder border;

    // Pivot as a fraction of the size, from the bottom-left (0..1 each way), as sprite renderers take it.
    Vec2 NormalisedPivot() const {
        if (width <= 0 || height <= 0) return {0.5f, 0.5f};
        return {pivot.x / static_cast<float>(width), 1.0f - pivot.y / static_cast<float>(height)};
    }
};

// The picture plus where it sits and how it stretches and collides.
struct SpriteArt {
    Image image;                     // straight-alpha RGBA
    Vec2 pivot;                      // pixels from the top-left corner, y down (the sprite's origin)
    float pixelsPerUnit = 128.0f;    // battle art 128; UI art is drawn at reference pixels, also 128
    SliceBorder border;              // none unless the sprite is meant to stretch
    // Collider paths in sprite-local world units: pivot-centred, y up, counter-clockwise; empty if none.
    std::vector<std::vector<Vec2>> outline;

    // Its frame: everything but the pixels and the outline.
    SpriteFrame Frame() const { return {image.Width(), image.Height(), pivot, pixelsPerUnit, border}; }
    // Size in world units.
    Vec2 SizeUnits() const {
        return {static_cast<float>(image.Width()) / pixelsPerUnit, static_cast<float>(image.Height()) / pixelsPerUnit};
    }
    // Pivot as a fraction of the size, from the bottom-left (0..1 each way), as sprite renderers take it.
    Vec2 NormalisedPivot() const { return Frame().NormalisedPivot(); }
};

}  // namespace eng
