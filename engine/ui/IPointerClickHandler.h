#pragma once
// A UI component that wants a click: pressed and released over it, and not taken over by a drag.
#include "engine/ui/PointerEvent.h"

namespace eng {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};

}  // namespace eng
