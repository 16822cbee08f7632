#pragma once
// The steering tests' battle: a 1080 x 1920 headless screen, the camera and view, the pointer and a
// ship that may move.
#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHost.h"
#include "game/core/InputManager.h"
#include "game/core/QCameraExt.h"
#include "game/player/PlayerMovement.h"

namespace orbitwing::test {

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
    // The screen point of a world point.
    eng::Vec2 Screen(eng::Vec2 world) const {
        eng::Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // Where the ship is.
    eng::Vec3 Ship() const { return move->transform().position(); }
};

// The ship's x and y are within tol of want.
inline void ExpectNear(eng::Vec3 got, eng::Vec2 want, float tol = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

}  // namespace orbitwing::test
