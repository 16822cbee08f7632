#pragma once
// One campaign level: its waves, enemy strength, pickup drop weights, star gates, gold and lives.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflector.h"
#include "game/config/CachedList.h"
#include "game/config/ConfigList.h"
#include "game/core/GameDifficulty.h"

namespace orbitwing {

class LevelCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("waveId", waveId);
        r("hpScale", hpScale);
        r("enemyCombatScale", enemyCombatScale);
        r("bossCombatScale", bossCombatScale);
        r("upgradeDr", upgradeDr);
        r("buffDr", buffDr);
        r("changeDr", changeDr);
        r("hardStar", hardStar);
        r("nightmareStar", nightmareStar);
        r("firstReward1", firstReward1);
        r("firstReward2", firstReward2);
        r("firstReward3", firstReward3);
        r("reward1", reward1);
        r("reward2", reward2);
        r("reward3", reward3);
        r("life1", life1);
        r("life2", life2);
        r("life3", life3);
    }

    int Id() const { return id; }  // level number, 1-based
    const std::string& WaveId() const { return waveId; }  // WaveCf ids in play order, ";"-separated
    int UpgradeDr() const { return upgradeDr; }  // per-mille drop weight of the upgrade pickup
    int BuffDr() const { return buffDr; }  // per-mille drop weight of the buff pickup
    int ChangeDr() const { return changeDr; }  // per-mille drop weight of the change-ship pickup
    int FirstReward1() const { return firstReward1; }  // gold of the first win at NORMAL
    int FirstReward2() const { return firstReward2; }  // gold of the first win at HARD
    int FirstReward3() const { return firstReward3; }  // gold of the first win at NIGHTMARE
    int Reward1() const { return reward1; }  // gold of a later win at NORMAL
    int Reward2() const { return reward2; }  // gold of a later win at HARD
    int Reward3() const { return reward3; }  // gold of a later win at NIGHTMARE
    int Life1() const { return life1; }  // lives at NORMAL
    int Life2() const { return life2; }  // lives at HARD
    int Life3() const { return life3; }  // lives at NIGHTMARE
    // The wave ids in play order.
    const std::vector<int>& WaveIds() const { return waveIdArr_.Get(waveId, ConfigList::Ints); }
    // Enemy hit point multiplier.
    float HPScale() const { return static_cast<float>(hpScale) / 100.0f; }
    // Enemy attack multiplier.
    float EnemyCombatScale() const { return static_cast<float>(enemyCombatScale) / 100.0f; }
    // Boss attack multiplier.
    float BossCombatScale() const { return static_cast<float>(bossCombatScale) / 100.0f; }
    // Star total that opens HARD once NORMAL is won.
    int HardStarRequire() const { return hardStar; }
    // Star total that opens NIGHTMARE once HARD is won.
    int NightmareStarRequire() const { return nightmareStar; }
    // {upgradeDr, buffDr, changeDr}, filled on first use and kept.
    const std::vector<int>& LootTable() const;
    // Gold of the first win at a difficulty.
    int FirstReward(GameDifficulty d) const { return d == GameDifficulty::HARD ? FirstReward2() : d == GameDifficulty::NIGHTMARE ? FirstReward3() : FirstReward1(); }
    // Gold of a later win at a difficulty.
    int Reward(GameDifficulty d) const { return d == GameDifficulty::HARD ? Reward2() : d == GameDifficulty::NIGHTMARE ? Reward3() : Reward1(); }
    // Lives at a difficulty.
    int Life(GameDifficulty d) const { return d == GameDifficulty::HARD ? Life2() : d == GameDifficulty::NIGHTMARE ? Life3() : Life1(); }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    std::string waveId;
    float hpScale = 0;
    float enemyCombatScale = 0;
    float bossCombatScale = 0;
    int32_t upgradeDr = 0;
    int32_t buffDr = 0;
    int32_t changeDr = 0;
    int32_t hardStar = 0;
    int32_t nightmareStar = 0;
    int32_t firstReward1 = 0;
    int32_t firstReward2 = 0;
    int32_t firstReward3 = 0;
    int32_t reward1 = 0;
    int32_t reward2 = 0;
    int32_t reward3 = 0;
    int32_t life1 = 0;
    int32_t life2 = 0;
    int32_t life3 = 0;

    // Parsed on first use; never filled from CSV.
    CachedList<int> waveIdArr_;
    mutable std::vector<int> lootTable;
};

}  // namespace orbitwing
