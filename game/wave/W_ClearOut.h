#pragma once
// The plain wave: the enemies fly in along their paths; finishFollowTime after the start they all go
// idle and the whole group sways from side to side, moveRange either side of where the wave was
// created, until it is cleared.
#include "engine/base/Math.h"
#include "game/wave/W_MoveTo.h"

namespace orbitwing {

class W_ClearOut : public W_MoveTo {
public:
    bool moveAround = false;  // swaying (the enemies have arrived and idle)
    float moveRange = 0.5f;   // world units either side of the creation point
    eng::Vec2 left;           // the sway's ends, fixed at creation
    eng::Vec2 right;
    bool isRight = false;     // heading for `right`
    float moveSpeed = 0.5f;   // world units per second

    // A formation's work in each frame of the sway (the engine's OnUpdate is the frame itself).
    virtual void OnSwayUpdate() {}
    virtual void OnToIdle() {}  // once, when the sway begins

    void OnCreate() override;  // the sway's ends around the creation point and a random first heading
    void OnUpdate() override;  // counts to the arrival, then sways

private:
    void Sway(float dt);  // one step toward the current end; turns within 0.01 of it
};

}  // namespace orbitwing
