#include "game/fx/EffectShaders.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/time/Time.h"

namespace orbitwing {
namespace {

using eng::Blend;
using eng::Color;
using eng::DrawSink;
using eng::Material;
using eng::Quad;
using eng::QuadBatch;
using eng::Texture;
using eng::TextureId;
using eng::Vec2;
using eng::Vec3;
using eng::Vec4;
using eng::WorldVertex;

const bool kRegistered = eng::ShaderRegistry::Register("Laser", &EffectShaders::Laser) &&
                         eng::ShaderRegistry::Register("Shield", &EffectShaders::Shield);

// Scaled seconds of the running engine; 0 outside one (a shader drawn by a test).
float GameSeconds() {
    return eng::Engine::HasCurrent() ? static_cast<float>(eng::Engine::Current().time().scaledTime()) : 0.0f;
}

WorldVertex Bilinear(const Quad& q, float a, float b) {
    // a runs along the quad (corner 0 to 1), b across it (corner 0 to 3).
    auto mix = [](const WorldVertex& p, const WorldVertex& r, float t) {
        return WorldVertex{Vec3::Lerp(p.pos, r.pos, t), Vec2::Lerp(p.uv, r.uv, t), Color::Lerp(p.color, r.color, t)};
    };
    return mix(mix(q.v[0], q.v[1], a), mix(q.v[3], q.v[2], a), b);
}

// The cuts of [from, to] where a repeating coordinate crosses a whole number, both ends included; a
// range with too many repeats keeps only its first kMax cuts and stretches the rest.
void Cuts(float from, float to, int limit, std::vector<float>& out) {
    out.clear();
    out.push_back(from);
    float k = std::floor(from) + 1;
    while (k < to - 1e-5f && static_cast<int>(out.size()) < limit) {
        out.push_back(k);
        k += 1;
    }
    out.push_back(to);
}

// One layer of the beam: the texture tiled over every quad of the strip, `along` world units of the
// strip before each quad given.
void BeamLayer(const QuadBatch& in, const std::vector<float>& along, TextureId texture, Vec2 scale, Vec2 offset,
               float flow, Color tint, DrawSink& out) {
    std::vector<float> us, vs;
    for (size_t i = 0; i < in.quads.size(); ++i) {
        const Quad& q = in.quads[i];
        float length = along[i + 1] - along[i];
        if (length <= 1e-6f) continue;
        // Texture coordinates at the quad's ends and sides, before wrapping.
        float u0 = along[i] * scale.x + offset.x - flow, u1 = along[i + 1] * scale.x + offset.x - flow;
        float v0 = offset.y, v1 = scale.y + offset.y;
        bool flipU = u1 < u0, flipV = v1 < v0;
        float ulo = std::min(u0, u1), uhi = std::max(u0, u1), vlo = std::min(v0, v1), vhi = std::max(v0, v1);
        Cuts(ulo, uhi, EffectShaders::kMaxPiecesPerQuad, us);
        Cuts(vlo, vhi, std::max(2, EffectShaders::kMaxPiecesPerQuad / static_cast<int>(us.size())), vs);
        for (size_t a = 0; a + 1 < us.size(); ++a) {
            float cell = std::floor(us[a] + 1e-5f);
            float ta0 = (us[a] - ulo) / (uhi - ulo), ta1 = (us[a + 1] - ulo) / (uhi - ulo);
            if (flipU) {
                ta0 = 1 - ta0;
                ta1 = 1 - ta1;
            }
            float tu0 = us[a] - cell, tu1 = us[a + 1] - cell;
            for (size_t b = 0; b + 1 < vs.size(); ++b) {
                float row = std::floor(vs[b] + 1e-5f);
                float tb0 = vhi > vlo ? (vs[b] - vlo) / (vhi - vlo) : 0, tb1 = vhi > vlo ? (vs[b + 1] - vlo) / (vhi - vlo) : 1;
                if (flipV) {
                    tb0 = 1 - tb0;
                    tb1 = 1 - tb1;
                }
                float tv0 = vs[b] - row, tv1 = vs[b + 1] - row;
                Quad p;
                p.v[0] = Bilinear(q, ta0, tb0);
                p.v[1] = Bilinear(q, ta1, tb0);
                p.v[2] = Bilinear(q, ta1, tb1);
                p.v[3] = Bilinear(q, ta0, tb1);
                p.v[0].uv = {tu0, tv0};
                p.v[1].uv = {tu1, tv0};
                p.v[2].uv = {tu1, tv1};
                p.v[3].uv = {tu0, tv1};
                for (WorldVertex& v : p.v) v.color = v.color * tint;
                out.AddQuad(texture, Blend::Additive, p);
            }
        }
    }
}

// A copy of q scaled about its centre by s and turned by degrees.
Quad AboutCentre(const Quad& q, Vec2 s, float degrees, Color tint) {
    Vec3 c;
    for (const WorldVertex& v : q.v) c = c + v.pos * 0.25f;
    float r = degrees * eng::kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    Quad t = q;
    for (WorldVertex& v : t.v) {
        Vec3 d = v.pos - c;
        d.x *= s.x;
        d.y *= s.y;
        v.pos = {c.x + d.x * cs - d.y * sn, c.y + d.x * sn + d.y * cs, v.pos.z};
        v.color = v.color * tint;
    }
    return t;
}

}  // namespace

void EffectShaders::Laser(const Material& material, const QuadBatch& in, DrawSink& out) {
    (void)kRegistered;
    if (in.quads.empty()) return;
    // World length of the strip before each quad, measured between the middles of its ends.
    std::vector<float> along(in.quads.size() + 1, 0);
    for (size_t i = 0; i < in.quads.size(); ++i) {
        const Quad& q = in.quads[i];
        Vec3 start = (q.v[0].pos + q.v[3].pos) * 0.5f, end = (q.v[1].pos + q.v[2].pos) * 0.5f;
        along[i + 1] = along[i] + (end - start).Length();
    }
    const float seconds = GameSeconds();
    const Color tint = material.GetColor("_Color");
    const Texture* main = material.GetTexture("_MainTex");
    BeamLayer(in, along, main ? main->id() : in.texture, material.GetTextureScale("_MainTex"),
              material.GetTextureOffset("_MainTex"), material.GetFloat("_MainTexSpeed") * seconds, tint, out);
    if (const Texture* noise = material.GetTexture("_Noise")) {
        Color noiseTint = tint;
        noiseTint.a *= eng::Clamp01(material.GetFloat("_NoiseStrength", 0.5f));
        if (noiseTint.a > 0)
            BeamLayer(in, along, noise->id(), material.GetTextureScale("_Noise"), material.GetTextureOffset("_Noise"),
                      material.GetFloat("_NoiseSpeed") * seconds, noiseTint, out);
    }
}

void EffectShaders::Shield(const Material& material, const QuadBatch& in, DrawSink& out) {
    (void)kRegistered;
    const Vec4 fishEye = material.GetVector("_fishEye");
    const Vec2 wobble{1 + fishEye.x * 0.002f, 1 + fishEye.y * 0.002f};
    const Color tint = material.GetColor("_Color");
    Color shell = tint;
    shell.a *= eng::Clamp01(material.GetFloat("_rearIntensity", 2) * 0.5f);
    Color glow = tint;
    glow.a *= eng::Clamp01(material.GetFloat("_centerIntensity", 0) * 0.15f);
    const float drift = material.GetVector("_mainOffset").y * 30;
    for (const Quad& q : in.quads) {
        if (shell.a > 0) out.AddQuad(in.texture, Blend::Alpha, AboutCentre(q, wobble, 0, shell));
        if (glow.a > 0) out.AddQuad(in.texture, Blend::Additive, AboutCentre(q, wobble * 0.8f, drift, glow));
    }
}

}  // namespace orbitwing
