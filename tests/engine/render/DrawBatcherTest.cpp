// From world quads to backend draws: batching by texture and blend, quads off screen or behind the
// camera dropped, the near plane cutting a quad that reaches behind the camera, steep quads split.
#include "engine/render/DrawBatcher.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "tests/engine/render/RecordingBackend.h"

namespace eng {
namespace {

// A flat quad at depth z (world z, the camera sits at z = -10 looking along +z).
Quad Square(Vec2 centre, float half, float z = 0) {
    Quad q;
    q.v[0] = {{centre.x - half, centre.y - half, z}, {0, 0}, Color::White()};
    q.v[1] = {{centre.x + half, centre.y - half, z}, {1, 0}, Color::White()};
    q.v[2] = {{centre.x + half, centre.y + half, z}, {1, 1}, Color::White()};
    q.v[3] = {{centre.x - half, centre.y + half, z}, {0, 1}, Color::White()};
    return q;
}

class DrawBatcherTest : public testing::Test {
protected:
    DrawBatcherTest() {
        Node& n = Node::Create("camera");
        n.transform().SetPosition({0, 0, -10});
        camera = &n.AddComponent<Camera>();
    }
    test::RecordingBackend backend;
    test::RecordingHost host;
    Camera* camera;
};

TEST_F(DrawBatcherTest, QuadsShareADrawUntilTextureOrBlendChanges) {
    CameraProjection p(*camera, {540, 960});
    DrawBatcher b(backend, p);
    b.AddQuad(1, Blend::Alpha, Square({0, 0}, 0.5f));
    b.AddQuad(1, Blend::Alpha, Square({1, 0}, 0.5f));
    b.AddQuad(2, Blend::Alpha, Square({0, 1}, 0.5f));
    b.AddQuad(2, Blend::Additive, Square({0, 2}, 0.5f));
    b.AddQuad(1, Blend::Alpha, Square({0, 3}, 0.5f));
    b.Flush();
    ASSERT_EQ(backend.draws.size(), 4u);
    EXPECT_EQ(backend.draws[0].vertices.size(), 8u);
    EXPECT_EQ(backend.draws[0].indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(backend.draws[2].blend, Blend::Additive);
    EXPECT_EQ(b.quads(), 5);
}

TEST_F(DrawBatcherTest, QuadsOffScreenOrBehindTheCameraAreDropped) {
    CameraProjection p(*camera, {540, 960});
    DrawBatcher b(backend, p);
    b.AddQuad(1, Blend::Alpha, Square({10, 0}, 0.5f));       // right of the 5.6-unit-wide view
    b.AddQuad(1, Blend::Alpha, Square({0, 0}, 0.5f, -20));   // behind the camera
    b.AddQuad(1, Blend::Alpha, Square({0, 0}, 0.5f, 2000));  // beyond the far plane
    b.Flush();
    EXPECT_EQ(b.quads(), 0);
    EXPECT_TRUE(backend.draws.empty());
}

TEST_F(DrawBatcherTest, TheNearPlaneCutsAQuadReachingBehindAPerspectiveCamera) {
    camera->orthographic = false;
    CameraProjection p(*camera, {540, 960});
    DrawBatcher b(backend, p);
    // A narrow floor strip just below the eye, from behind the camera (z = -12) to in front of it (z = -6).
    Quad q;
    q.v[0] = {{-0.05f, -0.1f, -12}, {0, 0}, Color::White()};
    q.v[1] = {{0.05f, -0.1f, -12}, {1, 0}, Color::White()};
    q.v[2] = {{0.05f, -0.1f, -6}, {1, 1}, Color::White()};
    q.v[3] = {{-0.05f, -0.1f, -6}, {0, 1}, Color::White()};
    b.AddQuad(0, Blend::Alpha, q);
    b.Flush();
    ASSERT_FALSE(backend.draws.empty());
    float minV = 1;
    for (const auto& d : backend.draws)
        for (const Vertex& v : d.vertices) {
            EXPECT_TRUE(std::isfinite(v.pos.x) && std::isfinite(v.pos.y));
            EXPECT_LT(v.pos.y, 480);  // below the horizon, never flipped above it
            minV = std::min(minV, v.uv.y);
        }
    // The cut runs at the near plane: 0.3 in front of the camera is z = -9.7, v = (12 - 9.7) / 6.
    EXPECT_NEAR(minV, (12 - 9.7f) / 6, 1e-3f);
}

TEST_F(DrawBatcherTest, SteepPerspectiveQuadsAreSplitSoTexturesFollowTheDepth) {
    camera->orthographic = false;
    CameraProjection p(*camera, {540, 960});
    DrawBatcher b(backend, p);
    Quad q;
    q.v[0] = {{-1, -1, -8}, {0, 0}, Color::White()};
    q.v[1] = {{1, -1, -8}, {1, 0}, Color::White()};
    q.v[2] = {{1, -1, 40}, {1, 1}, Color::White()};
    q.v[3] = {{-1, -1, 40}, {0, 1}, Color::White()};
    b.AddQuad(0, Blend::Alpha, q);
    b.AddQuad(0, Blend::Alpha, Square({0, 0}, 0.5f));  // facing the camera: stays one quad
    b.Flush();
    EXPECT_EQ(b.quads(), 64 + 1);
}

}  // namespace
}  // namespace eng
