/*
 * Stores each value before raising its event, so a listener that reads the record back finds the
 * new number.
 */
#include "game/player/PlayerStat.h"

#include "game/core/GameGlobalEvent.h"

namespace orbitwing {

void PlayerStat::SetLife(int value) {
    life = value;
    GameGlobalEvent::onCurLifeChange(value);
}

void PlayerStat::SetScore(int value) {
    score = value;
    GameGlobalEvent::onCurScoreChange(value);
}

void PlayerStat::SetBonus(int value) {
    bonus = value;
    GameGlobalEvent::onCurBonusChange(value);
}

void PlayerStat::Reset() {
    SetLife(1);
    SetScore(0);
    SetBonus(0);
    usedLife = 0;
}

}  // namespace orbitwing
