#pragma once
// The easing presets the interface animates with.
#include "game/core/Interpolation.h"

namespace orbitwing {

struct QInterpolate {
    static const Interpolation::Swing SWING;             // Swing(1.5)
    static const Interpolation::SwingOut SWING_OUT;      // SwingOut(2)
    static const Interpolation::Elastic ELASTIC;         // value 2, power 10, bounces 7, scale 1
    static const Interpolation::ElasticIn ELASTIC_IN;    // value 2, power 10, bounces 6, scale 1
    static const Interpolation::ElasticOut ELASTIC_OUT;  // value 2, power 10, bounces 7, scale 1
};

}  // namespace orbitwing
