/*
 * Keeps the clock of a light sweep: OnUpdate feeds Advance, which moves time_, and band() turns it
 * through location() into geometry parameters.
 */
#include "engine/ui/ShineEffect.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"

namespace eng {

ENG_COMPONENT(ShineEffect);

void ShineEffect::Reflect(Reflector& r) {
    r("duration", duration);
    r("width", width);
    r("softness", softness);
    r("rotation", rotation);
    r("brightness", brightness);
    r("color", color);
    r("loop", loop);
    r("loopDelay", loopDelay);
    r("playOnEnable", playOnEnable);
}

void ShineEffect::Play() {
    playing_ = true;
    time_ = 0;
}

float ShineEffect::location() const { return duration > 0 ? Clamp01(time_ / duration) : 1; }

ShineGeometry::Band ShineEffect::band() const { return {location(), width, softness, rotation}; }

// With duration 1 and loopDelay 0.5, time_ runs from 0 to 1.5: location() stays at 1 from 1
// onwards, so the pause is spent past the element. Without loop, time_ stops at duration.
void ShineEffect::Advance(float realSeconds) {
    if (!playing_) return;
    time_ += realSeconds;
    if (time_ < duration) return;
    if (!loop) {
        playing_ = false;
        time_ = duration;
    } else if (time_ >= duration + loopDelay) {
        time_ = 0;
    }
}

void ShineEffect::OnEnable() {
    if (playOnEnable) Play();
}

void ShineEffect::OnUpdate() { Advance(Time::unscaledDeltaTime()); }

}  // namespace eng
