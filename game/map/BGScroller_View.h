#pragma once
// Behind the menu views: a steady drift.
#include "game/map/BGScroller_Behavior.h"

namespace orbitwing {

class BGScroller_View : public BGScroller_Behavior {
public:
    float scrollSpeed = 5;  // scroll units a second

    void OnUpdate(float deltaTime) override;  // deltaTime x scrollSpeed
    void Reflect(eng::Reflector& r) override { r("scrollSpeed", scrollSpeed); }
};

}  // namespace orbitwing
