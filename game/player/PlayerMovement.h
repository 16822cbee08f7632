#pragma once
// Steers the ship by relative drag: at touch-down the ship keeps its offset from the finger and then
// follows the finger's motion, never jumping under it; a change in the number of fingers takes a new
// anchor, so switching fingers never jerks the ship. Each frame the ship eases toward its target and is
// kept inside the view (its extent at least shipWidth / 2 and shipHeight / 2 from the edges).
#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"

namespace orbitwing {

class PlayerMovement final : public eng::Behaviour {
public:
    bool canMove = false;   // the ship follows its target
    float moveSpeed = 7;    // fraction of the remaining way covered per second (times frame time)
    float shipHeight = 1;   // extent of the ship that stays inside the view, world units
    float shipWidth = 1;
    eng::Vec3 anchorDir;    // ship minus finger, taken at touch-down
    eng::Vec3 newDes;       // target position; never clamped, the ship is
    bool isDown = false;    // a drag is under way
    bool isKeySteer = false;  // keys or a gamepad stick steer now (PlayerKeySteer)

    bool CanMove() const { return canMove; }
    // Turning movement on first drops any stale target (the target becomes the current position).
    void SetCanMove(bool value);

    // A held pointer at screen point p; `changed`: the touch count changed this frame.
    void OnPointerHeld(eng::Vec2 p, bool changed);
    void OnPointerUp(eng::Vec2 p);  // the drag ends where the ship is

    void Reflect(eng::Reflector& r) override;  // "moveSpeed", "shipHeight", "shipWidth"
    void OnStart() override;   // listens to the ship's pointer (InputManager)
    void OnUpdate() override;  // eases toward the target, then clamps to the view

private:
    // The clamp for one axis: [centre - (view - extent) / 2, centre + (view - extent) / 2], ordered.
    static float ClampToView(float v, float centre, float view, float extent);
};

}  // namespace orbitwing
