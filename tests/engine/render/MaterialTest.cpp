// Materials: named values of three kinds, renderers that share one until they write to it, and a
// renderer's own values carried by templates and copies.
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/reflect/Json.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/testing/TestHost.h"
#include "tests/engine/render/RenderTestSprites.h"

namespace eng {
namespace {

TEST(Material, ValuesReadBackByNameAndKind) {
    Material m("ScrollLerp");
    auto tex = std::make_shared<Texture>(3, 4, 4, "t");
    m.SetFloat("_scroll", 0.25f);
    m.SetVector("_fishEye", {1, 2, 3, 4});
    m.SetTexture("_tex1", tex);
    m.SetTextureScale("_Noise", {2, 0.5f});
    EXPECT_EQ(m.GetFloat("_scroll"), 0.25f);
    EXPECT_EQ(m.GetVector("_fishEye"), (Vec4{1, 2, 3, 4}));
    EXPECT_EQ(m.GetTexture("_tex1"), tex.get());
    EXPECT_EQ(m.GetTextureScale("_Noise"), (Vec2{2, 0.5f}));
    EXPECT_EQ(m.GetTexture("_Noise"), nullptr);  // a scale alone names no texture
    // Missing names and other kinds give the fallback.
    EXPECT_EQ(m.GetFloat("_lerp", 7), 7);
    EXPECT_EQ(m.GetFloat("_fishEye", -1), -1);
    EXPECT_EQ(m.GetTextureScale("_tex2"), (Vec2{1, 1}));
    EXPECT_EQ(m.GetTextureOffset("_tex1"), (Vec2{0, 0}));
    // Writing another kind under a name replaces the value.
    m.SetFloat("_fishEye", 2);
    EXPECT_EQ(m.GetFloat("_fishEye"), 2);
    EXPECT_EQ(m.GetVector("_fishEye", {9, 9, 9, 9}), (Vec4{9, 9, 9, 9}));
}

TEST(Material, RenderersShareTheirMaterialUntilOneWritesToIt) {
    test::Host host;
    auto shared = std::make_shared<Material>("Shield");
    shared->SetFloat("_centerIntensity", 1);
    auto& a = Node::Create("a").AddComponent<SpriteRenderer>();
    auto& b = Node::Create("b").AddComponent<SpriteRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    EXPECT_EQ(&a.activeMaterial(), &b.activeMaterial());

    a.material().SetFloat("_centerIntensity", 0.2f);
    EXPECT_TRUE(a.hasOwnMaterial());
    EXPECT_FALSE(b.hasOwnMaterial());
    EXPECT_EQ(a.activeMaterial().GetFloat("_centerIntensity"), 0.2f);
    EXPECT_EQ(b.activeMaterial().GetFloat("_centerIntensity"), 1);
    EXPECT_EQ(shared->GetFloat("_centerIntensity"), 1);
    EXPECT_EQ(a.activeMaterial().shader(), "Shield");
    EXPECT_EQ(&a.material(), &a.material());  // the copy is made once

    // Sharing another material again drops the copy.
    a.SetSharedMaterial(shared);
    EXPECT_FALSE(a.hasOwnMaterial());
    EXPECT_EQ(a.activeMaterial().GetFloat("_centerIntensity"), 1);
}

TEST(Material, EveryRendererStartsWithThePlainSpriteMaterial) {
    test::Host host;
    auto& a = Node::Create("a").AddComponent<SpriteRenderer>();
    EXPECT_EQ(a.activeMaterial().shader(), "Sprite");
    a.material().SetColor("_Color", {1, 0, 0, 1});
    EXPECT_EQ(Renderer::DefaultMaterial()->GetColor("_Color"), Color::White());
}

TEST(Material, TemplatesAndCopiesCarryARenderersOwnValues) {
    test::Host host;
    auto core = test::SolidSprite(host.engine().renderSystem().sprites(), "beam_core", 16, 8);
    Node* beam = ObjectBuilder::Build(Json::parse(R"({ "name": "Beam", "components": [
        { "type": "LineRenderer", "shader": "Laser", "material": {
            "floats": { "_NoiseStrength": 0.4 }, "vectors": { "_Color": [1, 0.2, 0.2, 1] },
            "textures": { "_MainTex": { "sprite": "beam_core", "scale": [2, 1], "offset": [0.5, 0] },
                          "_Noise": { "scale": [3, 1] } } } } ] })"));
    ASSERT_NE(beam, nullptr);
    auto check = [&](Node& n) {
        const Material& m = n.GetComponent<LineRenderer>()->activeMaterial();
        EXPECT_EQ(m.shader(), "Laser");
        EXPECT_FLOAT_EQ(m.GetFloat("_NoiseStrength"), 0.4f);
        EXPECT_EQ(m.GetColor("_Color"), (Color{1, 0.2f, 0.2f, 1}));
        EXPECT_EQ(m.GetTexture("_MainTex"), core->texture.get());
        EXPECT_EQ(m.GetTextureScale("_MainTex"), (Vec2{2, 1}));
        EXPECT_EQ(m.GetTextureOffset("_MainTex"), (Vec2{0.5f, 0}));
        EXPECT_EQ(m.GetTexture("_Noise"), nullptr);
        EXPECT_EQ(m.GetTextureScale("_Noise"), (Vec2{3, 1}));
    };
    check(*beam);
    Node* copy = Instantiate(*beam);
    ASSERT_NE(copy, nullptr);
    check(*copy);
    // A renderer on the shared material writes no material at all.
    Node& plain = Node::Create("plain");
    plain.AddComponent<SpriteRenderer>();
    EXPECT_FALSE(ObjectBuilder::Write(plain)["components"][0].contains("material"));
}

}  // namespace
}  // namespace eng
