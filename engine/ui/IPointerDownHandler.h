#pragma once
// A UI component that wants the press of a gesture that starts on it or a child.
#include "engine/ui/PointerEvent.h"

namespace eng {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};

}  // namespace eng
