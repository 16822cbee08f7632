/*
 * Turns held keys or the stick into a direction of length 0 to 1, then into a target for
 * PlayerMovement. The isKeySteer flag records that the current target came from here, so that
 * releasing the keys does not disturb a target set by a drag.
 */
#include "game/player/PlayerKeySteer.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "game/player/PlayerMovement.h"

namespace orbitwing {

eng::Vec2 PlayerKeySteer::Direction() {
    using eng::Input;
    using eng::Key;
    auto held = [](Key a, Key b) { return Input::key(a) || Input::key(b) ? 1.0f : 0.0f; };
    // Opposite keys cancel to 0; Right with Up gives (1, 1), normalised to about (0.71, 0.71).
    eng::Vec2 d{held(Key::Right, Key::D) - held(Key::Left, Key::A), held(Key::Up, Key::W) - held(Key::Down, Key::S)};
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len > 0) return {d.x / len, d.y / len};
    const eng::Vec2 stick = Input::leftStick();
    len = std::sqrt(stick.x * stick.x + stick.y * stick.y);
    if (len <= kDeadZone) return {};
    // A deflection of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5; the cap covers sticks that read beyond 1
    // in the corners.
    const float scaled = std::min(1.0f, (len - kDeadZone) / (1 - kDeadZone));
    return {stick.x / len * scaled, stick.y / len * scaled};
}

void PlayerKeySteer::Steer(PlayerMovement& move) { Steer(move, Direction()); }

void PlayerKeySteer::Steer(PlayerMovement& move, eng::Vec2 direction) {
    if (move.isDown) {
        move.isKeySteer = false;
        return;
    }
    const eng::Vec3 pos = move.transform().position();
    if (direction.x == 0 && direction.y == 0) {
        // Done once on release; without the flag check an idle frame would cut short the easing
        // left over from a drag.
        if (move.isKeySteer) move.newDes = pos;
        move.isKeySteer = false;
        return;
    }
    // The easing covers moveSpeed x frame time of the way each frame, so a target this far ahead
    // moves the ship at kSpeed.
    const float lead = move.moveSpeed > 0 ? kSpeed / move.moveSpeed : 0;
    // With moveSpeed 10 the target sits 0.6 ahead, and easing covers 10 * dt of that, or 6 units
    // per second.
    move.newDes = {pos.x + direction.x * lead, pos.y + direction.y * lead, 0};
    move.isKeySteer = true;
}

}  // namespace orbitwing
