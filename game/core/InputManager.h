#pragma once
// The single pointer that steers the ship: it follows one finger by id (or the mouse) and reports
// presses, releases and every held frame in screen pixels. Runs before every other Update, so the
// player's movement reads this frame's events.
#include <cstdint>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "game/core/SingletonMono.h"

namespace orbitwing {

class InputManager : public SingletonMono<InputManager> {
public:
    static constexpr int kExecutionOrder = -100;

    eng::Event<eng::Vec2> OnDown;              // press accepted (at most one per cd seconds)
    eng::Event<eng::Vec2> OnUp;                // release
    eng::Event<eng::Vec2, bool> OnStayDown;    // each held frame; true when the touch count changed

    float cd = 0.5f;              // minimum seconds between two accepted presses
    float timeCount = 0;          // seconds since the last accepted press
    eng::Vec2 pos;                // the followed pointer, screen pixels
    int lastestTouchCount = 0;    // touch count of the previous frame
    int64_t lastestFingerId = 0;  // the finger followed

    void Reflect(eng::Reflector& r) override;  // "cd"
    void OnStart() override;   // the very first press is accepted
    void OnUpdate() override;  // follows the pointer and raises this frame's events
};

}  // namespace orbitwing
