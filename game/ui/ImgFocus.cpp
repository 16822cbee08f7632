/*
 * Turns a clock into a ping-pong value and splits it in two: the part up to 1 is the image's
 * alpha, the part above 1 is the tint. The shared clock relies on every OnUpdate of a frame
 * running before the first OnLateUpdate.
 */
#include "game/ui/ImgFocus.h"

#include <algorithm>

#include "engine/app/StaticResets.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/ui/UiAnimTime.h"

namespace orbitwing {

ENG_COMPONENT(ImgFocus);

namespace {
const bool kFocusReset = eng::StaticResets::Add([] {
    ImgFocus::syncTimeCount = 0;
    ImgFocus::isUpdateSync = false;
});
}  // namespace

void ImgFocus::Reflect(eng::Reflector& r) {
    r("isSync", isSync);
    r("colorFactorMax", colorFactorMax);
    r("speed", speed);
}

void ImgFocus::OnCreate() {
    img = node().GetComponent<eng::UiImage>();
    uIEffect = node().GetComponent<eng::ColorEffect>();
    // Computed once, so a later change of colorFactorMax does not alter the cycle length.
    timeAnim = colorFactorMax + 1;
}

void ImgFocus::OnEnable() {
    if (eng::UiImage* i = img.get()) {
        c = i->color;
        i->color.a = 0;
    }
    if (eng::ColorEffect* e = uIEffect.get()) e->colorFactor = 0;
}

void ImgFocus::OnUpdate() {
    const float dt = eng::Time::deltaTime();
    timeCount += dt * speed;
    // The first instance updated in a frame, synced or not, advances the shared clock and clears
    // the flag for the rest.
    if (isUpdateSync) {
        isUpdateSync = false;
        syncTimeCount += 2 * dt;
    }
    factor = UiAnimTime::PingPong(isSync ? syncTimeCount : timeCount, timeAnim);
    // With the default maximum, a factor of 0.6 gives alpha 0.6 and no tint; 1.2 gives alpha 1 and
    // tint 0.2.
    colorFactor = std::clamp(factor - 1, 0.0f, colorFactorMax);
    if (eng::ColorEffect* e = uIEffect.get()) e->colorFactor = colorFactor;
    if (eng::UiImage* i = img.get()) i->color = {c.r, c.g, c.b, std::clamp(factor, 0.0f, 1.0f)};
}

void ImgFocus::OnLateUpdate() { isUpdateSync = true; }

}  // namespace orbitwing
