#pragma once
// Shakes the camera it sits on about its rest position for `shakeDuration` seconds of real time (it runs
// through a freeze), the amount fading out over the shake.
#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/base/Rng.h"

namespace orbitwing {

class CameraShake : public eng::Behaviour {
public:
    float shakeDuration = 0;   // real seconds of shake left
    float shakeAmount = 0.15f; // world units at the start of a shake
    float decreaseFactor = 1;  // how fast the amount fades (1: to none at the end)

    // Starts (or restarts) a shake of `seconds`.
    void Shake(float seconds);
    bool IsShaking() const { return shakeDuration > 0; }

    void OnUpdate() override;  // offsets the camera, or puts it back at rest when the shake is over
    void Reflect(eng::Reflector& r) override;  // shakeAmount, decreaseFactor

private:
    eng::Vec3 rest_;       // the position before the shake
    float total_ = 0;      // the length of the current shake
    bool shaking_ = false;
    eng::Rng rng_{7};      // cosmetic, apart from the gameplay stream
};

}  // namespace orbitwing
