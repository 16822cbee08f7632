#pragma once
// Behind a battle: fast while the ship flies in, slow afterwards; the only behaviour that reports its
// scroll (decorative objects drift with it).
#include "game/map/BGScroller_Behavior.h"

namespace orbitwing {

class BGScroller_Game : public BGScroller_Behavior {
public:
    float fastSpeed = 2;     // during the fly-in, scroll units a second
    float slowSpeed = 0.1f;  // afterwards
    float speed = 5;         // the current speed
    // A gradual change between the two speeds is foreseen but never switched on: speeds change at once.
    float lerpTime = 2;
    float lerpTimeCount = 0;
    bool isLerpFast = false;
    bool isLerpSlow = false;

    void SetFastSpeed() { speed = fastSpeed; }  // at once
    void SetSlowSpeed() { speed = slowSpeed; }  // at once
    void OnUpdate(float deltaTime) override;    // deltaTime x speed
    void Reflect(eng::Reflector& r) override {
        r("fastSpeed", fastSpeed);
        r("slowSpeed", slowSpeed);
        r("speed", speed);
        r("lerpTime", lerpTime);
    }
};

}  // namespace orbitwing
