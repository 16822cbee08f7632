#pragma once
// The one entry point through which play and menus report what the player did. Each operation fills
// its kind's reused payload and hands it to MissionMaster, which passes it to the missions counting it.
// Nothing happens before MissionMaster exists (no mission counts yet).
#include "game/core/GameDifficulty.h"
#include "game/mission/MP_Ads.h"
#include "game/mission/MP_BossMode.h"
#include "game/mission/MP_KillBoss.h"
#include "game/mission/MP_KillEnemy.h"
#include "game/mission/MP_LoseEndless.h"
#include "game/mission/MP_OpenBox.h"
#include "game/mission/MP_PassWaveEndlessMode.h"
#include "game/mission/MP_PassWaveNormalMode.h"
#include "game/mission/MP_PlayTime.h"
#include "game/mission/MP_SpinWheel.h"
#include "game/mission/MP_UpgradeFighter.h"
#include "game/mission/MP_UseBooster.h"
#include "game/mission/MP_WinNormalMode.h"

namespace orbitwing {

class MissionEvent {
public:
    static void UseBooster();   // once per booster a battle applies
    static void PlayTime();     // every second of real time in play
    static void OpenBox();      // a box opened
    static void KillEnemy();    // an enemy died from damage
    static void KillBoss();     // a boss entered its death state
    static void UpFighter();    // a ship power or limit level bought
    static void PassWaveNormalMode();  // a normal or tutorial wave cleared
    // A normal or tutorial level won; isFirstTime when it was the highest unlocked level.
    static void WinNormalMode(int level, bool isFirstTime);
    // An endless wave cleared; `time` is the seconds spent in running waves so far.
    static void PassWaveEndlessMode(int waveCount, float time);
    // A boss-mode battle won; isFirstTime when a first-win reward was paid.
    static void WinBossMode(GameDifficulty difficulty, bool isFirstTime);
    static void LoseEndless();  // an endless run ended
    static void Ads();          // a rewarded advert finished with success
    static void SpinWheel();    // the wheel was spun

    // The reused payloads, one per kind.
    static inline MP_UseBooster useBooster;
    static inline MP_PlayTime playTime;
    static inline MP_OpenBox openBox;
    static inline MP_KillEnemy killEnemy;
    static inline MP_KillBoss killBoss;
    static inline MP_UpgradeFighter upFighter;
    static inline MP_PassWaveNormalMode passWaveNormalMode;
    static inline MP_WinNormalMode winNormalMode;
    static inline MP_PassWaveEndlessMode passWaveEndlessMode;
    static inline MP_BossMode bossMode;
    static inline MP_LoseEndless loseEndless;
    static inline MP_Ads ads;
    static inline MP_SpinWheel spinWheel;
};

}  // namespace orbitwing
