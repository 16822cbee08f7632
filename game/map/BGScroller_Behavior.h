#pragma once
// One way of scrolling the backdrop: each frame it adds some scroll to its scroller.
#include "engine/reflect/Reflector.h"

namespace orbitwing {

class BGScroller;

class BGScroller_Behavior {
public:
    virtual ~BGScroller_Behavior() = default;
    virtual void OnUpdate(float deltaTime) = 0;  // adds this frame's scroll
    virtual void Reflect(eng::Reflector&) {}     // its tuning values

    BGScroller* bGScroller = nullptr;  // the scroller it moves, set at the scroller's creation
};

}  // namespace orbitwing
