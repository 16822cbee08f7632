// Materials: named values of three kinds, and renderers that share one until they write to it.
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestHost.h"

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

}  // namespace
}  // namespace eng
