// Cameras convert between screen pixels and the world: round trips for the orthographic battle camera
// (moved and turned) and the tilted perspective map camera, and rays through screen points.
#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHost.h"

namespace {

using eng::Camera;
using eng::Vec2;
using eng::Vec3;

// Compares axis by axis, so a failure shows which coordinate is off; the label tells apart the
// calls made from one loop.
void ExpectNear(Vec3 a, Vec3 b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Builds a new node per call and returns its camera by reference, so the reference holds only as
// long as the node lives. Fields not set here keep the camera's defaults, which some tests rely
// on.
Camera& MakeCamera(Vec3 position, eng::Quat rotation, bool orthographic) {
    eng::Node& n = eng::Node::Create("Camera");
    n.transform().SetPosition(position);
    n.transform().SetRotation(rotation);
    auto& cam = n.AddComponent<Camera>();
    cam.orthographic = orthographic;
    return cam;
}

// x and y are pixels from the bottom-left corner of a 1080 x 1920 screen, z is the depth in front
// of the camera. The corners and the off-centre points catch errors that cancel out at the middle.
const Vec3 kScreenPoints[] = {{0, 0, 10}, {540, 960, 10}, {1080, 1920, 10}, {200, 1700, 4}, {1000, 30, 25}};

TEST(Camera, OrthographicCentreAndCornersMapToTheVisibleArea) {
    eng::test::Host host;  // 1080 x 1920
    Camera& cam = MakeCamera({1, 2, -10}, {}, true);
    cam.orthographicSize = 5;
    // orthographicSize is half the visible height: 5 units up and 5 down from y = 2 give 7 and -3.
    // The half width follows from the aspect, 5 * 1080 / 1920 = 2.8125, so the left edge lies at 1
    // - 2.8125 = -1.8125. Depth 10 from z = -10 lands on z = 0.
    float halfW = 5 * 1080.0f / 1920.0f;
    ExpectNear(cam.ScreenToWorldPoint({540, 960, 10}), {1, 2, 0}, 1e-4f, "centre");
    ExpectNear(cam.ScreenToWorldPoint({0, 0, 10}), {1 - halfW, -3, 0}, 1e-4f, "bottom-left");
    ExpectNear(cam.ScreenToWorldPoint({1080, 1920, 10}), {1 + halfW, 7, 0}, 1e-4f, "top-right");
}

TEST(Camera, ScreenWorldRoundTripsForBothProjections) {
    eng::test::Host host;
    struct Setup {
        const char* name;
        Vec3 position;
        eng::Quat rotation;
        bool orthographic;
    } setups[] = {
        {"battle camera", {0, 0, -10}, {}, true},
        {"battle camera moved and turned", {3, -7, -10}, eng::Quat::Z(30), true},
        {"map camera tilted", {0, 12, -8}, eng::Quat::Euler(50, 0, 0), false},
        {"map camera tilted and turned", {4, 10, -6}, eng::Quat::Euler(35, 20, 0), false},
    };
    for (const Setup& s : setups) {
        Camera& cam = MakeCamera(s.position, s.rotation, s.orthographic);
        for (Vec3 p : kScreenPoints) {
            Vec3 world = cam.ScreenToWorldPoint(p);
            // The depth is compared as well as the pixel, so z must survive the trip in both
            // projections.
            ExpectNear(cam.WorldToScreenPoint(world), p, 2e-3f, s.name);
        }
        // The camera is destroyed and a frame run before the next set-up makes its own.
        eng::Destroy(cam.node());
        host.Frame();
    }
}

TEST(Camera, RaysPassThroughTheirScreenPoints) {
    eng::test::Host host;
    Camera& ortho = MakeCamera({2, 1, -10}, eng::Quat::Z(15), true);
    Camera& persp = MakeCamera({0, 12, -8}, eng::Quat::Euler(50, 0, 0), false);
    // Takes this camera out of the choice for Camera::Main(), which the last check expects to be
    // the orthographic one.
    persp.isMain = false;
    for (Vec3 p : kScreenPoints) {
        Vec2 px{p.x, p.y};
        eng::Ray r = ortho.ScreenPointToRay(px);
        ExpectNear(r.direction, ortho.transform().forward(), 1e-5f, "orthographic rays are parallel");
        // Distance 0 can be tested here because an orthographic ray starts at a point that has a
        // pixel of its own.
        for (float d : {0.0f, 5.0f, 40.0f}) {
            Vec3 s = ortho.WorldToScreenPoint(r.GetPoint(d));
            EXPECT_NEAR(s.x, p.x, 2e-3f);
            EXPECT_NEAR(s.y, p.y, 2e-3f);
        }
        eng::Ray q = persp.ScreenPointToRay(px);
        ExpectNear(q.origin, persp.transform().position(), 1e-5f, "perspective rays start at the camera");
        // Starts at 1 and not 0: a perspective ray begins at the camera's position, where the
        // depth is zero and the projection would divide by it. The pixel tolerance is ten times
        // wider than for the orthographic rays.
        for (float d : {1.0f, 10.0f, 60.0f}) {
            Vec3 s = persp.WorldToScreenPoint(q.GetPoint(d));
            EXPECT_NEAR(s.x, p.x, 2e-2f);
            EXPECT_NEAR(s.y, p.y, 2e-2f);
        }
    }
    ExpectNear(persp.ScreenPointToRay({540, 960}).direction, persp.transform().forward(), 1e-5f, "centre ray looks ahead");
    EXPECT_EQ(Camera::Main(), &ortho);
}

// The size is not set here, so the expected corner also fixes the default orthographicSize at 5:
// the half width is 5 * 900 / 1950, about 2.31, and the half height 5.
TEST(Camera, AspectFollowsTheConfiguredScreen) {
    eng::test::HostOptions o;
    o.screen = {900, 1950};
    eng::test::Host host(o);
    Camera& cam = MakeCamera({0, 0, -10}, {}, true);
    EXPECT_FLOAT_EQ(cam.aspect(), 900.0f / 1950.0f);
    ExpectNear(cam.ScreenToWorldPoint({900, 1950, 10}), {5 * 900.0f / 1950.0f, 5, 0}, 1e-4f, "top-right");
}

}  // namespace
