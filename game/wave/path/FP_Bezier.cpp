/*
 * Follows a quadratic curve from a to b, bent toward curve. The constructor sums kChords straight
 * chords to estimate the length, which turns a travelled distance into the curve parameter.
 */
#include "game/wave/path/FP_Bezier.h"

namespace orbitwing {

FP_Bezier::FP_Bezier(const MP_Path_Data& data, float waitBefore)
    : Follower_Path(waitBefore), a(data.a), b(data.b), curve(data.curve) {
    eng::Vec2 previous = a;
    for (int i = 1; i <= kChords; ++i) {
        const eng::Vec2 next = PointAt(static_cast<float>(i) / kChords);
        length += eng::Vec2::Distance(previous, next);
        previous = next;
    }
}

eng::Vec2 FP_Bezier::PointAt(float t) const {
    const float u = 1 - t;
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25.
    return a * (u * u) + curve * (2 * t * u) + b * (t * t);
}

eng::Vec2 FP_Bezier::GetPosByTraveled(float traveled) const {
    if (length < kMinLength) return a;  // all three points together: 0 / 0 would give NaN
    return PointAt(traveled / length);
}

}  // namespace orbitwing
