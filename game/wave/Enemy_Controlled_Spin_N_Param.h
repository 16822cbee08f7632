#pragma once
// What a spin formation hands an enemy as it puts it into its group: the group and the enemy's place on
// the group's circle.
#include <memory>

#include "engine/base/Math.h"
#include "game/wave/W_Spin_N_Data.h"

namespace orbitwing {

struct Enemy_Controlled_Spin_N_Param {
    std::shared_ptr<W_Spin_N_Data> data;  // the group, shared with the wave that moves it
    eng::Vec2 localPos;                   // offset from the group's centre
};

}  // namespace orbitwing
