#pragma once
// A blinking text: its opacity goes 0 to 1 and back every 2 / speed seconds, its colour unchanged.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace orbitwing {

class TextColorFocus : public eng::Behaviour {
public:
    float speed = 1;          // clock rate
    eng::Ref<eng::Text> txt;  // bound at creation
    float timeCount = 0;      // the clock

    void Reflect(eng::Reflector& r) override;  // speed
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace orbitwing
