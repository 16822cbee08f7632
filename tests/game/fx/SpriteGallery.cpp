#include "tests/game/fx/SpriteGallery.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/gfx/Painter.h"

namespace orbitwing::testing {

namespace {

// A 3x5 pixel font: five rows of three bits, most significant bit on the left.
uint16_t Glyph(char ch) {
    switch (std::toupper(static_cast<unsigned char>(ch))) {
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
        case ' ': return 0;
        default: return 0;
    }
}

void Text(eng::Image& img, int x, int y, const std::string& s, eng::Rgba8 colour, int scale) {
    for (char ch : s) {
        uint16_t g = Glyph(ch);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g & (1u << (14 - (row * 3 + col))))
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx)
                            img.Set(x + col * scale + dx, y + row * scale + dy, colour);
        x += 4 * scale;
    }
}

// Box-filter shrink by an integer factor, averaging premultiplied colour.
eng::Image Shrink(const eng::Image& src, int f) {
    if (f <= 1) return src;
    eng::Image out((src.Width() + f - 1) / f, (src.Height() + f - 1) / f);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = y * f; sy < std::min(src.Height(), (y + 1) * f); ++sy)
                for (int sx = x * f; sx < std::min(src.Width(), (x + 1) * f); ++sx) {
                    eng::Rgba8 p = src.At(sx, sy);
                    float pa = p.a / 255.0f;
                    r += p.r * pa; g += p.g * pa; b += p.b * pa; a += pa;
                }
            float n = static_cast<float>(f * f);
            if (a <= 0) continue;
            out.Set(x, y, {static_cast<uint8_t>(r / a), static_cast<uint8_t>(g / a), static_cast<uint8_t>(b / a),
                           static_cast<uint8_t>(std::min(255.0f, a / n * 255.0f))});
        }
    return out;
}

// Nearest-neighbour enlargement by an integer factor.
eng::Image Enlarge(const eng::Image& src, int f) {
    eng::Image out(src.Width() * f, src.Height() * f);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) out.Set(x, y, src.At(x / f, y / f));
    return out;
}

}  // namespace

eng::Image SpriteGallery::Build(eng::SpriteCatalogue& catalogue, const std::vector<std::string>& names, int cell,
                                int columns) {
    const int label = 16, pad = 4;
    const int cw = cell + 2 * pad, ch = cell + label + 2 * pad;
    int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    eng::Image sheet(cw * columns + 1, ch * std::max(rows, 1) + 1);
    sheet.Clear({0.035f, 0.045f, 0.085f, 1.0f});
    eng::Painter p(sheet);
    const eng::Color grid{0.14f, 0.17f, 0.28f, 1.0f};
    for (int c = 0; c <= columns; ++c) p.Fill(eng::Path().Rect({c * cw + 0.0f, 0}, {c * cw + 1.0f, sheet.Height() + 0.0f}), grid);
    for (int r = 0; r <= rows; ++r) p.Fill(eng::Path().Rect({0, r * ch + 0.0f}, {sheet.Width() + 0.0f, r * ch + 1.0f}), grid);

    for (size_t i = 0; i < names.size(); ++i) {
        int cx = static_cast<int>(i) % columns * cw, cy = static_cast<int>(i) / columns * ch;
        const eng::SpriteArt* art = catalogue.Get(names[i]);
        if (!art || art->image.Empty()) {
            Text(sheet, cx + pad + 1, cy + cell + 2 * pad + 2, names[i], {255, 90, 90, 255}, 2);
            continue;
        }
        int largest = std::max(art->image.Width(), art->image.Height());
        // Large art shrinks to fit; small parts are enlarged (pixels doubled or tripled) so they can be judged.
        int f = std::max(1, static_cast<int>(std::ceil(largest / static_cast<float>(cell))));
        int zoom = f == 1 ? std::clamp(cell / std::max(largest, 1), 1, 3) : 1;
        eng::Image small = zoom > 1 ? Enlarge(art->image, zoom) : Shrink(art->image, f);
        std::string label = zoom > 1 ? names[i] + " x" + std::to_string(zoom) : names[i];
        Text(sheet, cx + pad + 1, cy + cell + 2 * pad + 2, label, {150, 170, 215, 255}, 2);
        int ox = cx + pad + (cell - small.Width()) / 2, oy = cy + pad + (cell - small.Height()) / 2;
        sheet.Composite(small, ox, oy);
        float s = static_cast<float>(zoom) / static_cast<float>(f);
        eng::Vec2 pivot{ox + art->pivot.x * s, oy + art->pivot.y * s};
        for (const auto& loop : art->outline) {
            std::vector<eng::Vec2> pts;
            for (eng::Vec2 u : loop) pts.push_back({pivot.x + u.x * art->pixelsPerUnit * s, pivot.y - u.y * art->pixelsPerUnit * s});
            p.Stroke(eng::Path().Polygon(pts), 1.0f, eng::Color{0.3f, 1.0f, 0.4f, 0.8f});
        }
        if (art->border.Any()) {
            const eng::SliceBorder& b = art->border;
            eng::Color m{1.0f, 0.3f, 0.9f, 0.7f};
            float x0 = ox + b.left * s, x1 = ox + (art->image.Width() - b.right) * s;
            float y0 = oy + b.top * s, y1 = oy + (art->image.Height() - b.bottom) * s;
            float w = small.Width() + 0.0f, h = small.Height() + 0.0f;
            p.Line({x0, oy + 0.0f}, {x0, oy + h}, 1, m, eng::LineCap::Butt);
            p.Line({x1, oy + 0.0f}, {x1, oy + h}, 1, m, eng::LineCap::Butt);
            p.Line({ox + 0.0f, y0}, {ox + w, y0}, 1, m, eng::LineCap::Butt);
            p.Line({ox + 0.0f, y1}, {ox + w, y1}, 1, m, eng::LineCap::Butt);
        }
    }
    return sheet;
}

}  // namespace orbitwing::testing
