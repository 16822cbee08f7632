#include "game/wave/path/FP_Linear.h"

#include <algorithm>

namespace orbitwing {

FP_Linear::FP_Linear(const MP_Path_Data& data, float waitBefore) : Follower_Path(waitBefore), a(data.a), b(data.b) {
    length = eng::Vec2::Distance(a, b);
}

eng::Vec2 FP_Linear::GetPosByTraveled(float traveled) const {
    if (length < kMinLength) return a;  // a "hold here" segment: 0 / 0 would give NaN
    return a + (b - a) * std::clamp(traveled / length, 0.0f, 1.0f);
}

}  // namespace orbitwing
