/*
 * Turns a value and its capacity into the foreground sprite's width.
 */
#include "game/ui/SpriteProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace orbitwing {

ENG_COMPONENT(SpriteProgressBar);

void SpriteProgressBar::Reflect(eng::Reflector& r) {
    r("fg", fg);
    r("bg", bg);
}

void SpriteProgressBar::UpdateProgress(float current, float capacity) {
    eng::SpriteRenderer* f = fg.get();
    if (!f) return;
    float w = capacity > 0 ? current / capacity : 0;
    // std::clamp would let a NaN through, so it is replaced first; an infinite ratio also becomes
    // 0, not a full bar.
    if (!std::isfinite(w)) w = 0;
    f->size.x = std::clamp(w, 0.0f, 1.0f);
}

}  // namespace orbitwing
