/*
 * Runs a normal battle as a chain: OnEnter reads the level's record and builds the waves,
 * StartFirst launches WaveStart, OnUpdate polls the running wave, and WaveOver launches the next
 * WaveStart or ends the level. index and isStartWave carry the state between these steps. OnEnter
 * has to come before StartFirst, which looks only at waves already built. Scales, drops and lives
 * are answered from the same record, with fallbacks when there is none.
 */
#include "game/level/LM_Norm.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/time/Time.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameConstant.h"
#include "game/core/GameGlobalEvent.h"
#include "game/core/GameGlobalParam.h"
#include "game/data/DataAPIController.h"
#include "game/fx/SFXManager.h"
#include "game/level/LevelManager.h"
#include "game/mission/MissionEvent.h"
#include "game/player/PlayerMaster.h"
#include "game/player/PlayerShield.h"
#include "game/services/AdsHelper.h"
#include "game/wave/Wave.h"

namespace orbitwing {

namespace {

// The answers of a level the tables do not have: plain scales, one life, no drops.
const std::vector<int>& NoLoot() {
    // Static because LootTable hands out a reference, which has to outlive the call.
    static const std::vector<int> none{0, 0, 0};
    return none;
}

}  // namespace

void LM_Norm::OnEnter() {
    const int level = GameGlobalParam::LEVEL_ID();
    levelCfR = ConfigManager::ins().level.Get(level);
    if (!levelCfR) eng::Log::Error("Level " + std::to_string(level) + " is not in the level table; it has no waves");
    BuildWaves();
    isStartWave = false;
    AdsHelper::LevelStart(Level_Mode::NORMAL, level, GameGlobalParam::DIFFICULTY);
}

void LM_Norm::BuildWaves() {
    for (eng::Ref<Wave>& wave : waves)
        if (wave) eng::Destroy(wave->node());
    waves.clear();
    index = 0;
    if (!levelCfR) return;
    const WaveCf& table = ConfigManager::ins().wave;
    for (int id : levelCfR->WaveIds()) {
        const WaveCfR* record = table.Get(id);
        if (!record) {
            eng::Log::Error("Level " + std::to_string(levelCfR->Id()) + " names wave " + std::to_string(id) +
                            ", which the wave table does not have; the wave is skipped");
            continue;
        }
        // A wave that is not built leaves no gap: if one of five ids fails, waves holds four and
        // the HUD is told of four.
        if (Wave* wave = Wave::Build(record->TemplateName(), &sys->node())) waves.emplace_back(wave);
    }
}

void LM_Norm::StartFirst() {
    index = 0;
    if (waves.empty()) {
        eng::Log::Info("Level " + std::to_string(GameGlobalParam::LEVEL_ID()) +
                       " has no wave that could be built; it counts as cleared");
        sys->StartRoutine(ClearedWithoutWaves());
        return;
    }
    sys->StartRoutine(WaveStart());
}

eng::Routine LM_Norm::ClearedWithoutWaves() {
    // A frame later, as after a wave: the player may be in the middle of its own state change.
    co_await eng::wait::NextFrame{};
    LevelCleared(false);
}

// The wave is held by a Ref and tested again after each wait, since its object can go while the
// routine is suspended. isStartWave is raised only at the end, which keeps OnUpdate from judging a
// wave that has not spawned.
eng::Routine LM_Norm::WaveStart() {
    // A wave whose object has gone is taken as cleared by the next check.
    eng::Ref<Wave> wave = waves[index];
    if (wave) co_await wave->Init();
    if (wave) wave->SetupWave();
    startWaveParam.level = GameGlobalParam::LEVEL_ID();
    // Counted from 1 for display: index 0 of five waves is announced as wave 1 of 5.
    startWaveParam.wave = index + 1;
    startWaveParam.maxWave = static_cast<int>(waves.size());
    startWaveParam.isBoss = wave && wave->data.type == WaveType::BOSS;
    GameGlobalEvent::onStartWave.Invoke(startWaveParam);
    co_await eng::wait::Seconds{waitBeforeSpawm};
    if (wave) wave->StartWave();
    isStartWave = true;
}

void LM_Norm::OnUpdate() {
    const float dt = static_cast<float>(eng::Time::deltaTime());
    // Added before the return below, so the pauses between waves count as play time too.
    playTime += dt;
    // Once the battle has ended (a loss with the wave still running) no wave counts as cleared.
    if (!isStartWave || sys->ended()) return;
    checkOverCount += dt;
    if (checkOverCount < checkOverInterval) return;
    // Reset to zero, dropping any excess: with frames of 0.4 s the checks come 1.2 s apart, not 1.
    checkOverCount = 0;
    Wave* wave = waves[index].get();
    if (wave && !wave->IsOver()) return;
    WaveOver();
}

void LM_Norm::WaveOver() {
    Wave* wave = waves[index].get();
    const bool wasBoss = wave && wave->data.type == WaveType::BOSS;
    if (wave) wave->OnOver();
    MissionEvent::PassWaveNormalMode();
    isStartWave = false;
    // After the last of three waves index is 3, which is no valid position. isStartWave is already
    // false, so OnUpdate does not look it up.
    index += 1;
    if (index < static_cast<int>(waves.size())) {
        sys->StartRoutine(WaveStart());
        return;
    }
    LevelCleared(wasBoss);
}

void LM_Norm::LevelCleared(bool isBoss) {
    PlayerMaster& player = PlayerMaster::ins();
    if (player.shield) player.shield->StartShield();
    SFXManager::ins().StopMusic();
    player.Win(isBoss);
}

float LM_Norm::GetLevelHPScale() {
    // The two parts are added, not multiplied: 1.5 from the level and 0.5 from the model give 2.
    return (levelCfR ? levelCfR->HPScale() : 1.0f) + GameConstant::GetModelHPScale();
}

// The third wave has index 2 and gets 1.1.
float LM_Norm::GetWaveHPScale() { return 1.0f + 0.05f * static_cast<float>(index); }

float LM_Norm::GetBossCombatScale() { return levelCfR ? levelCfR->BossCombatScale() : 1.0f; }

float LM_Norm::GetEnemyCombatScale() { return levelCfR ? levelCfR->EnemyCombatScale() : 1.0f; }

const std::vector<int>& LM_Norm::LootTable() { return levelCfR ? levelCfR->LootTable() : NoLoot(); }

int LM_Norm::GetLife() {
    if (!levelCfR) return 1;
    switch (GameGlobalParam::DIFFICULTY) {
        case GameDifficulty::NORMAL: return levelCfR->Life1();
        case GameDifficulty::HARD: return levelCfR->Life2();
        case GameDifficulty::NIGHTMARE: return levelCfR->Life3();
    }
    return 1;
}

void LM_Norm::TrackPlayerDead(const DamageInfor& damageInfor) {
    // The wave is reported as the 0-based index, unlike the number announced in WaveStart.
    AdsHelper::PlayerDead(Level_Mode::NORMAL, GameGlobalParam::LEVEL_ID(), index, CurrentShipId(), CurrentShipLevel(),
                          damageInfor.entityId, damageInfor.entityParam, static_cast<int>(damageInfor.source));
}

// Returns the figures unchanged; the controller copies them into the result view.
WinParam LM_Norm::OnWin(const WinParam& winParam) {
    DataAPIController& data = DataAPIController::ins();
    const int level = GameGlobalParam::LEVEL_ID();
    const GameDifficulty difficulty = GameGlobalParam::DIFFICULTY;
    // Compared before UpdateCurrentLevel can change the stored level, so the mission hears how
    // this win stood against the progress before it.
    MissionEvent::WinNormalMode(level, level >= data.GetCurrentLevel());
    data.UpdateCurrentLevel(level);
    data.UpdateLevelData(level, winParam.curScore, static_cast<int>(difficulty));
    // Part seconds are cut off: 93.7 s of play is reported as 93.
    AdsHelper::LevelCompleted(Level_Mode::NORMAL, level, difficulty, static_cast<int>(std::floor(playTime)),
                              winParam.curGold, PlayerMaster::ins().stat.UsedLife(), GameGlobalParam::START_SHIP(),
                              CurrentShipId(), CurrentShipLevel());
    return winParam;
}

LoseParam LM_Norm::OnLose(const LoseParam& loseParam) {
    AdsHelper::LevelFail(Level_Mode::NORMAL, GameGlobalParam::LEVEL_ID(), 0, GameGlobalParam::DIFFICULTY,
                         CurrentShipId(), CurrentShipLevel());
    return loseParam;
}

}  // namespace orbitwing
