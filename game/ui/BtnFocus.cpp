/*
 * Pulses a button's scale from the size it had at creation, using a clock that OnUpdate advances
 * and wraps and OnEnable restarts.
 */
#include "game/ui/BtnFocus.h"

#include <algorithm>

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/core/QInterpolate.h"

namespace orbitwing {

ENG_COMPONENT(BtnFocus);

void BtnFocus::Reflect(eng::Reflector& r) {
    r("speed", speed);
    r("time", time);
}

void BtnFocus::OnCreate() {
    // Taken once, so each frame scales the authored size and the pulse does not build up on
    // itself.
    baseScale = transform().localScale();
    baseScaleOffset = baseScale.x;
    scaleToOffset = baseScale.x + 0.15f;
    btn = node().GetComponent<eng::Button>();
}

void BtnFocus::OnEnable() {
    timeCount = 0;
    scale = baseScaleOffset;
}

void BtnFocus::OnUpdate() {
    if (eng::Button* b = btn.get(); b && !b->IsInteractable()) {
        transform().SetLocalScale(baseScale);
        return;
    }
    timeCount += eng::Time::deltaTime() * speed;
    // With a base of 1, speed 1 and time 1.5, the factor springs from 1 to 1.15 during the first
    // second, then the clamp holds it until 1.5. At speed 2 the whole cycle lasts 0.75 s.
    scale = QInterpolate::ELASTIC_OUT.Apply(baseScaleOffset, scaleToOffset, std::clamp(timeCount, 0.0f, 1.0f));
    transform().SetLocalScale(baseScale * scale);
    if (timeCount >= time) timeCount = 0;
}

}  // namespace orbitwing
