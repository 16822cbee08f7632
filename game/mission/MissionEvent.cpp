/*
 * Each operation passes its kind's shared static payload to Raise, which forwards it to
 * MissionMaster if one exists. Payloads are reused, so a handler that needs the values later must
 * copy them.
 */
#include "game/mission/MissionEvent.h"

#include "game/mission/MissionMaster.h"

namespace orbitwing {

namespace {

void Raise(const MissionParam& param) {
    if (MissionMaster* master = MissionMaster::instanceOrNull()) master->RaiseEvent(param);
}

}  // namespace

void MissionEvent::UseBooster() { Raise(useBooster); }
void MissionEvent::PlayTime() { Raise(playTime); }
void MissionEvent::OpenBox() { Raise(openBox); }
void MissionEvent::KillEnemy() { Raise(killEnemy); }
void MissionEvent::KillBoss() { Raise(killBoss); }
void MissionEvent::UpFighter() { Raise(upFighter); }
void MissionEvent::PassWaveNormalMode() { Raise(passWaveNormalMode); }

void MissionEvent::WinNormalMode(int level, bool isFirstTime) {
    // Both fields are set before Raise because the payload still holds the previous win's values.
    winNormalMode.level = level;
    winNormalMode.isFirstTime = isFirstTime;
    Raise(winNormalMode);
}

void MissionEvent::PassWaveEndlessMode(int waveCount, float time) {
    passWaveEndlessMode.waveCount = waveCount;
    passWaveEndlessMode.time = time;
    Raise(passWaveEndlessMode);
}

// The difficulty goes into the payload, where DM_BossMode compares it with its row's parameter.
void MissionEvent::WinBossMode(GameDifficulty difficulty, bool isFirstTime) {
    bossMode.difficulty = difficulty;
    bossMode.isFirstTime = isFirstTime;
    Raise(bossMode);
}

void MissionEvent::LoseEndless() { Raise(loseEndless); }
void MissionEvent::Ads() { Raise(ads); }
void MissionEvent::SpinWheel() { Raise(spinWheel); }

}  // namespace orbitwing
