#include "engine/app/TextMeasure.h"

#include <cmath>
#include <cstdint>

namespace eng {
namespace {
// Advance widths of DejaVu Sans for the characters 32..126, in thousandths of an em.
constexpr int16_t kAsciiAdvance[95] = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337, 636, 636, 636, 636,
    636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531, 1000, 684, 686, 698, 770, 632, 575, 775,
    752, 295, 295, 656, 557, 863, 748, 787, 603, 787, 695, 635, 611, 732, 684, 989, 685, 611, 685, 390,
    337, 390, 838, 500, 500, 613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579, 278, 974, 634, 612,
    635, 635, 411, 521, 392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838};
constexpr int kOtherAdvance = 640;  // accented Latin letters of Vietnamese texts are about this wide

// The next code point of a UTF-8 text; a broken sequence counts as one character per byte.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b = byte(i);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        unsigned char c = byte(i + static_cast<size_t>(k));
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}
}  // namespace

int TextMeasure::Advance(char32_t codePoint) {
    if (codePoint >= 32 && codePoint <= 126) return kAsciiAdvance[codePoint - 32];
    if (codePoint < 32) return 0;
    return kOtherAdvance;
}

Vec2i TextMeasure::LineSize(int pixelSize, std::string_view utf8) {
    if (pixelSize <= 0) return {0, 0};
    long total = 0;
    for (size_t i = 0; i < utf8.size();) total += Advance(NextCodePoint(utf8, i));
    int width = static_cast<int>(std::ceil(static_cast<double>(total) * pixelSize / 1000.0));
    int height = static_cast<int>(std::ceil(static_cast<double>(kLineHeightPerMille) * pixelSize / 1000.0));
    return {width, height};
}

}  // namespace eng
