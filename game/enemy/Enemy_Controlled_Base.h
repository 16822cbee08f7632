#pragma once
// The base of the states a formation wave steers one of its enemies with: the wave makes one for each
// enemy at set-up and hands it to the enemy to keep (`NormalEnemyBase::controlled`); the wave enters it
// with ToCustomStage and its parameter, and it leaves through the enemy's idle state (or its death).
#include "game/core/FSMState.h"

namespace orbitwing {

class NormalEnemyBase;

class Enemy_Controlled_Base : public FSMState {
public:
    explicit Enemy_Controlled_Base(NormalEnemyBase& enemy) : sys(&enemy) {}
    NormalEnemyBase* sys;  // the enemy it steers, which owns it
};

}  // namespace orbitwing
