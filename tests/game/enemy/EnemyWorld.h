#pragma once
// A battle field for the normal enemies: the player's test field plus a level controller whose scales
// and loot table a test sets, the player controller (its position is where ducks aim, its stat takes
// the score), the pickup pools and the enemies' death effects. Enemies come from their real templates.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/ObjectBuilder.h"
#include "game/core/GameConstant.h"
#include "game/core/ILevelFlow.h"
#include "game/enemy/EnemyVFX.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/player/PickupPool.h"
#include "game/player/PlayerMaster.h"
#include "tests/game/player/BattleTestWorld.h"

namespace orbitwing::test {

// A level controller with scales and drops chosen by the test.
class FakeLevelFlow : public ILevelFlow {
public:
    float levelHp = 1, waveHp = 1, bossCombat = 1, enemyCombat = 1;
    std::vector<int> loot;  // empty: no power-up drops
    void StartFirstWave() override {}
    float GetLevelHPScale() override { return levelHp; }
    float GetWaveHPScale() override { return waveHp; }
    float GetBossCombatScale() override { return bossCombat; }
    float GetEnemyCombatScale() override { return enemyCombat; }
    const std::vector<int>& GetLootTable() override { return loot; }
    int GetLife() override { return 1; }
    void TrackPlayerDead(const DamageInfor&) override {}
    bool IsWin() const override { return false; }
    void SetWin(bool) override {}
};

class EnemyWorld {
public:
    explicit EnemyWorld(uint64_t seed = 7) {
        GameConstant::rnd = eng::Rng{seed};
        ILevelFlow::SetCurrent(&flow);
        eng::Node& playerNode = eng::Node::Create("Player");
        playerNode.transform().SetPosition({0, -3, 0});
        player = &playerNode.AddComponent<PlayerMaster>();
        eng::Node::Create("PickupPool").AddComponent<PickupPool>();
        eng::Node& vfxNode = eng::Node::Create("EnemyVFX");
        vfx = &vfxNode.AddComponent<EnemyVFX>();
    }
    ~EnemyWorld() { ILevelFlow::SetCurrent(nullptr); }

    // An enemy from "Enemy/" + name, not yet set up.
    template <class T = NormalEnemyBase>
    T& Make(const char* name, eng::Vec2 pos = {0, 2}) {
        eng::Node* n = eng::Instantiate(std::string("Enemy/") + name);
        EXPECT_NE(n, nullptr) << name;
        n->transform().SetPosition({pos, 0});
        T* e = n->GetComponent<T>();
        EXPECT_NE(e, nullptr) << name;
        return *e;
    }
    // An enemy of table id configured from its record and sent to idle, as a falling wave's or a hatchling's.
    template <class T = NormalEnemyBase>
    T& Spawned(int id, eng::Vec2 pos = {0, 2}) {
        const EnemyCfR* record = ConfigManager::ins().enemy.Get(id);
        EXPECT_NE(record, nullptr) << id;
        T& e = Make<T>(record->TemplateName().c_str(), pos);
        e.SetEnemyConfig(*record);
        e.SpawnNothing();
        return e;
    }
    // Live pickups of a pool.
    static int Live(TK_Local_Pool<Pickup>& pool) {
        int n = 0;
        for (const eng::Ref<Pickup>& p : pool.list())
            if (p && p->node().activeInHierarchy()) ++n;
        return n;
    }
    int LiveEnemyBullets() { return static_cast<int>(BattleTestWorld::Live(field.pools().enemyBullets).size()); }
    void Frames(int n) { field.host().Frame(n); }
    void Seconds(double s) { field.host().Seconds(s); }

    BattleTestWorld field;
    FakeLevelFlow flow;
    PlayerMaster* player = nullptr;
    EnemyVFX* vfx = nullptr;
};

}  // namespace orbitwing::test
