#pragma once
// Two rings around the wave object. Once the enemies have arrived (finishFollowTime after the start)
// they are dealt out at random: the first ceil(0.3 n) on an inner ring, the rest on an outer one, each
// ring spaced in whole degrees from straight up, and fly to their places. setupTime later the wave
// object starts turning (the rings with it) and heading for a new point every rateOfMove seconds: the
// player's position as it was then.
#include <vector>

#include "engine/base/Math.h"
#include "game/wave/W_MoveTo.h"

namespace orbitwing {

class W_Spin_1 : public W_MoveTo {
public:
    bool isSpin = false;             // the rings are laid out
    float setupTime = 3;             // seconds from the lay-out to the first turn
    bool isCompleteSetting = false;  // turning and chasing
    float rotateSpeed = 45;          // degrees per second, counter-clockwise
    float rateOfMove = 3;            // seconds between two new targets
    float moveSpeed = 1.5f;          // world units per second toward the target
    eng::Vec3 des;                   // where the wave object heads
    float innerRange = 0.7f;         // radius of the inner ring
    float outterRange = 2;           // radius of the outer ring

    // The ring offsets of n enemies in dealing order: ceil(0.3 n) inner, then the outer ones.
    static std::vector<eng::Vec2> RingOffsets(int n, float innerRange, float outterRange);

    void SetupForEachEnemy(EnemyBase& enemy) override;  // gives a normal enemy its ring state
    void OnUpdate() override;                           // lay-out, then turning and chasing

private:
    void LayOutRings();  // deals the live enemies out onto the rings
};

}  // namespace orbitwing
