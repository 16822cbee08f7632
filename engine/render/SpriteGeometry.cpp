/*
 * Computes a sprite's quads around its pivot at z = 0. Build chooses between a single quad and a 3
 * by 3 grid, whose cut lines SliceAxis works out for x and y independently. Flips come last, as a
 * sign change on the finished positions, so both paths share them.
 */
#include "engine/render/SpriteGeometry.h"

namespace eng {
namespace {

void AddQuad(float x0, float y0, float x1, float y1, Vec2 uv0, Vec2 uv1, Color color, std::vector<Quad>& out) {
    // A zero border leaves a column or row with no extent; dropping it here means a sliced sprite
    // can yield fewer than nine quads.
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return;
    Quad q;
    q.v[0] = {{x0, y0, 0}, {uv0.x, uv0.y}, color};
    q.v[1] = {{x1, y0, 0}, {uv1.x, uv0.y}, color};
    q.v[2] = {{x1, y1, 0}, {uv1.x, uv1.y}, color};
    q.v[3] = {{x0, y1, 0}, {uv0.x, uv1.y}, color};
    out.push_back(q);
}

// The cut positions along one axis: outer edges and the two border lines, with their texture coordinates.
struct Cuts {
    float pos[4];
    float uv[4];
};

// Borders arrive in texture pixels, while length and the returned positions are in world units;
// ppu converts between them and must not be zero.
Cuts SliceAxis(float length, float pivot, float borderLo, float borderHi, float ppu, float uvLo, float uvHi,
               float texturePixels) {
    float lo = borderLo / ppu, hi = borderHi / ppu;
    // Two borders of 64 pixels at ppu 128 are 0.5 units each; with length 0.5, k is 0.5, so each
    // shrinks to 0.25 and the middle vanishes. The second test avoids dividing by zero when length
    // is negative and there is no border.
    if (lo + hi > length && lo + hi > 0) {
        float k = length / (lo + hi);
        lo *= k;
        hi *= k;
    }
    float start = -pivot * length;
    Cuts c;
    c.pos[0] = start;
    c.pos[1] = start + lo;
    c.pos[2] = start + length - hi;
    c.pos[3] = start + length;
    // The texture cuts use the full borders even when the positions were shrunk, so a squeezed
    // corner still shows its whole picture.
    float du = texturePixels > 0 ? 1.0f / texturePixels : 0;
    c.uv[0] = uvLo;
    c.uv[1] = uvLo + borderLo * du;
    c.uv[2] = uvHi - borderHi * du;
    c.uv[3] = uvHi;
    return c;
}

}  // namespace

void SpriteGeometry::Build(const Sprite& sprite, SpriteDrawMode mode, Vec2 size, bool flipX, bool flipY, Color color,
                           std::vector<Quad>& out) {
    // out may already hold quads from earlier calls; the flip below must mirror only those added
    // here.
    size_t first = out.size();
    Vec2 uv0 = sprite.uvMin(), uv1 = sprite.uvMax();
    if (mode == SpriteDrawMode::Simple || !sprite.border.Any()) {
        Vec2 s = mode == SpriteDrawMode::Simple ? sprite.size() : size;
        float x0 = -sprite.pivot.x * s.x, y0 = -sprite.pivot.y * s.y;
        AddQuad(x0, y0, x0 + s.x, y0 + s.y, uv0, uv1, color, out);
    } else {
        float texW = sprite.texture ? static_cast<float>(sprite.texture->width()) : sprite.rect.w;
        float texH = sprite.texture ? static_cast<float>(sprite.texture->height()) : sprite.rect.h;
        Cuts cx = SliceAxis(size.x, sprite.pivot.x, static_cast<float>(sprite.border.left),
                            static_cast<float>(sprite.border.right), sprite.pixelsPerUnit, uv0.x, uv1.x, texW);
        Cuts cy = SliceAxis(size.y, sprite.pivot.y, static_cast<float>(sprite.border.bottom),
                            static_cast<float>(sprite.border.top), sprite.pixelsPerUnit, uv0.y, uv1.y, texH);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                AddQuad(cx.pos[col], cy.pos[row], cx.pos[col + 1], cy.pos[row + 1], {cx.uv[col], cy.uv[row]},
                        {cx.uv[col + 1], cy.uv[row + 1]}, color, out);
    }
    if (!flipX && !flipY) return;
    for (size_t i = first; i < out.size(); ++i)
        for (WorldVertex& v : out[i].v) {
            if (flipX) v.pos.x = -v.pos.x;
            if (flipY) v.pos.y = -v.pos.y;
        }
}

}  // namespace eng
