#pragma once
// A UI component that wants the release of a gesture it was pressed by, wherever the pointer is then.
#include "engine/ui/PointerEvent.h"

namespace eng {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};

}  // namespace eng
