#pragma once
// An asteroid's spawn: appearing without a path it takes a random rock, with that rock's outline as its
// collider, then goes idle.
#include "game/enemy/NormalEnemySpawn.h"

namespace orbitwing {

class EnemyAsteroid;

class EnemyAsteroid_Spawn : public NormalEnemySpawn<EnemyAsteroid> {
protected:
    void OnEnterNothing() override;
};

}  // namespace orbitwing
