#pragma once
// A 3x5 pixel font for pictures the tools draw without a text renderer (galleries, charts): capitals,
// digits and a little punctuation, each glyph three pixels wide on a four-pixel advance, enlarged by
// whole pixels. Lower case draws as capitals; a character it lacks draws as a blank.
#include <cstdint>
#include <string_view>

#include "engine/gfx/Image.h"

namespace eng {

class PixelFont {
public:
    static constexpr int kAdvance = 4;  // pixels from one glyph to the next, before scaling
    static constexpr int kHeight = 5;   // glyph height, before scaling

    // Draws the text with its top-left corner at (x, y); pixels outside the image are skipped.
    static void Draw(Image& image, int x, int y, std::string_view text, Rgba8 colour, int scale);
    // The width the text takes at that scale (no trailing gap).
    static int Width(std::string_view text, int scale);
    // Five rows of three bits, most significant bit top-left; 0 for a character it lacks.
    static uint16_t Glyph(char ch);
};

}  // namespace eng
