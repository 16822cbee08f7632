#pragma once
// Desktop steering for the ship: the arrow keys, W A S D or a gamepad's left stick move it through the
// drag's own target (PlayerMovement::newDes), so the easing and the view clamp are the same as for a
// finger. While a direction is held the target sits just ahead of the ship, far enough that the easing
// moves it at kSpeed; letting go puts the target on the ship, which stops. A drag under way wins.
#include "engine/base/Math.h"

namespace orbitwing {

class PlayerMovement;

class PlayerKeySteer {
public:
    static constexpr float kSpeed = 6;        // world units per second at full deflection
    static constexpr float kDeadZone = 0.2f;  // stick deflection read as none

    // The direction held this frame: the keys (diagonals normalised) or, when no key is held, the
    // stick past its dead zone, rescaled so its length runs from 0 at the dead zone to 1.
    static eng::Vec2 Direction();
    // Steers `move` by this frame's direction (once a frame, before its easing).
    static void Steer(PlayerMovement& move);
    // The same with a given direction.
    static void Steer(PlayerMovement& move, eng::Vec2 direction);
};

}  // namespace orbitwing
