// Line strips: width and colour along the length, the strip facing the camera, mitred corners, local
// points following the node.
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraProjection.h"
#include "tests/engine/render/RecordingBackend.h"

namespace eng {
namespace {

// The host is a member, so its engine exists before the constructor body creates the camera and
// line nodes.
class LineRendererTest : public testing::Test {
protected:
    LineRendererTest() {
        Node& n = Node::Create("camera");
        n.transform().SetPosition({0, 0, -10});
        camera = &n.AddComponent<Camera>();
        line = &Node::Create("line").AddComponent<LineRenderer>();
    }
    // Projection and batch are made afresh on each call, so a test can change the line and call
    // again without seeing quads from the previous build.
    std::vector<Quad> Build() {
        CameraProjection p(*camera, {540, 960});
        RenderView view{p, host.backend()};
        QuadBatch batch;
        line->BuildQuads(view, batch);
        return batch.quads;
    }
    test::RecordingHost host;
    Camera* camera;
    LineRenderer* line;
};

void ExpectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST_F(LineRendererTest, WidthAndColourRunFromStartToEnd) {
    line->points = {{0, 0, 0}, {2, 0, 0}};
    line->startWidth = 0.2f;
    line->endWidth = 0.4f;
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 0};
    std::vector<Quad> q = Build();
    ASSERT_EQ(q.size(), 1u);
    // Half the width goes to each side of the line: 0.2 gives 0.1 at the start, 0.4 gives 0.2 at
    // the end. Corners run start-below, end-below, end-above, start-above.
    ExpectNear(q[0].v[0].pos, {0, -0.1f, 0});
    ExpectNear(q[0].v[1].pos, {2, -0.2f, 0});
    ExpectNear(q[0].v[2].pos, {2, 0.2f, 0});
    ExpectNear(q[0].v[3].pos, {0, 0.1f, 0});
    EXPECT_EQ(q[0].v[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(q[0].v[2].color, (Color{0, 0, 1, 0}));
    EXPECT_EQ(q[0].v[1].uv, (Vec2{1, 0}));
}

TEST_F(LineRendererTest, CornersAreMitredSoTheStripStaysWhole) {
    line->points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    line->startWidth = line->endWidth = 0.2f;
    std::vector<Quad> q = Build();
    ASSERT_EQ(q.size(), 2u);
    // The first segment ends where the second begins, at the outer and inner corners of the turn.
    ExpectNear(q[0].v[1].pos, {1.1f, -0.1f, 0});
    // Half the width is 0.1. For a right-angle turn the mitre shifts the corner by that much on
    // both axes, so (1, 0) gives (1.1, -0.1) outside and (0.9, 0.1) inside.
    ExpectNear(q[0].v[2].pos, {0.9f, 0.1f, 0});
    ExpectNear(q[1].v[0].pos, q[0].v[1].pos);
    ExpectNear(q[1].v[3].pos, q[0].v[2].pos);
}

TEST_F(LineRendererTest, LocalPointsFollowTheNodeAndShortLinesDrawNothing) {
    line->useWorldSpace = false;
    line->points = {{0, 0, 0}, {1, 0, 0}};
    line->transform().SetPosition({0, 2, 0});
    line->transform().SetRotationZ(90);
    std::vector<Quad> q = Build();
    ASSERT_EQ(q.size(), 1u);
    // Averaging the two end corners cancels the width and leaves the centre line. Local (1, 0)
    // turned 90 degrees is (0, 1), and the node's offset of 2 makes it (0, 3).
    ExpectNear((q[0].v[1].pos + q[0].v[2].pos) * 0.5f, {0, 3, 0});

    line->points = {{1, 1, 0}};
    EXPECT_TRUE(Build().empty());
    // Two equal points form a segment without length, which has no direction to widen across.
    line->points = {{1, 1, 0}, {1, 1, 0}};
    EXPECT_TRUE(Build().empty());
}

}  // namespace
}  // namespace eng
