/*
 * Draws text straight into an image from glyphs packed into 15-bit numbers. Draw takes each
 * character's bits from Glyph, paints a square block for every set bit, then steps right by a
 * fixed advance. Width works out the extent from that same advance without looking at the glyphs,
 * so the two must change together.
 */
#include "engine/gfx/PixelFont.h"

#include <cctype>

namespace eng {

uint16_t PixelFont::Glyph(char ch) {
    // The cast comes first because toupper is undefined for negative values, which a plain char
    // above 127 can be.
    switch (std::toupper(static_cast<unsigned char>(ch))) {
        // Read a literal in threes, top row first: 'A' is 010, 101, 111, 101, 101.
        case 'A': return 0b010101111101101; case 'B': return 0b110101110101110;
        case 'C': return 0b011100100100011; case 'D': return 0b110101101101110;
        case 'E': return 0b111100110100111; case 'F': return 0b111100110100100;
        case 'G': return 0b011100101101011; case 'H': return 0b101101111101101;
        case 'I': return 0b111010010010111; case 'J': return 0b001001001101010;
        case 'K': return 0b101101110101101; case 'L': return 0b100100100100111;
        case 'M': return 0b101111111101101; case 'N': return 0b110101101101101;
        case 'O': return 0b010101101101010; case 'P': return 0b110101110100100;
        case 'Q': return 0b010101101110011; case 'R': return 0b110101110101101;
        case 'S': return 0b011100010001110; case 'T': return 0b111010010010010;
        case 'U': return 0b101101101101111; case 'V': return 0b101101101101010;
        case 'W': return 0b101101111111101; case 'X': return 0b101101010101101;
        case 'Y': return 0b101101010010010; case 'Z': return 0b111001010100111;
        case '0': return 0b111101101101111; case '1': return 0b010110010010111;
        case '2': return 0b110001010100111; case '3': return 0b110001010001110;
        case '4': return 0b101101111001001; case '5': return 0b111100110001110;
        case '6': return 0b011100111101111; case '7': return 0b111001010010010;
        case '8': return 0b111101111101111; case '9': return 0b111101111001110;
        case '_': return 0b000000000000111; case '-': return 0b000000111000000;
        case '.': return 0b000000000000010; case ',': return 0b000000000010100;
        case ':': return 0b000010000010000; case '/': return 0b001001010100100;
        case '+': return 0b000010111010000; case '=': return 0b000111000111000;
        case '(': return 0b010100100100010; case ')': return 0b010001001001010;
        case '%': return 0b101001010100101;
        default: return 0;
    }
}

void PixelFont::Draw(Image& image, int x, int y, std::string_view text, Rgba8 colour, int scale) {
    for (char ch : text) {
        const uint16_t g = Glyph(ch);
        // Bit 14 is the top-left pixel and bit 0 the bottom-right; row 1, column 2 tests bit 14 -
        // 5 = 9.
        for (int row = 0; row < kHeight; ++row)
            for (int col = 0; col < 3; ++col)
                if (g & (1u << (14 - (row * 3 + col))))
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx) image.Set(x + col * scale + dx, y + row * scale + dy, colour);
        // Blanks advance too, so missing characters keep their place.
        x += kAdvance * scale;
    }
}

int PixelFont::Width(std::string_view text, int scale) {
    // Drops the gap after the last glyph: two characters at scale 2 take (2 * 4 - 1) * 2 = 14
    // pixels. Empty text is handled apart, as the formula would go negative.
    return text.empty() ? 0 : (static_cast<int>(text.size()) * kAdvance - 1) * scale;
}

}  // namespace eng
