#pragma once
// One circle group of a spin formation: its centre, which the wave moves and every member orbits. The
// wave and the control states of its members share it.
#include "engine/base/Math.h"

namespace orbitwing {

struct W_Spin_N_Data {
    eng::Vec2 centerPos;  // world position of the group's moving centre
};

}  // namespace orbitwing
