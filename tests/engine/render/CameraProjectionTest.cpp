// The render system's projection against the camera's own queries: the same pixel for the same world
// point, x right and y up on screen, counter-clockwise turns, rays through screen points.
#include "engine/render/CameraProjection.h"

#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "tests/engine/render/RecordingBackend.h"

namespace eng {
namespace {

constexpr Vec2 kScreen{540, 960};

Camera& BattleCamera() {
    Node& n = Node::Create("camera");
    n.transform().SetPosition({0, 0, -10});
    Camera& c = n.AddComponent<Camera>();
    c.orthographicSize = 5;
    return c;
}

TEST(CameraProjection, WorldAxesShowRightAndUpFromTheCentre) {
    test::RecordingHost host;
    Camera& cam = BattleCamera();
    CameraProjection p(cam, kScreen);
    // 960 pixels show 10 units: 96 pixels per unit, the centre at (270, 480).
    Vec3 right = p.WorldToScreen({1, 0, 0});
    Vec3 up = p.WorldToScreen({0, 1, 0});
    EXPECT_NEAR(right.x, 366, 1e-3f);
    EXPECT_NEAR(right.y, 480, 1e-3f);
    EXPECT_NEAR(up.x, 270, 1e-3f);
    EXPECT_NEAR(up.y, 576, 1e-3f);
    EXPECT_NEAR(right.z, 10, 1e-5f);
    EXPECT_NEAR(p.PixelsPerUnitAt(10), 96, 1e-3f);
}

TEST(CameraProjection, ACameraTurnedCounterClockwiseSeesTheWorldTurnClockwise) {
    test::RecordingHost host;
    Camera& cam = BattleCamera();
    cam.transform().SetRotationZ(90);
    CameraProjection p(cam, kScreen);
    Vec3 s = p.WorldToScreen({1, 0, 0});
    EXPECT_NEAR(s.x, 270, 1e-3f);
    EXPECT_NEAR(s.y, 480 - 96, 1e-3f);
}

TEST(CameraProjection, AgreesWithTheCameraQueriesForOrthographicAndPerspectiveCameras) {
    test::RecordingHost host;  // its screen is kScreen, which Camera reads through Screen
    struct Setup {
        bool orthographic;
        Vec3 position;
        Quat rotation;
    };
    const Setup setups[] = {
        {true, {0, 0, -10}, Quat{}},
        {true, {1.5f, -2, -10}, Quat::Z(30)},
        {false, {0, 8, -6}, Quat::Euler(50, 0, 0)},    // the map camera, tilted down onto y = 0
        {false, {0.5f, 0, -12}, Quat::Euler(0, 0, -20)},
    };
    const Vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-2.3f, 4.2f, 0}, {1, 0, 6}, {-1, 0, 14}};
    for (const Setup& s : setups) {
        Camera& cam = BattleCamera();
        cam.orthographic = s.orthographic;
        cam.transform().SetPosition(s.position);
        cam.transform().SetRotation(s.rotation);
        CameraProjection p(cam, kScreen);
        for (Vec3 w : points) {
            SCOPED_TRACE(testing::Message() << "ortho " << s.orthographic << " point " << w.x << "," << w.y << "," << w.z);
            Vec3 a = p.WorldToScreen(w);
            Vec3 b = cam.WorldToScreenPoint(w);
            EXPECT_NEAR(a.x, b.x, 1e-2f);
            EXPECT_NEAR(a.y, b.y, 1e-2f);
            EXPECT_NEAR(a.z, b.z, 1e-4f);
            if (a.z <= cam.nearClip) continue;
            // Back from the screen at that distance lands on the same world point.
            Vec3 back = cam.ScreenToWorldPoint(a);
            EXPECT_NEAR((back - w).Length(), 0, 1e-3f);
            // The ray through the pixel passes through the point.
            Ray ray = cam.ScreenPointToRay(a.xy());
            Vec3 toPoint = w - ray.origin;
            float along = Vec3::Dot(toPoint, ray.direction);
            EXPECT_NEAR((ray.GetPoint(along) - w).Length(), 0, 1e-3f);
        }
        Destroy(cam.node());
    }
}

}  // namespace
}  // namespace eng
