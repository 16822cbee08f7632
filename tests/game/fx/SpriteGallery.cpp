/*
 * Draws a contact sheet: a grid of equal cells, each with one sprite scaled to suit, its name
 * below, and its outline and slice borders drawn on top. Build sizes the sheet from the number of
 * names, then for each name fetches the art, picks a whole-number shrink or zoom, and composites
 * the result in the middle of the cell. One scale factor then carries pivot, outline and borders
 * from the art to the sheet, so the overlays stay aligned with the resized pixels.
 */
#include "tests/game/fx/SpriteGallery.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Painter.h"
#include "engine/gfx/PixelFont.h"

namespace orbitwing::testing {

namespace {

// Box-filter shrink by an integer factor, averaging premultiplied colour.
eng::Image Shrink(const eng::Image& src, int f) {
    if (f <= 1) return src;
    // Rounds up so leftover edge pixels get a block of their own: 401 pixels at factor 3 give 134.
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
            // A fully transparent block is skipped, since the colour below is divided by the alpha
            // sum.
            if (a <= 0) continue;
            // Dividing by the alpha sum undoes the weighting, so clear pixels don't darken edges.
            // With f = 2, one opaque red pixel among three clear ones keeps red 255 and gets alpha
            // 63.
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
    // Rounds up to whole rows: 23 names in 10 columns take 3. The column count must be above zero.
    int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    // The extra pixel each way holds the closing grid line, and an empty list still gets one row.
    eng::Image sheet(cw * columns + 1, ch * std::max(rows, 1) + 1);
    sheet.Clear({0.035f, 0.045f, 0.085f, 1.0f});
    eng::Painter p(sheet);
    const eng::Color grid{0.14f, 0.17f, 0.28f, 1.0f};
    for (int c = 0; c <= columns; ++c) p.Fill(eng::Path().Rect({c * cw + 0.0f, 0}, {c * cw + 1.0f, sheet.Height() + 0.0f}), grid);
    for (int r = 0; r <= rows; ++r) p.Fill(eng::Path().Rect({0, r * ch + 0.0f}, {sheet.Width() + 0.0f, r * ch + 1.0f}), grid);

    for (size_t i = 0; i < names.size(); ++i) {
        // Evaluated left to right: with 10 columns, index 12 lands at 2 * cw across and 1 * ch
        // down.
        int cx = static_cast<int>(i) % columns * cw, cy = static_cast<int>(i) / columns * ch;
        const eng::SpriteArt* art = catalogue.Get(names[i]);
        // Missing or empty art keeps its cell and shows its name in red, so the gap is noticed.
        if (!art || art->image.Empty()) {
            eng::PixelFont::Draw(sheet, cx + pad + 1, cy + cell + 2 * pad + 2, names[i], {255, 90, 90, 255}, 2);
            continue;
        }
        int largest = std::max(art->image.Width(), art->image.Height());
        // Large art shrinks to fit; small parts are enlarged (pixels doubled or tripled) so they can be judged.
        int f = std::max(1, static_cast<int>(std::ceil(largest / static_cast<float>(cell))));
        // Zoom applies only to art that needs no shrinking: in a 200-pixel cell, 60 pixels gives
        // x3, 90 gives x2 and 120 stays as it is.
        int zoom = f == 1 ? std::clamp(cell / std::max(largest, 1), 1, 3) : 1;
        eng::Image small = zoom > 1 ? Enlarge(art->image, zoom) : Shrink(art->image, f);
        std::string label = zoom > 1 ? names[i] + " x" + std::to_string(zoom) : names[i];
        eng::PixelFont::Draw(sheet, cx + pad + 1, cy + cell + 2 * pad + 2, label, {150, 170, 215, 255}, 2);
        int ox = cx + pad + (cell - small.Width()) / 2, oy = cy + pad + (cell - small.Height()) / 2;
        sheet.Composite(small, ox, oy);
        // Sheet pixels per art pixel. At least one of zoom and f is 1, so this is either the zoom
        // or 1 / f.
        float s = static_cast<float>(zoom) / static_cast<float>(f);
        eng::Vec2 pivot{ox + art->pivot.x * s, oy + art->pivot.y * s};
        for (const auto& loop : art->outline) {
            std::vector<eng::Vec2> pts;
            // Outline points are in units from the pivot with y up, while image rows run down,
            // hence the minus on y.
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
