// Relative drag steering driven through the headless engine with scripted touches: the ship follows the
// finger's motion (never its position), a change of fingers takes a new anchor, and the ship stays
// inside the view.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/player/SteeringBattle.h"

namespace {

using orbitwing::InputManager;
using orbitwing::PlayerMovement;
using orbitwing::QCameraExt;

using orbitwing::test::Battle;
using orbitwing::test::ExpectNear;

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
