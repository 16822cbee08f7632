/*
 * Turns batches of world-space quads into draws on the CPU: settings are read from the material
 * once per call, then the quads go to the sink in input order, each with a texture and a blend.
 * Three entry points share one tinting loop and differ only in the blend; the scrolling one cuts
 * quads at the wrap point and may lay a second texture over the first. No state is kept between
 * calls.
 */
#include "engine/render/BuiltinShaders.h"

#include <cmath>

#include "engine/render/Material.h"

namespace eng {
namespace {

void Tinted(const Material& material, const QuadBatch& in, DrawSink& out, Blend blend) {
    Color tint = material.GetColor("_Color");
    bool white = tint == Color::White();
    for (const Quad& q : in.quads) {
        if (white) {
            out.AddQuad(in.texture, blend, q);
            continue;
        }
        // The input batch is const, so the tint is multiplied into a copy.
        Quad t = q;
        for (WorldVertex& v : t.v) v.color = v.color * tint;
        out.AddQuad(in.texture, blend, t);
    }
}

WorldVertex Mix(const WorldVertex& a, const WorldVertex& b, float t) {
    return {Vec3::Lerp(a.pos, b.pos, t), Vec2::Lerp(a.uv, b.uv, t), Color::Lerp(a.color, b.color, t)};
}

// Draws q with its texture shifted by the fraction `scroll` of its v range, wrapping: the lower part of
// the quad shows the texture from `scroll` to its top, the upper part the texture's bottom again.
void ScrolledQuad(const Quad& q, TextureId texture, float scroll, float alpha, DrawSink& out) {
    // Only the fraction counts, for negative scroll too: 2.25 gives 0.25 and -0.25 gives 0.75.
    float s = scroll - std::floor(scroll);
    float v0 = q.v[0].uv.y, v1 = q.v[3].uv.y;
    auto piece = [&](float t0, float t1, float tex0, float tex1) {
        // At s = 0 the upper piece has no height and is dropped here.
        if (t1 - t0 <= 1e-6f) return;
        Quad p;
        p.v[0] = Mix(q.v[0], q.v[3], t0);
        p.v[1] = Mix(q.v[1], q.v[2], t0);
        p.v[2] = Mix(q.v[1], q.v[2], t1);
        p.v[3] = Mix(q.v[0], q.v[3], t1);
        // Texture positions are fractions of the quad's own v range, so a quad that shows part of
        // a texture wraps inside that part.
        float texV0 = v0 + (v1 - v0) * tex0, texV1 = v0 + (v1 - v0) * tex1;
        p.v[0].uv.y = p.v[1].uv.y = texV0;
        p.v[2].uv.y = p.v[3].uv.y = texV1;
        for (WorldVertex& v : p.v) v.color.a *= alpha;
        out.AddQuad(texture, Blend::Alpha, p);
    };
    // With s = 0.25 the lower three quarters show the texture from 0.25 to 1 and the upper quarter
    // shows 0 to 0.25.
    piece(0, 1 - s, s, 1);
    piece(1 - s, 1, 0, s);
}

}  // namespace

void BuiltinShaders::Sprite(const Material& material, const QuadBatch& in, DrawSink& out) {
    Tinted(material, in, out, Blend::Alpha);
}

void BuiltinShaders::Additive(const Material& material, const QuadBatch& in, DrawSink& out) {
    Tinted(material, in, out, Blend::Additive);
}

void BuiltinShaders::Multiply(const Material& material, const QuadBatch& in, DrawSink& out) {
    Tinted(material, in, out, Blend::Multiply);
}

void BuiltinShaders::ScrollLerp(const Material& material, const QuadBatch& in, DrawSink& out) {
    const Texture* first = material.GetTexture("_tex1");
    const Texture* second = material.GetTexture("_tex2");
    TextureId tex1 = first ? first->id() : in.texture;
    float scroll = material.GetFloat("_scroll");
    float lerp = Clamp01(material.GetFloat("_lerp"));
    bool drawSecond = second != nullptr && lerp > 0;
    for (const Quad& q : in.quads) {
        // The second picture covers the first completely at full opacity.
        if (!(drawSecond && lerp >= 1)) ScrolledQuad(q, tex1, scroll, 1, out);
        if (drawSecond) ScrolledQuad(q, second->id(), scroll, lerp, out);
    }
}

}  // namespace eng
