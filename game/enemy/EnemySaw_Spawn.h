#pragma once
// A saw's spawn: appearing without a path it takes a random body with its glow colour and a blade, and
// stays put in this state (never firing) until its wave sends it to idle.
#include "game/enemy/NormalEnemySpawn.h"

namespace orbitwing {

class EnemySaw;

class EnemySaw_Spawn : public NormalEnemySpawn<EnemySaw> {
protected:
    void OnEnterNothing() override;
};

}  // namespace orbitwing
