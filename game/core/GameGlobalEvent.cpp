/*
 * Empties the static events through a reset hook registered during static initialisation.
 */
#include "game/core/GameGlobalEvent.h"

#include "engine/app/StaticResets.h"

namespace orbitwing {

// The list is kept by hand: an event missing here would keep its listeners across a reset.
void GameGlobalEvent::ClearAll() {
    onCurUpgradeChange.Clear();
    onCurLifeChange.Clear();
    onCurScoreChange.Clear();
    onCurBonusChange.Clear();
    onStartWave.Clear();
    onActivateShield.Clear();
    onActivateBomb.Clear();
    onStartShipChange.Clear();
    onEnemiesSpawn.Clear();
    onEnemiesDeath.Clear();
    onLose.Clear();
    onWin.Clear();
}

namespace {
const bool kRegistered = eng::StaticResets::Add(&GameGlobalEvent::ClearAll);
}

}  // namespace orbitwing
