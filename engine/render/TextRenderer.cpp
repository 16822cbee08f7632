#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace eng {

ENG_COMPONENT(TextRenderer);

namespace {
struct Layout {
    TextImage image;
    float unitsPerPixel = 0;  // world units per pixel of the rasterised line
};

Layout Rasterise(const TextRenderer& t, const RenderView& view) {
    Layout l;
    if (t.text.empty() || t.fontSize <= 0) return l;
    float distance = view.projection.ToView(t.transform().position()).z;
    float scale = std::fabs(t.transform().lossyScale().y);
    float pixels = t.fontSize * scale * view.projection.PixelsPerUnitAt(distance);
    if (!(pixels >= 1)) return l;
    int px = std::min(static_cast<int>(std::lround(pixels)), TextRenderer::kMaxPixelSize);
    l.image = view.backend.RenderText(px, t.text);
    // One texel per screen pixel (the glyphs were rasterised for it), unless the size was capped.
    l.unitsPerPixel = t.fontSize / std::min(pixels, static_cast<float>(TextRenderer::kMaxPixelSize));
    return l;
}
}  // namespace

Vec2 TextRenderer::MeasuredSize(const RenderView& view) const {
    Layout l = Rasterise(*this, view);
    return {static_cast<float>(l.image.size.x) * l.unitsPerPixel, static_cast<float>(l.image.size.y) * l.unitsPerPixel};
}

void TextRenderer::BuildQuads(const RenderView& view, QuadBatch& out) const {
    Layout l = Rasterise(*this, view);
    if (l.image.texture == 0 || l.image.size.x <= 0) return;
    float w = static_cast<float>(l.image.size.x) * l.unitsPerPixel;
    float h = static_cast<float>(l.image.size.y) * l.unitsPerPixel;
    float x0 = alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? -w * 0.5f : -w;
    float y0 = -h * 0.5f;
    const Transform& tr = transform();
    Quad q;
    q.v[0] = {tr.TransformPoint({x0, y0, 0}), {0, 0}, color};
    q.v[1] = {tr.TransformPoint({x0 + w, y0, 0}), {1, 0}, color};
    q.v[2] = {tr.TransformPoint({x0 + w, y0 + h, 0}), {1, 1}, color};
    q.v[3] = {tr.TransformPoint({x0, y0 + h, 0}), {0, 1}, color};
    // Glyphs are rasterised for whole pixels: move the text so its corner sits on one, or thin strokes
    // blur or vanish between screen pixels.
    Vec3 corner = view.projection.WorldToScreen(q.v[0].pos);
    float ppu = view.projection.PixelsPerUnitAt(corner.z);
    if (ppu > 0) {
        Vec3 shift = view.projection.ViewDirectionToWorld(
            {(std::round(corner.x) - corner.x) / ppu, (std::round(corner.y) - corner.y) / ppu, 0});
        for (WorldVertex& v : q.v) v.pos += shift;
    }
    out.texture = l.image.texture;
    out.quads.push_back(q);
}

void TextRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r("text", text);
    r("fontSize", fontSize);
    r("color", color);
    r("alignment", alignment);
}

}  // namespace eng
