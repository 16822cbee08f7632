#pragma once
// What the render system needs of a backend: a screen, textures made from RGBA pixels, batches of
// textured triangles in screen pixels, text rasterised to textures, and a read-back of the frame.
// Every coordinate here follows the engine's convention: pixels with the origin at the bottom-left,
// y up, and texture coordinates with v = 0 at the bottom row. A backend whose library counts from the
// top (SDL does) converts at its edge.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

// A backend's handle of a texture; 0 is none, which draws the vertex colours alone.
using TextureId = uint32_t;

// One corner of a triangle as the backend receives it: after projection, in screen pixels.
struct Vertex {
    Vec2 pos;     // screen pixels, origin bottom-left, y up
    Vec2 uv;      // 0..1, v = 0 at the bottom row of the texture
    Color color;  // multiplies the texture (straight alpha)
};

// How a batch combines with what is already on screen.
enum class Blend {
    Alpha,     // covers by its alpha
    Additive,  // light: adds colour times alpha
    Multiply,  // darkens: multiplies by its colour where it is opaque
};

// A rectangle of screen pixels, origin bottom-left.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

// A line of text rasterised by the backend: white glyphs on transparency, tinted by vertex colours.
struct TextImage {
    TextureId texture = 0;  // 0 when the backend draws no text (headless): size is then measured
    Vec2i size;             // pixels
};

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual Vec2i ScreenSize() const = 0;          // pixels
    virtual void Begin(Color clear) = 0;           // starts a frame by clearing it
    virtual void Present() = 0;

    // A texture of width x height straight-alpha RGBA bytes, rows from the top; 0 when it cannot be made.
    virtual TextureId CreateTexture(int /*width*/, int /*height*/, const uint8_t* /*rgba*/) { return 0; }
    // Replaces every pixel of a texture with bytes of its own size.
    virtual void UpdateTexture(TextureId /*texture*/, const uint8_t* /*rgba*/) {}
    virtual void DestroyTexture(TextureId /*texture*/) {}
    // Draws indexed triangles with one texture (0: none) and blend, inside clip when given.
    virtual void Draw(TextureId /*texture*/, std::span<const Vertex> /*vertices*/, std::span<const int> /*indices*/,
                      Blend /*blend*/, const PixelRect* /*clip*/) {}
    // One line of UTF-8 text at a font size (pixels per em). The texture stays valid while the same text is
    // asked for every frame. The base gives the measured size without a texture.
    virtual TextImage RenderText(int pixelSize, std::string_view utf8);
    // The size RenderText would give, without rasterising: text boxes lay out their lines with it. The
    // base measures with the font's built-in advance table (headless runs).
    virtual Vec2i MeasureText(int pixelSize, std::string_view utf8);

    // The frame drawn so far as RGBA bytes, rows from the top; false when the backend keeps no pixels.
    virtual bool ReadPixels(std::vector<uint8_t>& /*rgba*/, Vec2i& /*size*/) { return false; }
    // Writes the frame drawn so far as PNG; call it after drawing and before Present.
    virtual bool SaveScreenshot(const std::string& /*pngPath*/) { return false; }
    virtual bool IsNull() const { return false; }  // the null backend: the render step is skipped
};

}  // namespace eng
