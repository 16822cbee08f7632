#pragma once
// Rest: nothing happens (after the win fly-out, and while no battle runs).
#include "game/core/FSMState.h"

namespace orbitwing {

class PlayerMaster;

class PM_Empty : public FSMState {
public:
    PlayerMaster* sys = nullptr;  // the controller it belongs to
};

}  // namespace orbitwing
