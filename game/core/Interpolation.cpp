/*
 * Evaluates the easing curves, each a closed formula of the progress a with no state between
 * calls.
 */
#include "game/core/Interpolation.h"

#include <cmath>

namespace orbitwing {

float Interpolation::Swing::Apply(float a) const {
    if (a <= 0.5f) {
        float t = a * 2;
        return t * t * ((scale + 1) * t - scale) / 2;
    }
    // Both halves give 0.5 at a = 0.5, so the curve has no step there.
    float t = (a - 1) * 2;
    return t * t * ((scale + 1) * t + scale) / 2 + 1;
}

float Interpolation::SwingOut::Apply(float a) const {
    float t = a - 1;
    return t * t * ((scale + 1) * t + scale) + 1;
}

float Interpolation::Elastic::Apply(float a) const {
    if (a <= 0.5f) {
        float t = a * 2;
        return scale * std::pow(value, power * (t - 1)) * std::sin(t * bounces) / 2;
    }
    float t = (1 - a) * 2;
    return 1 - scale * std::pow(value, power * (t - 1)) * std::sin(t * bounces) / 2;
}

float Interpolation::ElasticIn::Apply(float a) const {
    // At a = 1 the sine of whole half-waves is about 0, so the end value is set by hand.
    if (a >= 0.99f) return 1;
    return scale * std::pow(value, power * (a - 1)) * std::sin(bounces * a);
}

float Interpolation::ElasticOut::Apply(float a) const {
    // The formula would give about 1 here, for the same reason.
    if (a == 0) return 0;
    float t = 1 - a;
    return 1 - scale * std::pow(value, power * (t - 1)) * std::sin(bounces * t);
}

}  // namespace orbitwing
