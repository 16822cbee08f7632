// Desktop steering driven through the headless engine with scripted keys and stick: the keys and the
// stick move the ship through the drag's own target and clamp, stop it when let go, and give way to a
// drag under way.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHost.h"
#include "game/core/InputManager.h"
#include "game/core/QCameraExt.h"
#include "game/player/PlayerKeySteer.h"
#include "game/player/PlayerMovement.h"

namespace {

using orbitwing::InputManager;
using orbitwing::PlayerKeySteer;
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


// Holds `key` for `frames` frames, then lets go.
void Hold(Battle& b, eng::Key key, int frames) {
    b.host.input().KeyDown(key);
    b.host.Frame(frames);
    b.host.input().KeyUp(key);
    b.host.Frame();
}

TEST(PlayerKeySteer, ArrowsAndWasdMoveTheShipAtTheKeySpeedAndLettingGoStopsIt) {
    struct Case {
        eng::Key key;
        eng::Vec2 direction;
    };
    for (const Case& c : {Case{eng::Key::Right, {1, 0}}, Case{eng::Key::A, {-1, 0}}, Case{eng::Key::W, {0, 1}},
                          Case{eng::Key::Down, {0, -1}}}) {
        SCOPED_TRACE(static_cast<int>(c.key));
        Battle b;
        Hold(b, c.key, 10);  // a sixth of a second: 1 unit at speed 6
        const eng::Vec3 moved = b.Ship() - eng::Vec3{0, -3, 0};
        EXPECT_NEAR(moved.x, c.direction.x, 0.02f);
        EXPECT_NEAR(moved.y, c.direction.y, 0.02f);
        const eng::Vec3 at = b.Ship();
        b.host.Frame(30);
        ExpectNear(b.Ship(), {at.x, at.y}, 0.01f);  // stopped where it was let go
    }
}

TEST(PlayerKeySteer, HeldAgainstAnEdgeTheShipStaysInsideTheView) {
    Battle b;
    Hold(b, eng::Key::Left, 240);
    EXPECT_NEAR(b.Ship().x, -(5.625f - 1) / 2, 0.01f);
    Hold(b, eng::Key::Right, 20);  // the target never ran away past the edge: the way back is at once
    EXPECT_GT(b.Ship().x, -(5.625f - 1) / 2 + 1);
}

TEST(PlayerKeySteer, TheStickSteersInProportionPastItsDeadZoneAndKeysWin) {
    struct Case {
        eng::Vec2 stick;
        eng::Vec2 direction;
    };
    for (const Case& c : {Case{{0.1f, 0.1f}, {0, 0}}, Case{{1, 0}, {1, 0}}, Case{{0, -0.6f}, {0, -0.5f}}, Case{{3, 0}, {1, 0}}}) {
        eng::test::Host host;
        host.input().Stick(c.stick);
        host.Frame();
        eng::Vec2 d = PlayerKeySteer::Direction();
        EXPECT_NEAR(d.x, c.direction.x, 1e-5f) << c.stick.x << " " << c.stick.y;
        EXPECT_NEAR(d.y, c.direction.y, 1e-5f) << c.stick.x << " " << c.stick.y;
    }
    eng::test::Host host;
    host.input().Stick({0, 1});
    host.input().KeyDown(eng::Key::Right);
    host.input().KeyDown(eng::Key::S);
    host.Frame();
    eng::Vec2 d = PlayerKeySteer::Direction();
    EXPECT_NEAR(d.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(d.y, -std::sqrt(0.5f), 1e-5f);
}

TEST(PlayerKeySteer, ADragUnderWayWinsOverTheKeys) {
    Battle b;
    b.host.input().TouchBegin(0, b.Screen({1, 1}));
    b.host.Frame();
    b.host.input().KeyDown(eng::Key::Right);
    b.host.Frame(60);
    ExpectNear(b.Ship(), {0, -3}, 0.001f);
    b.host.input().TouchEnd(0);
    b.host.Frame(30);
    EXPECT_GT(b.Ship().x, 1);  // the key still held steers once the finger has gone
}

}  // namespace
