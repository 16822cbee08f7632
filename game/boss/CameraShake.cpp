/*
 * Moves the camera by a fresh random offset each frame, measured from a saved rest position so
 * that offsets never add up.
 */
#include "game/boss/CameraShake.h"

#include <algorithm>

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"

namespace orbitwing {

ENG_COMPONENT(CameraShake);

void CameraShake::Shake(float seconds) {
    // A restart in mid-shake keeps the old rest position; saving the current one would leave the
    // camera displaced afterwards.
    if (!shaking_) rest_ = transform().localPosition();
    shaking_ = true;
    shakeDuration = seconds;
    total_ = seconds;
}

void CameraShake::OnUpdate() {
    if (!shaking_) return;
    if (shakeDuration <= 0) {
        shaking_ = false;
        shakeDuration = 0;
        transform().SetLocalPosition(rest_);
        return;
    }
    // With a factor of 1, half the time left gives 1 - 1 * (1 - 0.5) = 0.5, so 0.15 shrinks to
    // 0.075. The clamp stops larger factors from going negative.
    const float fade = total_ > 0 ? std::max(0.0f, 1 - decreaseFactor * (1 - shakeDuration / total_)) : 0;
    const eng::Vec2 d = rng_.InsideUnitCircle() * (shakeAmount * fade);
    transform().SetLocalPosition({rest_.x + d.x, rest_.y + d.y, rest_.z});
    shakeDuration -= eng::Time::unscaledDeltaTime();
}

void CameraShake::Reflect(eng::Reflector& r) {
    r("shakeAmount", shakeAmount);
    r("decreaseFactor", decreaseFactor);
}

}  // namespace orbitwing
