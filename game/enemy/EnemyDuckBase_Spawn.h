#pragma once
// A duck's spawn: the generic one, idling in the air as it appears or when its path ends.
#include "game/enemy/NormalEnemySpawn.h"

namespace orbitwing {

class EnemyDuckBase;

class EnemyDuckBase_Spawn : public NormalEnemySpawn<EnemyDuckBase> {
protected:
    void OnEnterNothing() override;
    void OnEndFollow() override;
};

}  // namespace orbitwing
