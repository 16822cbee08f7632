/*
 * Stores and edits the pixel buffer, with bounds checks on single-pixel access. Set and Clear
 * overwrite bytes, while BlendPixel and Composite pass normalised colours to PixelBlend::Apply,
 * which works on the destination bytes. Composite clips once per call instead of testing each
 * pixel.
 */
#include "engine/gfx/Image.h"

#include <algorithm>

#include "engine/gfx/PixelBlend.h"

namespace eng {

// The buffer is sized from the clamped members, which are declared before pixels_ and so are
// initialised first.
Image::Image(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4u, 0) {}

Rgba8 Image::At(int x, int y) const {
    if (!Contains(x, y)) return {};
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4u];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 pixel) {
    if (!Contains(x, y)) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4u];
    p[0] = pixel.r; p[1] = pixel.g; p[2] = pixel.b; p[3] = pixel.a;
}

void Image::Clear(Color color) {
    Rgba8 v{PixelBlend::ToByte(color.r), PixelBlend::ToByte(color.g), PixelBlend::ToByte(color.b),
            PixelBlend::ToByte(color.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = v.r; pixels_[i + 1] = v.g; pixels_[i + 2] = v.b; pixels_[i + 3] = v.a;
    }
}

void Image::BlendPixel(int x, int y, Color color, float coverage, ImageBlend blend) {
    if (!Contains(x, y)) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4u];
    PixelBlend::Apply(p, blend, color.r, color.g, color.b, color.a * coverage);
}

void Image::Composite(const Image& source, int dx, int dy, ImageBlend blend, float opacity) {
    // Clips to the overlap in destination coordinates. A 10-pixel-wide source at dx = -3 covers
    // columns 0 to 6, reading from its column 3; without overlap the loops don't run.
    int x0 = std::max(0, dx), y0 = std::max(0, dy);
    int x1 = std::min(width_, dx + source.Width()), y1 = std::min(height_, dy + source.Height());
    const float k = 1.0f / 255.0f;
    for (int y = y0; y < y1; ++y) {
        const uint8_t* s = &source.pixels_[(static_cast<size_t>(y - dy) * source.width_ + (x0 - dx)) * 4u];
        uint8_t* d = &pixels_[(static_cast<size_t>(y) * width_ + x0) * 4u];
        for (int x = x0; x < x1; ++x, s += 4, d += 4) {
            if (s[3] == 0) continue;
            PixelBlend::Apply(d, blend, s[0] * k, s[1] * k, s[2] * k, s[3] * k * opacity);
        }
    }
}

PixelBounds Image::OpaqueBounds(uint8_t alphaThreshold) const {
    // Starts inside out so that the first hit sets all four sides: a lone pixel at (2, 5) gives
    // {2, 5, 3, 6}. With no hit the box stays inverted and is returned as zeros.
    PixelBounds b{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        const uint8_t* row = &pixels_[static_cast<size_t>(y) * width_ * 4u];
        for (int x = 0; x < width_; ++x) {
            if (row[x * 4 + 3] > alphaThreshold) {
                b.x0 = std::min(b.x0, x); b.x1 = std::max(b.x1, x + 1);
                b.y0 = std::min(b.y0, y); b.y1 = std::max(b.y1, y + 1);
            }
        }
    }
    if (b.Empty()) return {};
    return b;
}

}  // namespace eng
