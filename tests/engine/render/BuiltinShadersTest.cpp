// The CPU shaders: tint and blend of the plain ones, the backdrop's wrap-around scroll and cross-fade,
// and the fallback for a name nobody registered.
#include "engine/render/BuiltinShaders.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderRegistry.h"

namespace eng {
namespace {

struct Drawn {
    TextureId texture;
    Blend blend;
    Quad quad;
};

// Keeps a copy of each quad in the order drawn, which lets the tests pick out layers and halves by
// index.
class RecordingSink final : public DrawSink {
public:
    void AddQuad(TextureId texture, Blend blend, const Quad& quad) override { drawn.push_back({texture, blend, quad}); }
    std::vector<Drawn> drawn;
};

// A backdrop quad four units high, texture v from 0 at the bottom to 1 at the top.
QuadBatch Backdrop() {
    // Corners run bottom left, bottom right, top right, top left. The tests below count on v[0]
    // being at the bottom and v[3] at the top.
    QuadBatch b;
    b.texture = 1;
    Quad q;
    q.v[0] = {{0, 0, 0}, {0, 0}, Color::White()};
    q.v[1] = {{2, 0, 0}, {1, 0}, Color::White()};
    q.v[2] = {{2, 4, 0}, {1, 1}, Color::White()};
    q.v[3] = {{0, 4, 0}, {0, 1}, Color::White()};
    b.quads.push_back(q);
    return b;
}

TEST(BuiltinShaders, ScrollSplitsTheQuadAtTheWrapPoint) {
    struct Case {
        float scroll;
        float split;  // height where the texture wraps
    };
    // Only the fractional part of the scroll matters: 1.25 wraps at the same height as 0.25, and
    // -0.25 acts like 0.75, which leaves one unit below the wrap.
    const Case cases[] = {{0.25f, 3}, {1.25f, 3}, {-0.25f, 1}, {0.5f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scroll " << c.scroll);
        Material m("ScrollLerp");
        m.SetFloat("_scroll", c.scroll);
        RecordingSink sink;
        BuiltinShaders::ScrollLerp(m, Backdrop(), sink);
        ASSERT_EQ(sink.drawn.size(), 2u);
        // The texture coordinate at the bottom edge. A scroll of 0.25 splits at height 3, so s = 1
        // - 3 / 4 = 0.25: the lower quad runs from 0.25 to 1 and the upper one from 0 to 0.25.
        float s = 1 - c.split / 4;
        const Quad& low = sink.drawn[0].quad;
        const Quad& high = sink.drawn[1].quad;
        EXPECT_NEAR(low.v[0].pos.y, 0, 1e-5f);
        EXPECT_NEAR(low.v[3].pos.y, c.split, 1e-5f);
        EXPECT_NEAR(low.v[0].uv.y, s, 1e-5f);  // the bottom of the screen shows the texture from s up
        EXPECT_NEAR(low.v[3].uv.y, 1, 1e-5f);
        EXPECT_NEAR(high.v[0].pos.y, c.split, 1e-5f);
        EXPECT_NEAR(high.v[3].pos.y, 4, 1e-5f);
        EXPECT_NEAR(high.v[0].uv.y, 0, 1e-5f);
        EXPECT_NEAR(high.v[3].uv.y, s, 1e-5f);
        EXPECT_EQ(sink.drawn[0].texture, 1u);  // no "_tex1": the sprite's own texture
    }
}

TEST(BuiltinShaders, ScrollWithoutOffsetDrawsOneQuad) {
    Material m("ScrollLerp");
    RecordingSink sink;
    BuiltinShaders::ScrollLerp(m, Backdrop(), sink);
    // With "_scroll" unset the wrap point falls on the quad's edge, and no second quad of zero
    // height may be sent.
    ASSERT_EQ(sink.drawn.size(), 1u);
    EXPECT_EQ(sink.drawn[0].quad.v[0].uv.y, 0);
    EXPECT_EQ(sink.drawn[0].quad.v[3].uv.y, 1);
}

TEST(BuiltinShaders, LerpDrawsTheSecondTextureOverTheFirstAtItsOpacity) {
    auto tex1 = std::make_shared<Texture>(11, 4, 4, "bg1");
    auto tex2 = std::make_shared<Texture>(12, 4, 4, "bg2");
    Material m("ScrollLerp");
    m.SetTexture("_tex1", tex1);
    m.SetTexture("_tex2", tex2);
    m.SetFloat("_scroll", 0.5f);
    m.SetFloat("_lerp", 0.4f);
    RecordingSink sink;
    BuiltinShaders::ScrollLerp(m, Backdrop(), sink);
    // The half scroll splits each layer in two, so entries 0 and 1 belong to the first texture and
    // 2 and 3 to the second.
    ASSERT_EQ(sink.drawn.size(), 4u);
    EXPECT_EQ(sink.drawn[0].texture, 11u);
    // The first layer stays opaque during the fade; only the second one carries the opacity.
    EXPECT_EQ(sink.drawn[0].quad.v[0].color.a, 1);
    EXPECT_EQ(sink.drawn[2].texture, 12u);
    EXPECT_NEAR(sink.drawn[2].quad.v[0].color.a, 0.4f, 1e-6f);

    // Fully faded, the first backdrop is hidden and left out.
    m.SetFloat("_lerp", 1);
    // The sink only appends, so without this the four earlier quads would still be counted.
    sink.drawn.clear();
    BuiltinShaders::ScrollLerp(m, Backdrop(), sink);
    ASSERT_EQ(sink.drawn.size(), 2u);
    EXPECT_EQ(sink.drawn[0].texture, 12u);
    EXPECT_EQ(sink.drawn[0].quad.v[0].color.a, 1);
}

TEST(BuiltinShaders, PlainShadersTintByColourAndChooseTheirBlend) {
    Material m;
    m.SetColor("_Color", {0.5f, 1, 1, 0.5f});
    RecordingSink sink;
    BuiltinShaders::Sprite(m, Backdrop(), sink);
    BuiltinShaders::Additive(m, Backdrop(), sink);
    BuiltinShaders::Multiply(m, Backdrop(), sink);
    // One quad per call, so the index follows the order of the three calls above.
    ASSERT_EQ(sink.drawn.size(), 3u);
    EXPECT_EQ(sink.drawn[0].blend, Blend::Alpha);
    EXPECT_EQ(sink.drawn[1].blend, Blend::Additive);
    EXPECT_EQ(sink.drawn[2].blend, Blend::Multiply);
    // The backdrop's corners are white, so the expected result is the tint itself, alpha included.
    EXPECT_EQ(sink.drawn[0].quad.v[2].color, (Color{0.5f, 1, 1, 0.5f}));
}

TEST(ShaderRegistry, AnUnknownNameDrawsAsSpriteAndIsLoggedOnce) {
    // Must exist before the first lookup, because that is the one expected to write the message.
    LogCapture log;
    EXPECT_TRUE(ShaderRegistry::Has("ScrollLerp"));
    // The name should stay unique to this test: an earlier lookup in the same process could
    // already have used up its single message.
    EXPECT_EQ(ShaderRegistry::Find("NoSuchShaderForTests"), &BuiltinShaders::Sprite);
    EXPECT_EQ(ShaderRegistry::Find("NoSuchShaderForTests"), &BuiltinShaders::Sprite);
    int lines = 0;
    // Counts only lines that mention the name, so unrelated log output does not disturb the
    // result.
    for (const std::string& l : log.lines()) lines += l.find("NoSuchShaderForTests") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace eng
