#pragma once
// What the battle's lower modules (the player, enemies, waves, bosses) ask of the level controller:
// how strong to make enemies, how many lives, what drops, and the hand-offs of the life cycle. The
// level controller implements it and registers itself for the life of the battle scene; with none
// registered (a test rig, the firing range) the plain values below answer.
#include <vector>

#include "game/core/DamageInfor.h"

namespace orbitwing {

class ILevelFlow {
public:
    virtual ~ILevelFlow() = default;
    virtual void StartFirstWave() = 0;           // the player's fly-in has ended
    virtual float GetLevelHPScale() = 0;         // enemy and boss hit-point multiplier of the level
    virtual float GetWaveHPScale() = 0;          // extra enemy hit-point multiplier of the current wave
    virtual float GetBossCombatScale() = 0;      // boss attack-rate multiplier
    virtual float GetEnemyCombatScale() = 0;     // duck firing-rate multiplier
    virtual const std::vector<int>& GetLootTable() = 0;  // per-mille {upgrade, buff, change-ship}
    virtual int GetLife() = 0;                   // lives at the start of the battle
    virtual void TrackPlayerDead(const DamageInfor& infor) = 0;  // the player lost a life to infor
    virtual bool IsWin() const = 0;              // the level has been won (set by PlayerMaster::Win)
    virtual void SetWin(bool value) = 0;

    // The registered controller, or none.
    static ILevelFlow* Current() { return current_; }
    // Registers (or, with none, clears) the controller; the controller clears itself when destroyed.
    static void SetCurrent(ILevelFlow* flow) { current_ = flow; }

    // The answers when no controller is registered: scales 1, one life, no drops.
    static float LevelHPScaleOr1() { return current_ ? current_->GetLevelHPScale() : 1.0f; }
    static float WaveHPScaleOr1() { return current_ ? current_->GetWaveHPScale() : 1.0f; }
    static float BossCombatScaleOr1() { return current_ ? current_->GetBossCombatScale() : 1.0f; }
    static float EnemyCombatScaleOr1() { return current_ ? current_->GetEnemyCombatScale() : 1.0f; }

private:
    static inline ILevelFlow* current_ = nullptr;
};

}  // namespace orbitwing
