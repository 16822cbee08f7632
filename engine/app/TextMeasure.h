#pragma once
// The size of a line of text in the game's font (DejaVu Sans) without rasterising it: the advance
// widths of its printable ASCII glyphs, a typical width for every other character. Backends without a
// font (headless) lay text out with it, so text boxes have the same size with and without a window.
#include <string_view>

#include "engine/base/Math.h"

namespace eng {

class TextMeasure {
public:
    // Width and line height in pixels of one line at a font size of pixelSize pixels per em.
    static Vec2i LineSize(int pixelSize, std::string_view utf8);
    // Advance of one character in thousandths of an em.
    static int Advance(char32_t codePoint);
    static constexpr int kLineHeightPerMille = 1165;  // ascent + descent of the font
};

}  // namespace eng
