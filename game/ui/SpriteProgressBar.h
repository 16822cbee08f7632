#pragma once
// A bar drawn in the battle field (the health of a boss part): two sliced sprites, the foreground as
// wide as current / capacity world units (the full bar is authored 1 unit wide). The width stays in
// 0..1, so the killing hit or a capacity of 0 never gives a negative or endless bar.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace orbitwing {

class SpriteProgressBar : public eng::Behaviour {
public:
    eng::Ref<eng::SpriteRenderer> fg;  // sliced, its width follows the value
    eng::Ref<eng::SpriteRenderer> bg;  // sliced, the full bar

    // Foreground width = clamp(current / capacity, 0, 1), 0 when capacity <= 0; height unchanged.
    void UpdateProgress(float current, float capacity);

    void Reflect(eng::Reflector& r) override;  // fg, bg
};

}  // namespace orbitwing
