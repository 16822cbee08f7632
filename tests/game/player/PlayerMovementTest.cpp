// Relative drag steering driven through the headless engine with scripted touches: the ship follows the
// finger's motion (never its position), a change of fingers takes a new anchor, and the ship stays
// inside the view.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHost.h"
#include "game/core/InputManager.h"
#include "game/core/QCameraExt.h"
#include "game/player/PlayerMovement.h"

namespace {

using orbitwing::InputManager;
using orbitwing::PlayerMovement;
using orbitwing::QCameraExt;

// A 1080 x 1920 screen showing 5.625 x 10 world units around the origin, the pointer and a ship at
// (0, -3) that may move.
struct Battle {
    eng::test::Host host;
    eng::Camera* cam = nullptr;
    PlayerMovement* move = nullptr;

    Battle() {
        auto& camNode = eng::Node::Create("Main Camera");
        camNode.transform().SetPosition({0, 0, -10});
        cam = &camNode.AddComponent<eng::Camera>();
        cam->orthographicSize = 5;
        camNode.AddComponent<QCameraExt>();
        eng::Node::Create("input").AddComponent<InputManager>();
        auto& player = eng::Node::Create("player");
        player.transform().SetPosition({0, -3, 0});
        move = &player.AddComponent<PlayerMovement>();
        host.Frame();
        move->SetCanMove(true);
    }
    eng::Vec2 Screen(eng::Vec2 world) const {
        eng::Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    eng::Vec3 Ship() const { return move->transform().position(); }
};

void ExpectNear(eng::Vec3 got, eng::Vec2 want, float tol = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

TEST(PlayerMovement, ADragFarFromTheShipMovesItByTheFingersMotionOnly) {
    Battle b;
    b.host.input().TouchBegin(0, b.Screen({2, 3}));
    b.host.Frame(5);
    ExpectNear(b.Ship(), {0, -3}, 0.001f);  // the touch alone does not pull the ship to the finger
    b.host.input().TouchMove(0, b.Screen({2.5f, 2}));
    b.host.Frame(120);
    ExpectNear(b.Ship(), {0.5f, -4});
    b.host.input().TouchEnd(0);
    b.host.Frame(30);
    ExpectNear(b.Ship(), {0.5f, -4});  // lifting leaves it where it is
}

TEST(PlayerMovement, ASecondFingerTouchingOrLiftingTakesANewAnchor) {
    Battle b;
    b.host.input().TouchBegin(1, b.Screen({-2, 2}));
    b.host.Frame();
    b.host.input().TouchMove(1, b.Screen({-1.5f, 2}));
    b.host.Frame(60);
    ExpectNear(b.Ship(), {0.5f, -3});
    b.host.input().TouchBegin(2, b.Screen({2, 4}));  // another finger, far away: the first is still followed
    b.host.Frame(60);
    ExpectNear(b.Ship(), {0.5f, -3});
    b.host.input().TouchEnd(1);  // the second finger takes over from where it is
    b.host.Frame(60);
    ExpectNear(b.Ship(), {0.5f, -3});
    b.host.input().TouchMove(2, b.Screen({1.5f, 3.5f}));
    b.host.Frame(120);
    ExpectNear(b.Ship(), {0, -3.5f});
}

TEST(PlayerMovement, TheShipStaysHalfAUnitInsideEveryEdge) {
    struct Case {
        eng::Vec2 to;     // where the finger goes from (0, 0)
        eng::Vec2 ship;   // where the ship ends
    };
    // The view spans x -2.8125..2.8125 and y -5..5.
    const Case cases[] = {
        {{8, 0}, {2.3125f, -3}},
        {{-8, 0}, {-2.3125f, -3}},
        {{0, 12}, {0, 4.5f}},
        {{0, -6}, {0, -4.5f}},
    };
    for (const Case& c : cases) {
        Battle b;
        b.host.input().TouchBegin(0, {540, 960});
        b.host.Frame();
        // A finger may leave the screen area: the world point follows it.
        b.host.input().TouchMove(0, b.Screen(c.to));
        b.host.Frame(180);
        ExpectNear(b.Ship(), c.ship, 0.001f);
        eng::Vec3 target = b.move->newDes;
        EXPECT_NEAR(target.x, c.to.x, 0.01f);  // the target itself is not clamped
        EXPECT_NEAR(target.y, c.to.y - 3, 0.01f);
    }
}

TEST(PlayerMovement, TurningMovementOnDropsAStaleTarget) {
    Battle b;
    b.move->SetCanMove(false);
    b.move->newDes = {2, 2, 0};
    b.move->transform().SetPosition({-1, -1, 0});
    b.move->SetCanMove(true);
    b.host.Frame(30);
    ExpectNear(b.Ship(), {-1, -1}, 0.001f);
}

}  // namespace
