// What the render system draws and in which order: gathering by activity, enabled flags and culling
// masks; sorting by layer, order and distance; cameras by depth; sprites where the camera queries say
// they are; nothing at all on the null backend.
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestHost.h"
#include "tests/engine/render/RecordingBackend.h"
#include "tests/engine/render/RenderTestSprites.h"

namespace eng {
namespace {

class RenderSystemTest : public testing::Test {
protected:
    RenderSystemTest() {
        Node& n = Node::Create("camera");
        n.transform().SetPosition({0, 0, -10});
        camera = &n.AddComponent<Camera>();
        square = test::SolidSprite(host.engine().renderSystem().sprites(), "square", 96, 96, {0.5f, 0.5f}, 96);
    }
    SpriteRenderer& Add(const std::string& name, Vec3 at, int layer = 0, int order = 0) {
        Node& n = Node::Create(name);
        n.transform().SetPosition(at);
        auto& r = n.AddComponent<SpriteRenderer>();
        r.sprite = square;
        r.sortingLayer = layer;
        r.sortingOrder = order;
        return r;
    }
    std::vector<std::string> Order() {
        CameraProjection p(*camera, {540, 960});
        std::vector<Renderer*> out;
        host.engine().renderSystem().Gather(*camera, p, out);
        std::vector<std::string> names;
        for (Renderer* r : out) names.push_back(r->node().name());
        return names;
    }
    // Centre of each quad drawn this frame, in draw order.
    std::vector<Vec2> DrawnCentres() {
        std::vector<Vec2> centres;
        for (const auto& d : host.backend().draws)
            for (size_t i = 0; i + 3 < d.vertices.size(); i += 4) {
                Vec2 c;
                for (size_t k = 0; k < 4; ++k) c += d.vertices[i + k].pos * 0.25f;
                centres.push_back(c);
            }
        return centres;
    }

    test::RecordingHost host;
    Camera* camera = nullptr;
    std::shared_ptr<const Sprite> square;
};

TEST_F(RenderSystemTest, SortsByLayerThenOrderThenFarToNearThenCreation) {
    Add("top layer", {0, 0, 0}, 1, -5);
    Add("order 5", {0, 0, 0}, 0, 5);
    Add("order -1", {0, 0, 0}, 0, -1);
    Add("order 5 far", {0, 0, 3}, 0, 5);
    Add("order 5 again", {0, 0, 0}, 0, 5);
    EXPECT_EQ(Order(), (std::vector<std::string>{"order -1", "order 5 far", "order 5", "order 5 again", "top layer"}));
}

TEST_F(RenderSystemTest, GathersOnlyEnabledRenderersOnActiveNodesInTheCullingMask) {
    Add("shown", {});
    Add("disabled", {}).setEnabled(false);
    Node& parent = Node::Create("parent");
    SpriteRenderer& child = Add("under inactive", {});
    child.node().SetParent(&parent);
    parent.SetActive(false);
    Add("other layer", {}).node().setLayer(6);
    Destroy(Add("destroyed", {}).node());
    camera->cullingMask = ~(1u << 6);
    EXPECT_EQ(Order(), (std::vector<std::string>{"shown"}));

    camera->cullingMask = 1u << 6;
    EXPECT_EQ(Order(), (std::vector<std::string>{"other layer"}));

    parent.SetActive(true);
    camera->cullingMask = ~0u;
    EXPECT_EQ(Order(), (std::vector<std::string>{"shown", "under inactive", "other layer"}));
}

TEST_F(RenderSystemTest, SpritesLandWhereTheCameraQueriesPutThem) {
    SpriteRenderer& r = Add("right", {1, 0, 0});
    host.Frame();
    ASSERT_EQ(host.backend().draws.size(), 1u);
    const auto& v = host.backend().draws[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    Vec3 expected = camera->WorldToScreenPoint({1, 0, 0});
    std::vector<Vec2> centres = DrawnCentres();
    EXPECT_NEAR(centres[0].x, expected.x, 1e-3f);
    EXPECT_NEAR(centres[0].y, expected.y, 1e-3f);
    EXPECT_GT(centres[0].x, 270);  // right of the screen's centre
    // One unit square at 96 pixels per unit; the top of the texture (v = 1) is up the screen (y up).
    EXPECT_NEAR(v[2].pos.x - v[0].pos.x, 96, 1e-3f);
    EXPECT_GT(v[2].pos.y, v[0].pos.y);
    EXPECT_EQ(v[2].uv.y, 1.0f);

    // Turned 90 degrees counter-clockwise, the sprite's top points left.
    r.transform().SetRotationZ(90);
    host.Frame();
    const auto& t = host.backend().draws[0].vertices;
    EXPECT_NEAR(t[3].pos.x, expected.x - 48, 1e-3f);  // top-left corner (uv 0, 1)
    EXPECT_NEAR(t[3].pos.y, expected.y - 48, 1e-3f);

    // A negative x scale mirrors it like flipX.
    r.transform().SetRotationZ(0);
    r.transform().SetLocalScale({-1, 1, 1});
    host.Frame();
    const auto& m = host.backend().draws[0].vertices;
    EXPECT_NEAR(m[0].pos.x, expected.x + 48, 1e-3f);  // the texture's left edge is on the right
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderEachWithItsOwnLayers) {
    Add("world", {0, 0, 0});
    Add("overlay", {2, 0, 0}).node().setLayer(5);
    Node& n = Node::Create("overlay camera");
    n.transform().SetPosition({0, 0, -10});
    Camera& overlay = n.AddComponent<Camera>();
    overlay.cullingMask = 1u << 5;
    overlay.depth = 1;
    overlay.isMain = false;
    camera->cullingMask = ~(1u << 5);
    camera->depth = 2;  // drawn after the overlay camera
    host.Frame();
    std::vector<Vec2> centres = DrawnCentres();
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_NEAR(centres[0].x, 270 + 192, 1e-3f);  // the overlay's sprite first
    EXPECT_NEAR(centres[1].x, 270, 1e-3f);
    EXPECT_EQ(host.engine().renderSystem().lastFrame().cameras, 2);
}

TEST_F(RenderSystemTest, TintAndOwnMaterialReachTheVertices) {
    SpriteRenderer& a = Add("a", {-1, 0, 0});
    SpriteRenderer& b = Add("b", {1, 0, 0}, 0, 1);
    a.color = {1, 0, 0, 0.5f};
    b.material().SetColor("_Color", {0, 1, 0, 1});
    host.Frame();
    ASSERT_EQ(host.backend().draws.size(), 1u);  // same texture and blend: one batch
    const auto& v = host.backend().draws[0].vertices;
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(v[4].color, (Color{0, 1, 0, 1}));
}

TEST(RenderSystemHeadless, TheNullBackendBuildsNothingAndUploadsNoPixels) {
    test::Host host;
    RenderSystem& rs = host.engine().renderSystem();
    auto sprite = test::SolidSprite(rs.sprites(), "square", 8, 8);
    EXPECT_FALSE(rs.textures().uploads());
    EXPECT_EQ(sprite->texture->id(), 0u);
    EXPECT_EQ(sprite->texture->width(), 8);
    Node& cam = Node::Create("camera");
    cam.AddComponent<Camera>();
    Node::Create("sprite").AddComponent<SpriteRenderer>().sprite = sprite;
    host.Frame(3);
    EXPECT_EQ(rs.enabledRenderers(), 1u);
    EXPECT_EQ(rs.lastFrame().cameras, 0);
    EXPECT_EQ(rs.lastFrame().quads, 0);
}

}  // namespace
}  // namespace eng
