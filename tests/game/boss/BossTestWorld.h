#pragma once
// A battle field for the bosses: the battle world of the player's gear, plus bosses built in code on
// layer 7 with the drift extent of the templates (2.4 x 1.6), and a level controller whose scales a test
// sets.
#include <vector>

#include "engine/object/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/boss/BossBase.h"
#include "game/core/ILevelFlow.h"
#include "tests/game/player/BattleTestWorld.h"

namespace orbitwing::test {

// The level controller's answers a test chooses; registered while it lives.
class ScaledLevel : public ILevelFlow {
public:
    ScaledLevel(float hpScale, float combatScale) : hp_(hpScale), combat_(combatScale) { ILevelFlow::SetCurrent(this); }
    ~ScaledLevel() override { ILevelFlow::SetCurrent(nullptr); }
    void StartFirstWave() override {}
    float GetLevelHPScale() override { return hp_; }
    float GetWaveHPScale() override { return 1; }
    float GetBossCombatScale() override { return combat_; }
    float GetEnemyCombatScale() override { return 1; }
    const std::vector<int>& GetLootTable() override { return loot_; }
    int GetLife() override { return 1; }
    void TrackPlayerDead(const DamageInfor&) override {}
    bool IsWin() const override { return false; }
    void SetWin(bool) override {}

private:
    float hp_, combat_;
    std::vector<int> loot_;
};

class BossTestWorld : public BattleTestWorld {
public:
    // Boss T of record bossId, set up (not spawned) at pos.
    template <class T>
    T& Boss(int bossId, eng::Vec2 pos = {0, 2.5f}) {
        eng::Node& n = eng::Node::Create("boss");
        n.setLayer(7);
        n.transform().SetPosition({pos, 0});
        n.AddComponent<eng::BoxCollider2D>().setSize({2.4f, 1.6f});
        T& boss = n.AddComponent<T>();
        Wave_Data data;
        data.bossId = bossId;
        boss.Setup(data);
        return boss;
    }
    // Runs frames until pred holds; false when it never does within maxFrames.
    bool Until(const std::function<bool()>& pred, int maxFrames = 6000) { return host().Until(pred, maxFrames); }
};

}  // namespace orbitwing::test
