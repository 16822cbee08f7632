#pragma once
// Whole-image effects of the art recipes: blur and glow.
// Blurs run on premultiplied colour so transparent neighbours never bleed black into an edge.
#include "engine/base/Math.h"
#include "engine/gfx/Image.h"

namespace eng {

// What a blur reads beyond the image border.
enum class BlurEdge {
    Transparent,  // nothing: sprites fade out at their margins
    WrapY,        // the opposite row: vertically tileable backgrounds stay seamless
};

class ImageFilters {
public:
    // Box blur of the given radius in pixels, repeated; three passes look Gaussian (sigma ~ radius).
    static void BoxBlur(Image& image, int radius, int passes = 3, BlurEdge edge = BlurEdge::Transparent);
    // A halo from the blurred alpha of the source, coloured by the tint; strength scales its alpha.
    static Image Glow(const Image& source, int radius, Color tint, float strength = 1.0f);
    // Puts a glow of the image's own shape underneath it (the usual neon look of bullets and cores).
    static void AddGlowBehind(Image& image, int radius, Color tint, float strength = 1.0f);
};

}  // namespace eng
