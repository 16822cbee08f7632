/*
 * Turns a string into textured quads, one for each line that has an image. Draw lays the text out
 * through Layout, asks the backend for an image of each line at its on-screen size, and hands the
 * quad to the draw context. Layout and preferredSize share MeasureWidth, so both size text by the
 * same widths. lines_ and quad_ are scratch buffers that the const Draw refills.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/app/TextMeasure.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiRect.h"

namespace eng {

ENG_COMPONENT(Text);

namespace {
// The whole-pixel size layouts are measured at, and the canvas units per measured pixel.
int MeasurePixels(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

// Both helpers rely on TextAnchor listing three columns per row: MiddleRight is 5, so its column
// is 5 % 3 = 2 and its row 5 / 3 = 1. Reordering the enum would misplace text.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower
}  // namespace

// Measures at a whole pixel size, then scales back: at fontSize 40.4 the text is measured at 40,
// and a width of 200 becomes 202. Without a current engine, TextMeasure supplies the width.
float Text::MeasureWidth(std::string_view utf8, float fontSize) {
    if (utf8.empty() || fontSize <= 0) return 0;
    int px = MeasurePixels(fontSize);
    IRenderBackend* backend = Engine::HasCurrent() ? Engine::Current().platform().render.get() : nullptr;
    Vec2i size = backend ? backend->MeasureText(px, utf8) : TextMeasure::LineSize(px, utf8);
    return static_cast<float>(size.x) * fontSize / static_cast<float>(px);
}

float Text::lineHeight() const {
    return fontSize * static_cast<float>(TextMeasure::kLineHeightPerMille) / 1000.0f * lineSpacing;
}

void Text::Layout(std::vector<TextLayout::Line>& out) const {
    UiRect* r = rect();
    Vec2 size = r ? r->size() : Vec2{};
    TextLayout::Settings s;
    s.width = size.x;
    s.height = size.y;
    s.lineHeight = lineHeight();
    s.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
    s.truncate = verticalOverflow == VerticalOverflow::Truncate;
    float font = fontSize;
    TextLayout::Lay(text, s, [font](std::string_view line) { return MeasureWidth(line, font); }, out);
}

Vec2 Text::preferredSize() const {
    TextLayout::Settings s;
    s.wrap = false;
    s.lineHeight = lineHeight();
    std::vector<TextLayout::Line> lines;
    float font = fontSize;
    TextLayout::Lay(text, s, [font](std::string_view line) { return MeasureWidth(line, font); }, lines);
    float w = 0;
    for (const auto& l : lines) w = std::max(w, l.width);
    return {w, s.lineHeight * static_cast<float>(lines.size())};
}

void Text::Draw(UiDrawContext& ctx) const {
    UiRect* r = rect();
    if (!r || text.empty() || fontSize <= 0) return;
    Layout(lines_);
    if (lines_.empty()) return;
    Rect box = r->rect();
    float lh = lineHeight();
    float block = lh * static_cast<float>(lines_.size());
    int row = Row(alignment), column = Column(alignment);
    // Top edge of the first line. For a box from 0 to 200 and a block of 100: upper gives 200,
    // middle 150, lower 100. A block taller than the box spills down, both ways or up accordingly.
    float top = row == 0 ? box.y + box.h : row == 1 ? box.y + box.h * 0.5f + block * 0.5f : box.y + block;
    float ppu = ctx.PixelsPerUnit(transform());
    float pixels = fontSize * ppu;
    // Written as a negated test so NaN is rejected too; passing it also means ppu is above zero
    // for the divisions below.
    if (!(pixels >= 1)) return;
    int px = std::min(static_cast<int>(std::lround(pixels)), kMaxPixelSize);
    // Scales the image back to canvas units, also past the cap: fontSize 40 at 320 pixels is drawn
    // from 256, each texel covering 0.15625 units.
    float unitsPerTexel = fontSize / static_cast<float>(px);
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].text.empty()) continue;
        TextImage img = ctx.view.backend.RenderText(px, lines_[i].text);
        if (img.texture == 0 || img.size.x <= 0) continue;
        float w = static_cast<float>(img.size.x) * unitsPerTexel, h = static_cast<float>(img.size.y) * unitsPerTexel;
        float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - w) * 0.5f : box.x + box.w - w;
        float y = top - lh * static_cast<float>(i) - (lh + h) * 0.5f;  // centred in its line
        // Glyphs are rasterised for whole pixels: the corner goes on one, or thin strokes blur.
        // (Exact for upright text; a turned label is only nudged by under a pixel.)
        Vec3 corner = ctx.view.projection.WorldToScreen(transform().TransformPoint({x, y, 0}));
        x += (std::round(corner.x) - corner.x) / ppu;
        y += (std::round(corner.y) - corner.y) / ppu;
        UiQuad q;
        q.pos[0] = {x, y};
        q.pos[1] = {x + w, y};
        q.pos[2] = {x + w, y + h};
        q.pos[3] = {x, y + h};
        q.uv[0] = {0, 0};
        q.uv[1] = {1, 0};
        q.uv[2] = {1, 1};
        q.uv[3] = {0, 1};
        quad_.assign(1, q);
        ctx.Emit(*this, img.texture, quad_, drawColor());
    }
}

void Text::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r("text", text);
    r("fontSize", fontSize);
    r("lineSpacing", lineSpacing);
    r("alignment", alignment);
    r("horizontalOverflow", horizontalOverflow);
    r("verticalOverflow", verticalOverflow);
}

}  // namespace eng
