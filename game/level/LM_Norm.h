#pragma once
// The normal levels: the level's waves from the tables, played one after the other (set-up, a pause,
// the spawn, a check every second whether the wave is cleared); the player wins after the last. Enemy
// strength, lives and drops come from the level's record and the difficulty; a win unlocks the next
// level and stores the stars.
#include <vector>

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/StartWaveParam.h"
#include "game/wave/Wave.h"
#include "game/level/LevelState.h"

namespace orbitwing {

class LevelCfR;

class LM_Norm : public LevelState {
public:
    std::vector<eng::Ref<Wave>> waves;  // the level's waves in play order, built on entry
    int index = 0;                      // the current wave, 0-based
    bool isStartWave = false;           // the current wave is running
    StartWaveParam startWaveParam;      // what the HUD was told when the current wave started
    const LevelCfR* levelCfR = nullptr; // the level's record; none when the tables lack the level
    float playTime = 0;                 // seconds of battle (scaled time)
    float waitBeforeSpawm = 2;          // seconds between a wave's announcement and its spawn
    float checkOverCount = 0;           // seconds since the last "is the wave cleared" check
    float checkOverInterval = 1;        // seconds between two such checks

    // The level's record, its waves built through the wave factory (a wave that cannot be built is
    // skipped with a log line), and the level-start report.
    void OnEnter() override;
    void OnUpdate() override;  // the battle clock, and the cleared check while a wave runs

    void StartFirst() override;  // the first wave; a level with no wave is cleared at once
    float GetLevelHPScale() override;   // the level's scale plus the difficulty's
    float GetWaveHPScale() override;    // 1 + 0.05 per wave already played
    float GetBossCombatScale() override;
    float GetEnemyCombatScale() override;
    void TrackPlayerDead(const DamageInfor& damageInfor) override;
    LoseParam OnLose(const LoseParam& loseParam) override;  // the failure report
    WinParam OnWin(const WinParam& winParam) override;      // mission, progress, stars, report
    const std::vector<int>& LootTable() override;
    int GetLife() override;  // the level's lives at the difficulty; 1 for an unknown difficulty

    // Set-up, announcement, the pause for the player, then the spawn of the current wave.
    eng::Routine WaveStart();

private:
    void BuildWaves();
    eng::Routine ClearedWithoutWaves();  // the level's end, one frame after the start
    void WaveOver();      // counts the wave, then the next one or the level's end
    void LevelCleared(bool isBoss);  // the shield, the music off, and the player's win
};

}  // namespace orbitwing
