#pragma once
// Free play: the ship shoots, steers and sweeps for contacts.
#include "game/core/FSMState.h"

namespace orbitwing {

class PlayerMaster;

class PM_Idle : public FSMState {
public:
    PlayerMaster* sys = nullptr;  // the controller it belongs to

    void OnEnter() override;  // shooter, steering and contact sweep on
};

}  // namespace orbitwing
