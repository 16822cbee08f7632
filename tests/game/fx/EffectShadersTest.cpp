// The effect shaders: the laser's tiling by quad splitting along and across the beam, continued over
// the strip's segments, its second noise layer and its flow with game time; the shield's shell and glow
// following their intensities, the wobble scale and the drift.
#include "game/fx/EffectShaders.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/testing/TestHost.h"

namespace eng {
namespace {

using orbitwing::EffectShaders;

struct Drawn {
    TextureId texture;
    Blend blend;
    Quad quad;
};

class RecordingSink final : public DrawSink {
public:
    void AddQuad(TextureId texture, Blend blend, const Quad& quad) override { drawn.push_back({texture, blend, quad}); }
    std::vector<Drawn> drawn;
};

// A beam along x through the given points, 0.2 units wide, as a line renderer builds it.
QuadBatch Beam(std::vector<float> xs) {
    QuadBatch b;
    b.texture = 7;
    float total = xs.back() - xs.front();
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        float t0 = (xs[i] - xs.front()) / total, t1 = (xs[i + 1] - xs.front()) / total;
        Quad q;
        q.v[0] = {{xs[i], -0.1f, 0}, {t0, 0}, Color::White()};
        q.v[1] = {{xs[i + 1], -0.1f, 0}, {t1, 0}, Color::White()};
        q.v[2] = {{xs[i + 1], 0.1f, 0}, {t1, 1}, Color::White()};
        q.v[3] = {{xs[i], 0.1f, 0}, {t0, 1}, Color::White()};
        b.quads.push_back(q);
    }
    return b;
}

std::shared_ptr<const Texture> Tex(TextureId id) { return std::make_shared<const Texture>(id, 64, 16, "t"); }

// x where each piece starts and ends, and its texture u at both.
struct Piece {
    float x0, x1, u0, u1;
};
std::vector<Piece> Pieces(const RecordingSink& sink, TextureId texture) {
    std::vector<Piece> out;
    for (const Drawn& d : sink.drawn)
        if (d.texture == texture) out.push_back({d.quad.v[0].pos.x, d.quad.v[1].pos.x, d.quad.v[0].uv.x, d.quad.v[1].uv.x});
    return out;
}

TEST(EffectShaders, LaserAndShieldAreRegisteredByName) {
    EXPECT_TRUE(ShaderRegistry::Has("Laser"));
    EXPECT_TRUE(ShaderRegistry::Has("Shield"));
    EXPECT_EQ(ShaderRegistry::Find("Laser"), &EffectShaders::Laser);
}

TEST(EffectShaders, LaserRepeatsItsTextureAlongTheBeamBySplittingQuads) {
    struct Case {
        Vec2 scale;
        float offset;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        {{1, 1}, 0, {{0, 1, 0, 1}, {1, 2, 0, 1}, {2, 3, 0, 1}}},
        {{1, 1}, 0.5f, {{0, 0.5f, 0.5f, 1}, {0.5f, 1.5f, 0, 1}, {1.5f, 2.5f, 0, 1}, {2.5f, 3, 0, 0.5f}}},
        {{0.5f, 1}, 0, {{0, 2, 0, 1}, {2, 3, 0, 0.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale.x << " offset " << c.offset);
        Material m("Laser");
        m.SetTexture("_MainTex", Tex(3));
        m.SetTextureScale("_MainTex", c.scale);
        m.SetTextureOffset("_MainTex", {c.offset, 0});
        RecordingSink sink;
        EffectShaders::Laser(m, Beam({0, 3}), sink);
        std::vector<Piece> got = Pieces(sink, 3);
        ASSERT_EQ(got.size(), c.pieces.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x0, c.pieces[i].x0, 1e-4f) << i;
            EXPECT_NEAR(got[i].x1, c.pieces[i].x1, 1e-4f) << i;
            EXPECT_NEAR(got[i].u0, c.pieces[i].u0, 1e-4f) << i;
            EXPECT_NEAR(got[i].u1, c.pieces[i].u1, 1e-4f) << i;
        }
        for (const Drawn& d : sink.drawn) EXPECT_EQ(d.blend, Blend::Additive);
    }
}

TEST(EffectShaders, LaserTilingRunsOnAcrossTheStripsSegmentsAndAcrossTheBeam) {
    Material m("Laser");
    m.SetTextureScale("_MainTex", {1, 2});
    RecordingSink sink;
    EffectShaders::Laser(m, Beam({0, 1.5f, 3}), sink);  // no _MainTex: the strip's own texture
    std::vector<Piece> got = Pieces(sink, 7);
    // Two rows across (scale y 2) of the pieces 0-1, 1-1.5 | 1.5-2, 2-3.
    ASSERT_EQ(got.size(), 8u);
    const float starts[] = {0, 0, 1, 1, 1.5f, 1.5f, 2, 2};
    const float u0s[] = {0, 0, 0, 0, 0.5f, 0.5f, 0, 0};
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x0, starts[i], 1e-4f) << i;
        EXPECT_NEAR(got[i].u0, u0s[i], 1e-4f) << i;
    }
    const Quad& lowRow = sink.drawn[0].quad;
    const Quad& highRow = sink.drawn[1].quad;
    EXPECT_NEAR(lowRow.v[3].pos.y, 0, 1e-5f);  // each row covers half the width with the whole texture
    EXPECT_NEAR(lowRow.v[3].uv.y, 1, 1e-5f);
    EXPECT_NEAR(highRow.v[0].pos.y, 0, 1e-5f);
    EXPECT_NEAR(highRow.v[0].uv.y, 0, 1e-5f);
}

TEST(EffectShaders, LaserLaysItsNoiseOverTheCoreAtItsStrength) {
    Material m("Laser");
    m.SetTexture("_MainTex", Tex(3));
    m.SetColor("_Color", {1, 0.5f, 0.5f, 1});
    RecordingSink plain;
    EffectShaders::Laser(m, Beam({0, 2}), plain);
    EXPECT_EQ(plain.drawn.size(), 2u);  // no noise texture: the core alone

    m.SetTexture("_Noise", Tex(4));
    m.SetTextureScale("_Noise", {2, 1});
    m.SetFloat("_NoiseStrength", 0.25f);
    RecordingSink sink;
    EffectShaders::Laser(m, Beam({0, 2}), sink);
    ASSERT_EQ(Pieces(sink, 3).size(), 2u);
    ASSERT_EQ(Pieces(sink, 4).size(), 4u);
    EXPECT_EQ(sink.drawn.back().texture, 4u);  // over the core
    EXPECT_EQ(sink.drawn[0].quad.v[0].color, (Color{1, 0.5f, 0.5f, 1}));
    EXPECT_EQ(sink.drawn.back().quad.v[0].color, (Color{1, 0.5f, 0.5f, 0.25f}));
}

TEST(EffectShaders, LaserTextureFlowsTowardsTheBeamsEndWithGameTime) {
    test::Host host;
    Material m("Laser");
    m.SetFloat("_MainTexSpeed", 1);
    host.Seconds(0.25);
    RecordingSink sink;
    EffectShaders::Laser(m, Beam({0, 2}), sink);
    // A quarter repeat later the texture's start sits a quarter unit down the beam.
    std::vector<Piece> got = Pieces(sink, 7);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NEAR(got[0].u0, 0.75f, 1e-3f);
    EXPECT_NEAR(got[1].x0, 0.25f, 1e-3f);
    EXPECT_NEAR(got[1].u0, 0, 1e-3f);
}

QuadBatch Bubble() {
    QuadBatch b;
    b.texture = 5;
    Quad q;
    q.v[0] = {{-1, -1, 0}, {0, 0}, Color::White()};
    q.v[1] = {{1, -1, 0}, {1, 0}, Color::White()};
    q.v[2] = {{1, 1, 0}, {1, 1}, Color::White()};
    q.v[3] = {{-1, 1, 0}, {0, 1}, Color::White()};
    b.quads.push_back(q);
    return b;
}

TEST(EffectShaders, ShieldShellAndGlowFollowTheirIntensities) {
    Material m("Shield");
    RecordingSink bare;
    EffectShaders::Shield(m, Bubble(), bare);
    ASSERT_EQ(bare.drawn.size(), 1u);  // unset: the whole shell and no glow
    EXPECT_EQ(bare.drawn[0].quad.v[0].color.a, 1.0f);
    EXPECT_EQ(bare.drawn[0].quad.v[2].pos.x, 1.0f);

    m.SetFloat("_rearIntensity", 1.5f);
    m.SetFloat("_centerIntensity", 2);
    m.SetVector("_fishEye", {50, 100, 0, 0});
    RecordingSink sink;
    EffectShaders::Shield(m, Bubble(), sink);
    ASSERT_EQ(sink.drawn.size(), 2u);
    const Drawn& shell = sink.drawn[0];
    const Drawn& glow = sink.drawn[1];
    EXPECT_EQ(shell.blend, Blend::Alpha);
    EXPECT_NEAR(shell.quad.v[0].color.a, 0.75f, 1e-5f);
    EXPECT_NEAR(shell.quad.v[2].pos.x, 1.1f, 1e-5f);  // the wobble: 1 + 50 x 0.002 wide
    EXPECT_NEAR(shell.quad.v[2].pos.y, 1.2f, 1e-5f);
    EXPECT_EQ(glow.blend, Blend::Additive);
    EXPECT_NEAR(glow.quad.v[0].color.a, 0.3f, 1e-5f);
    EXPECT_NEAR(glow.quad.v[2].pos.x, 0.88f, 1e-5f);

    m.SetFloat("_rearIntensity", 2.1f);
    m.SetFloat("_centerIntensity", 4);
    m.SetVector("_mainOffset", {0, -3, 0, 0});
    RecordingSink later;
    EffectShaders::Shield(m, Bubble(), later);
    EXPECT_NEAR(later.drawn[0].quad.v[0].color.a, 1.0f, 1e-5f);  // brighter, held at opaque
    EXPECT_NEAR(later.drawn[1].quad.v[0].color.a, 0.6f, 1e-5f);
    // Turned by -90 degrees: the glow's top-right corner now points down and right.
    EXPECT_NEAR(later.drawn[1].quad.v[2].pos.x, 0.96f, 1e-4f);
    EXPECT_NEAR(later.drawn[1].quad.v[2].pos.y, -0.88f, 1e-4f);
}

}  // namespace
}  // namespace eng
