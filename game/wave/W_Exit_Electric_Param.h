#pragma once
// What the electric links need to know at set-up: how many lines to make ready.
#include "game/wave/W_Ext_Setup_Param.h"

namespace orbitwing {

struct W_Exit_Electric_Param : W_Ext_Setup_Param {
    int count = 0;  // lines in the pool (one per enemy of the wave)
};

}  // namespace orbitwing
