#pragma once
// A pointer that swings sideways from its authored place by up to 2 x distance and back.
#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/UiRect.h"

namespace orbitwing {

class PointerFocusX : public eng::Behaviour {
public:
    float distance = 10;                  // half the swing, in anchored units
    eng::Ref<eng::UiRect> rectTransform;  // bound at creation
    eng::Vec3 anchor{};                   // the authored anchored position
    float speed = 1;                      // clock rate
    float timeCount = 0;                  // the clock

    void Reflect(eng::Reflector& r) override;  // distance, speed
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace orbitwing
