// Canvases on screens of several sizes: the reference layout scaled by the width/height match, the
// root placed over the screen, and a camera canvas filling its camera's view.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Canvas.h"
#include "UiTestKit.h"

namespace {

using eng::Vec2;

// Only the screen size is set and the other host options keep their defaults. The size goes in
// when the host is constructed, so a test wanting another screen builds another host.
eng::test::HostOptions Screen(int w, int h) {
    eng::test::HostOptions o;
    o.screen = {w, h};
    return o;
}

// The factor blends the ratios to the 1080 x 1920 reference as (w / 1080)^(1 - match) * (h /
// 1920)^match. At 1080 x 2400 the ratios are 1 and 1.25, so a match of 0.5 gives about 1.118; a
// plain average would give 1.125 and miss the tolerance.
TEST(Canvas, ScaleFactorAndSizeFollowTheScreenAndTheMatch) {
    struct Case {
        int w, h;
        float match;
        float factor;
    };
    const Case cases[] = {
        {1080, 1920, 0.5f, 1},
        {540, 960, 0.5f, 0.5f},
        {540, 960, 0, 0.5f},
        {1080, 2400, 0, 1},                        // a taller phone fitted by width
        {1080, 2400, 1, 1.25f},                    // ... or by height
        {1080, 2400, 0.5f, std::sqrt(1.25f)},      // halfway, in log space
        {1440, 1920, 0, 4.0f / 3.0f},
        {1920, 1080, 1, 0.5625f},                  // a landscape window fitted by height
    };
    for (const Case& c : cases) {
        eng::test::Host host(Screen(c.w, c.h));
        eng::Canvas& canvas = uitest::MakeCanvas("UI");
        canvas.matchWidthOrHeight = c.match;
        // No frame runs here, so the layout is updated by hand, after the match is set.
        canvas.UpdateLayout();
        EXPECT_NEAR(canvas.scaleFactor(), c.factor, 1e-4) << c.w << "x" << c.h << " match " << c.match;
        // Dividing by the factor turns pixels into canvas units: 1080 x 2400 at match 1 is 864 x
        // 1920.
        EXPECT_NEAR(canvas.size().x, c.w / c.factor, 1e-2);
        EXPECT_NEAR(canvas.size().y, c.h / c.factor, 1e-2);
        EXPECT_NEAR(canvas.rootRect()->size().y, c.h / c.factor, 1e-2);
    }
}

TEST(Canvas, OverlayCanvasMapsItsCornersOntoTheScreenCorners) {
    eng::test::Host host(Screen(540, 1200));
    eng::Canvas& canvas = uitest::MakeCanvas("UI");
    canvas.matchWidthOrHeight = 0;
    host.Frame();
    // A 100-unit badge in the top-right corner is 50 pixels at a width of 540.
    auto& badge = uitest::MakeRect("Badge", canvas.node(), {1, 1}, {-50, -50}, {100, 100});
    eng::Vec3 c[4];
    // Corner 0 is the bottom left and corner 2 the top right; on an overlay canvas world
    // coordinates are screen pixels.
    badge.GetWorldCorners(c);
    EXPECT_NEAR(c[2].x, 540, 1e-2);
    EXPECT_NEAR(c[2].y, 1200, 1e-2);
    EXPECT_NEAR(c[0].x, 490, 1e-2);
    EXPECT_NEAR(c[0].y, 1150, 1e-2);
}

TEST(Canvas, CameraCanvasFillsTheViewOfItsCameraAndFallsBackToOverlayWithoutOne) {
    eng::test::Host host(Screen(540, 960));
    eng::Node& camNode = eng::Node::Create("UICamera");
    auto& cam = camNode.AddComponent<eng::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 8;
    // Off the origin, so the middle lands on the screen's centre only if the canvas follows its
    // camera.
    camNode.transform().SetPosition({3, 1, -10});
    eng::Canvas& canvas = uitest::MakeCanvas("UI", eng::CanvasRenderMode::ScreenSpaceCamera);
    canvas.camera = &cam;
    canvas.planeDistance = 5;
    canvas.UpdateLayout();
    auto& corner = uitest::MakeRect("Corner", canvas.node(), {0, 0}, {0, 0}, {10, 10});
    auto& middle = uitest::MakeRect("Middle", canvas.node(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    // The camera's z of -10 plus the plane distance of 5.
    EXPECT_NEAR(canvas.transform().position().z, -5, 1e-4);
    Vec2 screenCorner = cam.WorldToScreenPoint(corner.transform().position()).xy();
    Vec2 screenMiddle = cam.WorldToScreenPoint(middle.transform().position()).xy();
    EXPECT_NEAR(screenCorner.x, 0, 1e-2);
    EXPECT_NEAR(screenCorner.y, 0, 1e-2);
    EXPECT_NEAR(screenMiddle.x, 270, 1e-2);
    EXPECT_NEAR(screenMiddle.y, 480, 1e-2);
    EXPECT_EQ(canvas.eventCamera(), &cam);

    canvas.camera = nullptr;
    // The requested mode is still ScreenSpaceCamera; only the effective one changes. The middle's
    // world x goes from the camera's 3 to pixel 270.
    canvas.UpdateLayout();
    EXPECT_EQ(canvas.effectiveMode(), eng::CanvasRenderMode::ScreenSpaceOverlay);
    EXPECT_NEAR(middle.transform().position().x, 270, 1e-2);
}

}  // namespace
