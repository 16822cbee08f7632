// A world-space canvas (the map's level labels) lying on the ground under a tilted perspective camera:
// taps meet it through the camera's pointer ray, and overlay canvases still come first.
#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRaycaster.h"
#include "UiTestKit.h"

namespace {

using eng::Vec2;
using eng::Vec3;

struct WorldCanvasFixture : ::testing::Test {
    eng::test::Host host{[] {
        eng::test::HostOptions o;
        o.screen = {540, 960};
        return o;
    }()};
    eng::Camera& cam = eng::Node::Create("MapCamera").AddComponent<eng::Camera>();
    eng::Canvas& canvas = uitest::MakeCanvas("Labels", eng::CanvasRenderMode::WorldSpace);
    eng::EventSystem& events = eng::Node::Create("EventSystem").AddComponent<eng::EventSystem>();
    int clicks = 0;

    WorldCanvasFixture() {
        cam.orthographic = false;
        cam.fieldOfView = 50;
        cam.transform().SetPosition({0, 12, -14});
        cam.transform().SetRotation(eng::Quat::AxisAngle({1, 0, 0}, 40));  // tilted down onto y = 0
        // The canvas lies on the ground, its +y along the world's +z, one canvas unit = 1/100 world unit.
        canvas.node().transform().SetPosition({0, 0, 4});
        canvas.node().transform().SetRotation(eng::Quat::AxisAngle({1, 0, 0}, 90));
        canvas.node().transform().SetLocalScale({0.01f, 0.01f, 0.01f});
        canvas.rootRect()->SetSizeDelta({1000, 2000});
    }
    eng::Button& Level(Vec2 pos) {
        eng::Graphic& g = uitest::MakeBox("Level", canvas.node(), {0.5f, 0.5f}, pos, {120, 120});
        auto& b = g.node().AddComponent<eng::Button>();
        b.onClick.Subscribe([this] { ++clicks; });
        return b;
    }
    Vec2 OnScreen(const eng::Node& n, Vec2 local = {}) {
        return cam.WorldToScreenPoint(n.transform().TransformPoint({local.x, local.y, 0})).xy();
    }
};

TEST_F(WorldCanvasFixture, ATapOnTheProjectedButtonClicksIt) {
    eng::Button& near = Level({-200, -300});
    eng::Button& far = Level({250, 500});
    EXPECT_EQ(canvas.eventCamera(), &cam);  // no camera set: the main one
    // Just inside and just outside the button's edge, where perspective shrinks it unevenly.
    struct Case {
        const eng::Button* button;
        Vec2 local;
        bool hit;
    };
    const Case cases[] = {
        {&near, {0, 0}, true}, {&near, {55, 55}, true}, {&near, {65, 0}, false},
        {&far, {0, 0}, true}, {&far, {-55, -55}, true}, {&far, {0, 65}, false},
    };
    for (const Case& c : cases) {
        eng::UiRaycaster::Hit h = eng::UiRaycaster::Raycast(OnScreen(c.button->node(), c.local));
        EXPECT_EQ(h.graphic == c.button->graphic(), c.hit) << c.local.x << ", " << c.local.y;
    }
    host.Tap(OnScreen(far.node()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldCanvasFixture, AnOverlayCanvasAboveTakesTheTapFirst) {
    eng::Button& level = Level({0, 0});
    Vec2 at = OnScreen(level.node());
    eng::Canvas& hud = uitest::MakeCanvas("Hud");
    hud.UpdateLayout();
    // The overlay's units are reference pixels: 2 per screen pixel at 540 x 960.
    uitest::MakeBox("Banner", hud.node(), {0, 0}, {at.x * 2, at.y * 2}, {200, 200});
    host.Tap(at);
    EXPECT_EQ(clicks, 0);
    hud.node().SetActive(false);
    host.Tap(at);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
