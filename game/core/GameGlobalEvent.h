#pragma once
// The battle's broadcast events, process-wide. Listeners add and remove themselves (or subscribe with
// an owner object and die with it). During play they are never cleared as a whole; a new engine
// (a test, a headless run) starts with none.
#include "engine/base/Event.h"
#include "game/core/LoseParam.h"
#include "game/core/StartWaveParam.h"
#include "game/core/WinParam.h"

namespace orbitwing {

class EnemyBase;

class GameGlobalEvent {
public:
    // Weapon level (clamped to 1..the ship's maximum, 999 while the maximum-power buff runs) and
    // whether it is at or above the maximum; raised by the player's weapon.
    static inline eng::Event<int, bool> onCurUpgradeChange;
    static inline eng::Event<int> onCurLifeChange;   // lives left
    static inline eng::Event<int> onCurScoreChange;  // battle score
    static inline eng::Event<int> onCurBonusChange;  // coins picked up in the battle
    static inline eng::Event<StartWaveParam> onStartWave;  // every battle mode, when a wave starts
    static inline eng::Event<> onActivateShield;     // the HUD's shield button
    static inline eng::Event<> onActivateBomb;       // the HUD's rocket button
    static inline eng::Event<int> onStartShipChange; // ship id; raised by GameGlobalParam::SetSTART_SHIP
    static inline eng::Event<EnemyBase*> onEnemiesSpawn;  // an enemy has been created and placed
    static inline eng::Event<EnemyBase*> onEnemiesDeath;  // an enemy was killed by damage
    static inline eng::Event<LoseParam> onLose;      // the player died without a revive
    static inline eng::Event<WinParam> onWin;        // the player won

    // Drops every listener of every event.
    static void ClearAll();
};

}  // namespace orbitwing
