/*
 * Draws each quad of a batch up to three times with alpha blending: tinted, then a grey layer,
 * then a flat effect colour. The order matters, since each layer covers those before it by its
 * factor.
 */
#include "engine/ui/UiShader.h"

#include "engine/render/Material.h"
#include "engine/render/ShaderRegistry.h"

namespace eng {
namespace {
const bool kRegistered = ShaderRegistry::Register("UI", &UiShader::Draw);
}  // namespace

Color UiShader::Grey(Color c) {
    // The weights add up to 1, so white stays white.
    float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {y, y, y, c.a};
}

void UiShader::Draw(const Material& material, const QuadBatch& in, DrawSink& out) {
    Color tint = material.GetColor("_Color");
    float grey = Clamp01(material.GetFloat("_GreyFactor"));
    float factor = Clamp01(material.GetFloat("_ColorFactor"));
    Color effect = material.GetColor("_EffectColor");
    const Texture* greyTex = material.GetTexture("_GreyTex");
    const Texture* whiteTex = material.GetTexture("_WhiteTex");
    for (const Quad& q : in.quads) {
        Quad base = q;
        for (WorldVertex& v : base.v) v.color = v.color * tint;
        out.AddQuad(in.texture, Blend::Alpha, base);
        if (grey > 0) {
            Quad g = base;
            for (WorldVertex& v : g.v) {
                Color c = Grey(v.color);
                // Over an opaque quad, a grey of 0.25 leaves three quarters of the tinted colour
                // showing.
                v.color = {c.r, c.g, c.b, c.a * grey};
            }
            out.AddQuad(greyTex ? greyTex->id() : in.texture, Blend::Alpha, g);
        }
        if (factor > 0) {
            Quad e = base;
            // The tinted alpha is kept as a factor so the effect fades with the graphic: 0.5 * 1 *
            // 0.5 gives 0.25.
            for (WorldVertex& v : e.v) v.color = {effect.r, effect.g, effect.b, v.color.a * effect.a * factor};
            out.AddQuad(whiteTex ? whiteTex->id() : in.texture, Blend::Alpha, e);
        }
    }
}

}  // namespace eng
