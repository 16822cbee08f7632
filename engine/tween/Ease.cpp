/*
 * Turns linear tween progress into eased progress, one formula per curve, each running from 0 to
 * 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/base/Math.h"

namespace eng {

float ApplyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
        case Ease::Custom: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        // Both halves give 0.5 at the midpoint, so the curve has no jump.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutSine: return 0.5f * (1 - std::cos(kPi * t));
        case Ease::OutBack: {
            constexpr float kOvershoot = 1.70158f;
            float u = t - 1;
            // At t = 0.5, u is -0.5 and the result is about 1.09, past the end value.
            return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
        }
    }
    return t;
}

}  // namespace eng
