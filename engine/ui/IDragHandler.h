#pragma once
// A UI component that follows a dragging pointer (a scroll view). It hears of every press below it,
// takes the gesture once the pointer has moved far enough, and then hears every move and the release.
#include "engine/ui/PointerEvent.h"

namespace eng {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEvent& /*e*/) {}  // at the press
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
    virtual void OnDrag(const PointerEvent& e) = 0;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
};

}  // namespace eng
