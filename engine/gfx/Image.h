#pragma once
// An RGBA8 picture with straight (not premultiplied) alpha: four bytes per pixel in R, G, B, A order
// (SDL_PIXELFORMAT_RGBA32), rows from the top.
// Straight alpha is what an SDL texture with ordinary blending expects, so the backend uploads the bytes
// unchanged. Pixel (0, 0) is the top-left corner and y grows downwards; pixel centres sit at +0.5.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

// How a source colour combines with the pixels already in an image.
enum class ImageBlend {
    Over,      // the source covers the destination by its alpha
    Additive,  // light adds up: premultiplied colours and alphas are summed, then clamped
};

// One stored pixel, straight alpha.
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// A rectangle of pixels, half-open: [x0, x1) x [y0, y1).
struct PixelBounds {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    constexpr bool Empty() const { return x1 <= x0 || y1 <= y0; }
    constexpr int Width() const { return x1 - x0; }
    constexpr int Height() const { return y1 - y0; }
};

class Image {
public:
    Image() = default;  // 0 x 0
    Image(int width, int height);  // fully transparent; negative sizes become 0

    int Width() const { return width_; }    // pixels
    int Height() const { return height_; }  // pixels
    bool Empty() const { return width_ == 0 || height_ == 0; }  // no pixels at all
    // Row-major RGBA bytes, 4 * Width() * Height() of them.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    std::vector<uint8_t>& Pixels() { return pixels_; }

    // Whether a pixel lies inside the picture.
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgba8 At(int x, int y) const;          // outside the image reads as transparent
    void Set(int x, int y, Rgba8 pixel);   // outside the image is ignored
    void Clear(Color color = Color::Clear());  // every pixel set to the colour, no blending

    // Combines a straight-alpha colour into one pixel; coverage scales the colour's alpha (0..1).
    void BlendPixel(int x, int y, Color color, float coverage, ImageBlend blend);
    // Draws another image with its top-left corner at (dx, dy), its alpha scaled by opacity.
    void Composite(const Image& source, int dx, int dy, ImageBlend blend = ImageBlend::Over, float opacity = 1.0f);

    // The smallest rectangle holding every pixel whose alpha exceeds the threshold; empty if none.
    PixelBounds OpaqueBounds(uint8_t alphaThreshold = 0) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace eng
