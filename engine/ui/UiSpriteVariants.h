#pragma once
// Recoloured copies of a sprite for the UI shader's colour and grey factors: its grey (each pixel's
// luminance, alpha kept) and its silhouette (white, alpha kept), made once from the sprite's art and
// kept in the sprite library under "<name>#grey" and "<name>#white". None on a build that keeps no
// pixels (headless) or for a sprite without art in the catalogue.
#include <memory>

#include "engine/render/Sprite.h"

namespace eng {

class UiSpriteVariants {
public:
    // The sprite with each pixel turned to its luminance.
    static std::shared_ptr<const Sprite> Grey(const Sprite& sprite);
    // The sprite in plain white, for tinting to one colour.
    static std::shared_ptr<const Sprite> Silhouette(const Sprite& sprite);
};

}  // namespace eng
