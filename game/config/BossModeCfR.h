#pragma once
// One boss-mode entry: the boss, when it opens, and per difficulty its rewards and scales.
#include <cstdint>
#include <string>

#include "engine/reflect/Reflector.h"
#include "game/core/GameDifficulty.h"

namespace orbitwing {

class BossModeCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("bossId", bossId);
        r("requireLv", requireLv);
        r("gold1", gold1);
        r("gold2", gold2);
        r("gold3", gold3);
        r("goldFirst1", goldFirst1);
        r("goldFirst2", goldFirst2);
        r("goldFirst3", goldFirst3);
        r("crystal1", crystal1);
        r("crystal2", crystal2);
        r("crystal3", crystal3);
        r("hpScale1", hpScale1);
        r("hpScale2", hpScale2);
        r("hpScale3", hpScale3);
        r("combatScale1", combatScale1);
        r("combatScale2", combatScale2);
        r("combatScale3", combatScale3);
    }

    int Id() const { return id; }  // entry id (GameGlobalParam::BOSS_MODE_ID)
    int BossId() const { return bossId; }  // BossCf id fought
    int RequireLv() const { return requireLv; }  // the entry stays locked while this is >= the player's current level
    int Gold1() const { return gold1; }  // gold of a repeated win at NORMAL
    int Gold2() const { return gold2; }  // gold of a repeated win at HARD
    int Gold3() const { return gold3; }  // gold of a repeated win at NIGHTMARE
    int GoldFirst1() const { return goldFirst1; }  // gold of the first win at NORMAL
    int GoldFirst2() const { return goldFirst2; }  // gold of the first win at HARD
    int GoldFirst3() const { return goldFirst3; }  // gold of the first win at NIGHTMARE
    int Crystal1() const { return crystal1; }  // crystals of the first win at NORMAL
    int Crystal2() const { return crystal2; }  // crystals of the first win at HARD
    int Crystal3() const { return crystal3; }  // crystals of the first win at NIGHTMARE
    // Boss hit point multiplier at NORMAL.
    float HpScale1() const { return static_cast<float>(hpScale1) / 100.0f; }
    // Boss hit point multiplier at HARD.
    float HpScale2() const { return static_cast<float>(hpScale2) / 100.0f; }
    // Boss hit point multiplier at NIGHTMARE.
    float HpScale3() const { return static_cast<float>(hpScale3) / 100.0f; }
    // Boss attack multiplier at NORMAL.
    float CombatScale1() const { return static_cast<float>(combatScale1) / 100.0f; }
    // Boss attack multiplier at HARD.
    float CombatScale2() const { return static_cast<float>(combatScale2) / 100.0f; }
    // Boss attack multiplier at NIGHTMARE.
    float CombatScale3() const { return static_cast<float>(combatScale3) / 100.0f; }
    // Gold of a repeated win at a difficulty.
    int Gold(GameDifficulty d) const { return d == GameDifficulty::HARD ? Gold2() : d == GameDifficulty::NIGHTMARE ? Gold3() : Gold1(); }
    // Gold of the first win at a difficulty.
    int GoldFirst(GameDifficulty d) const { return d == GameDifficulty::HARD ? GoldFirst2() : d == GameDifficulty::NIGHTMARE ? GoldFirst3() : GoldFirst1(); }
    // Crystals of the first win at a difficulty.
    int Crystal(GameDifficulty d) const { return d == GameDifficulty::HARD ? Crystal2() : d == GameDifficulty::NIGHTMARE ? Crystal3() : Crystal1(); }
    // Boss hit point multiplier at a difficulty.
    float HpScale(GameDifficulty d) const { return d == GameDifficulty::HARD ? HpScale2() : d == GameDifficulty::NIGHTMARE ? HpScale3() : HpScale1(); }
    // Boss attack multiplier at a difficulty.
    float CombatScale(GameDifficulty d) const { return d == GameDifficulty::HARD ? CombatScale2() : d == GameDifficulty::NIGHTMARE ? CombatScale3() : CombatScale1(); }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    int32_t bossId = 0;
    int32_t requireLv = 0;
    int32_t gold1 = 0;
    int32_t gold2 = 0;
    int32_t gold3 = 0;
    int32_t goldFirst1 = 0;
    int32_t goldFirst2 = 0;
    int32_t goldFirst3 = 0;
    int32_t crystal1 = 0;
    int32_t crystal2 = 0;
    int32_t crystal3 = 0;
    float hpScale1 = 0;
    float hpScale2 = 0;
    float hpScale3 = 0;
    float combatScale1 = 0;
    float combatScale2 = 0;
    float combatScale3 = 0;
};

}  // namespace orbitwing
