#pragma once
// The death of a normal enemy. Killed (entered without data): its explosion bullets, then it is gone,
// a power-up roll over the level's loot table, a food-and-gold roll, +100 score, its death effect and
// sound, then OnRealDead. Removed silently (entered with data, e.g. fallen off the screen): only gone.
#include <array>
#include <memory>

#include "game/config/EnemyCfR.h"
#include "game/core/FSMState.h"
#include "game/enemy/NormalEnemy_ExplodeType.h"
#include "game/player/BulletParam.h"

namespace orbitwing {

class NormalEnemyBase;

class NormalEnemyDead : public FSMState {
public:
    static constexpr int kScorePerKill = 100;
    // Weights out of 1000 of a small drumstick, a big drumstick and a coin; 825 of 1001 drop nothing.
    static constexpr std::array<int, 3> kFoodGoldTable{50, 25, 100};

    NormalEnemyBase* sys = nullptr;
    NormalEnemy_ExplodeType explodeType = NormalEnemy_ExplodeType::NONE;
    std::shared_ptr<BulletParam> bulletParam;  // the death bullets' record (a duck's deadBulletParam)

    void Setup(const EnemyCfR& cfR);  // the explosion pattern of the record
    void OnEnter() override;          // killed
    void OnEnter(const std::any& data) override;  // removed silently

    // Fires the pattern from pos with param through the enemy-bullet pool.
    static void Explode(NormalEnemy_ExplodeType type, eng::Vec2 pos, const std::shared_ptr<BulletParam>& param);

protected:
    // After the rewards of a kill; an egg hatches here.
    virtual void OnRealDead() {}

private:
    static void DropPowerUp(eng::Vec2 pos);
    static void DropFoodAndGold(eng::Vec2 pos);
};

}  // namespace orbitwing
