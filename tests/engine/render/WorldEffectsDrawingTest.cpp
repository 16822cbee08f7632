// Particles and skeletons drawn by the render system: sorted among the sprites by their own sorting
// layer and order, culled by layer like any renderer, particles placed, sized and turned as the
// simulation says and blended as their settings say, skeleton parts in draw order with mirrored parts
// reaching the backend.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/engine/render/RecordingBackend.h"
#include "tests/engine/render/RenderTestSprites.h"

namespace eng {
namespace {

class WorldEffectsDrawingTest : public testing::Test {
protected:
    WorldEffectsDrawingTest() {
        Node& n = Node::Create("camera");
        n.transform().SetPosition({0, 0, -10});
        camera = &n.AddComponent<Camera>();
        SpriteLibrary& lib = host.engine().renderSystem().sprites();
        back = test::SolidSprite(lib, "back", 96, 96, {0.5f, 0.5f}, 96);
        front = test::SolidSprite(lib, "front", 96, 96, {0.5f, 0.5f}, 96);
        dot = test::SolidSprite(lib, "dot", 16, 16);
        partA = test::SolidSprite(lib, "part_a", 16, 16);
        partB = test::SolidSprite(lib, "part_b", 16, 16);
    }
    SpriteRenderer& Sprite(const std::shared_ptr<const eng::Sprite>& sprite, int order) {
        auto& r = Node::Create("sprite").AddComponent<SpriteRenderer>();
        r.sprite = sprite;
        r.sortingOrder = order;
        return r;
    }
    // An effect that bursts `count` still particles of `size` at its node when played.
    ParticleSystem& Effect(int count, float size, int order, Vec3 at = {}) {
        Node& n = Node::Create("effect");
        n.SetActive(false);
        n.transform().SetPosition(at);
        auto& ps = n.AddComponent<ParticleSystem>();
        ps.settings.main.looping = false;
        ps.settings.main.startSpeed = FloatRange::Constant(0);
        ps.settings.main.startSize = FloatRange::Constant(size);
        ps.settings.main.startLifetime = FloatRange::Constant(5);
        ps.settings.emission.rateOverTime = 0;
        ps.settings.emission.bursts = {{0, count, 1, 0.01f}};
        ps.settings.shape.enabled = false;
        ps.settings.renderer.sprite = "dot";
        ps.settings.renderer.sortingOrder = order;
        n.SetActive(true);
        return ps;
    }
    skel::SkeletonAnimation& Skeleton(int order) {
        // Two halves of one sprite, the left one mirrored by its negative width, and a top part.
        static const Json kRig = Json::parse(R"({
            "bones": [ { "name": "root" } ],
            "slots": [ { "name": "left", "bone": "root", "attachment": "half" },
                       { "name": "right", "bone": "root", "attachment": "half" },
                       { "name": "top", "bone": "root", "attachment": "top" } ],
            "skins": { "default": {
                "left": { "half": { "sprite": "part_a", "x": -0.5, "width": -1, "height": 1 } },
                "right": { "half": { "sprite": "part_a", "x": 0.5, "width": 1, "height": 1 } },
                "top": { "top": { "sprite": "part_b", "y": 1, "width": 2, "height": 1 } } } },
            "animations": {} })");
        auto& s = Node::Create("skeleton").AddComponent<skel::SkeletonAnimation>();
        s.SetData(skel::SkeletonData::FromJson(kRig, "halves"));
        s.sortingOrder = order;
        return s;
    }
    TextureId Id(const std::shared_ptr<const eng::Sprite>& s) { return s->texture->id(); }
    std::vector<TextureId> DrawnTextures() {
        std::vector<TextureId> out;
        for (const auto& d : host.backend().draws) out.push_back(d.texture);
        return out;
    }

    test::RecordingHost host;
    Camera* camera = nullptr;
    std::shared_ptr<const eng::Sprite> back, front, dot, partA, partB;
};

TEST_F(WorldEffectsDrawingTest, ParticlesAndSkeletonsSortAmongSpritesByTheirOwnOrder) {
    Sprite(front, 10);
    Effect(3, 0.5f, 5);
    Sprite(back, 0);
    Skeleton(7);
    host.Frame();
    EXPECT_EQ(DrawnTextures(), (std::vector<TextureId>{Id(back), Id(dot), Id(partA), Id(partB), Id(front)}));
    ASSERT_EQ(host.backend().draws.size(), 5u);
    EXPECT_EQ(host.backend().draws[1].vertices.size(), 12u);  // one quad per particle
    EXPECT_EQ(host.engine().renderSystem().lastFrame().renderers, 4);
}

TEST_F(WorldEffectsDrawingTest, SortingLayerOutranksOrderForParticlesAndSkeletons) {
    ParticleSystem& ps = Effect(1, 0.5f, -50);
    ps.settings.renderer.sortingLayer = 2;
    Skeleton(-50).sortingLayer = 1;
    Sprite(back, 100);
    host.Frame();
    EXPECT_EQ(DrawnTextures(), (std::vector<TextureId>{Id(back), Id(partA), Id(partB), Id(dot)}));
}

TEST_F(WorldEffectsDrawingTest, ParticlesSitWhereTheSimulationPutsThemTurnedAndSized) {
    ParticleSystem& ps = Effect(1, 1, 0, {1, 0, 0});
    ps.settings.main.startSizeYMultiplier = 0.5f;
    ps.settings.main.startRotation = FloatRange::Constant(90);
    ps.settings.main.startColor = ColorRange::Constant({1, 0.5f, 0.25f, 0.5f});
    host.Frame();
    ASSERT_EQ(host.backend().draws.size(), 1u);
    const auto& d = host.backend().draws[0];
    EXPECT_EQ(d.blend, Blend::Alpha);
    ASSERT_EQ(d.vertices.size(), 4u);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const Vertex& v : d.vertices) {
        x0 = std::min(x0, v.pos.x);
        x1 = std::max(x1, v.pos.x);
        y0 = std::min(y0, v.pos.y);
        y1 = std::max(y1, v.pos.y);
        EXPECT_EQ(v.color, (Color{1, 0.5f, 0.25f, 0.5f}));
    }
    // One unit wide and half a unit high, turned a quarter: 48 px across and 96 px up, centred at x = 1.
    EXPECT_NEAR(x1 - x0, 48, 1e-3f);
    EXPECT_NEAR(y1 - y0, 96, 1e-3f);
    EXPECT_NEAR((x0 + x1) / 2, 270 + 96, 1e-3f);
    EXPECT_NEAR((y0 + y1) / 2, 480, 1e-3f);
    // The sprite's top (v = 1) points left after the counter-clockwise turn.
    EXPECT_NEAR(d.vertices[3].pos.x, x0, 1e-3f);
    EXPECT_EQ(d.vertices[3].uv.y, 1.0f);
}

TEST_F(WorldEffectsDrawingTest, AdditiveParticlesDrawAdditively) {
    Effect(2, 0.5f, 0).settings.renderer.blend = ParticleBlend::Additive;
    host.Frame();
    ASSERT_EQ(host.backend().draws.size(), 1u);
    EXPECT_EQ(host.backend().draws[0].blend, Blend::Additive);
}

TEST_F(WorldEffectsDrawingTest, LayersOutsideTheCullingMaskAndHiddenSkeletonsAreNotDrawn) {
    Effect(2, 0.5f, 0).node().setLayer(6);
    skel::SkeletonAnimation& culled = Skeleton(0);
    culled.node().setLayer(6);
    skel::SkeletonAnimation& disabled = Skeleton(0);
    disabled.setEnabled(false);
    Skeleton(0).node().SetActive(false);
    camera->cullingMask = ~(1u << 6);
    host.Frame();
    EXPECT_TRUE(host.backend().draws.empty());
    EXPECT_EQ(host.engine().renderSystem().enabledSkeletons(), 1u);  // only the culled one is enabled

    camera->cullingMask = 1u << 6;
    host.Frame();
    EXPECT_EQ(DrawnTextures(), (std::vector<TextureId>{Id(dot), Id(partA), Id(partB)}));
}

TEST_F(WorldEffectsDrawingTest, SkeletonPartsDrawInOrderWithTheMirroredHalfFlipped) {
    Skeleton(0);
    host.Frame();
    ASSERT_EQ(host.backend().draws.size(), 2u);
    const auto& halves = host.backend().draws[0].vertices;
    ASSERT_EQ(halves.size(), 8u);  // both halves share a texture: one draw
    // The mirrored half spans one unit left of the centre with its texture's left edge (u = 0) inside.
    EXPECT_NEAR(halves[0].pos.x, 270, 1e-3f);
    EXPECT_NEAR(halves[1].pos.x, 270 - 96, 1e-3f);
    EXPECT_EQ(halves[0].uv.x, 0.0f);
    // Its triangles wind clockwise on screen and still reach the backend.
    auto signedArea = [&](size_t first) {
        float a = 0;
        for (size_t k = 0; k < 4; ++k) a += Vec2::Cross(halves[first + k].pos, halves[first + (k + 1) % 4].pos);
        return a / 2;
    };
    EXPECT_LT(signedArea(0), 0);
    EXPECT_GT(signedArea(4), 0);
    EXPECT_NEAR(halves[4].pos.x, 270, 1e-3f);
    EXPECT_NEAR(halves[5].pos.x, 270 + 96, 1e-3f);
    const auto& top = host.backend().draws[1].vertices;
    EXPECT_NEAR(top[0].pos.y, 480 + 48, 1e-3f);
    EXPECT_NEAR(top[2].pos.x - top[0].pos.x, 192, 1e-3f);
}

TEST_F(WorldEffectsDrawingTest, ASkeletonPartWithoutItsSpriteIsSkippedNotFatal) {
    LogCapture log;
    Skeleton(0);
    static const Json kLone = Json::parse(R"({ "bones": [ { "name": "root" } ],
        "slots": [ { "name": "only", "bone": "root", "attachment": "x" } ],
        "skins": { "default": { "only": { "x": { "sprite": "no_such_part" } } } }, "animations": {} })");
    auto& lone = Node::Create("lone").AddComponent<skel::SkeletonAnimation>();
    lone.SetData(skel::SkeletonData::FromJson(kLone, "lone"));
    host.Frame();
    EXPECT_EQ(DrawnTextures(), (std::vector<TextureId>{Id(partA), Id(partB)}));
    EXPECT_TRUE(log.Contains("SPRITE LIB KEY: no_such_part"));
}

}  // namespace
}  // namespace eng
