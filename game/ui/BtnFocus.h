#pragma once
// Draws the eye to a button with a springy pulse: a one-second elastic growth by 0.15 of its scale,
// held until `time`, then a snap back. It rests at its base scale while the button is not
// interactable, and carries on from where its clock stood when it is again.
#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace orbitwing {

class BtnFocus : public eng::Behaviour {
public:
    eng::Vec3 baseScale{1, 1, 1};  // the authored scale
    float baseScaleOffset = 1;     // its x
    float scaleToOffset = 1.15f;   // x + 0.15
    float timeCount = 0;           // seconds into the cycle (times speed)
    float speed = 1;               // cycle speed
    float time = 1.5f;             // cycle length
    eng::Ref<eng::Button> btn;     // the button on the same node, optional
    float scale = 1;               // the current factor

    void Reflect(eng::Reflector& r) override;  // speed, time
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace orbitwing
