#pragma once
// A blinking glow on an image: it fades in, glows up to colorFactorMax through its colour effect and
// back, and fades out, one cycle every 1.5 s by default. Instances with isSync blink in step on one
// shared clock that advances once a frame, however many of them there are.
#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/ColorEffect.h"
#include "engine/ui/UiImage.h"

namespace orbitwing {

class ImgFocus : public eng::Behaviour {
public:
    bool isSync = false;              // follow the shared clock
    eng::Ref<eng::UiImage> img;       // bound at creation
    eng::Ref<eng::ColorEffect> uIEffect;  // its colour factor tints the image
    float colorFactorMax = 0.5f;      // the strongest tint
    float timeCount = 0;              // own clock
    float timeAnim = 1.5f;            // colorFactorMax + 1
    float speed = 2;                  // own clock's rate
    eng::Color c{1, 1, 1, 1};         // the image's colour when enabled
    float factor = 0;                 // ping-pong value of the clock
    float colorFactor = 0;            // the tint now

    static inline float syncTimeCount = 0;    // the shared clock
    static inline bool isUpdateSync = false;  // the shared clock may advance this frame

    void Reflect(eng::Reflector& r) override;  // isSync, colorFactorMax, speed
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;  // lets the shared clock advance next frame
};

}  // namespace orbitwing
