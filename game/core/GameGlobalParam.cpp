/*
 * Holds the battle choices in static state and registers a reset that restores their start values.
 */
#include "game/core/GameGlobalParam.h"

#include "engine/app/StaticResets.h"

#include "game/core/GameGlobalEvent.h"

namespace orbitwing {

void GameGlobalParam::SetLEVEL_ID(int value) {
    int count = levelCount ? levelCount() : 0;
    // With 20 levels, 25 becomes 20 and -3 becomes 1; with count 0, 25 stays.
    if (value <= 0) value = 1;
    else if (count > 0 && value >= count) value = count;
    levelId = value;
}

bool GameGlobalParam::SetLevelCountSource(LevelCountSource source) {
    levelCount = source;
    return true;
}

void GameGlobalParam::SetSTART_SHIP(int value) {
    // Stored before the event, so listeners reading START_SHIP() see the new ship.
    start_ship = value;
    GameGlobalEvent::onStartShipChange.Invoke(value);
}

void GameGlobalParam::ResetToStartValues() {
    levelId = 1;
    // Written directly, so a reset raises no ship-change event.
    start_ship = 1;
    LEVEL_GO_TO = 0;
    moveTo = MoveTo::HOME;
    LEVEL_MODE = Level_Mode::NORMAL;
    BOSS_MODE_ID = 1;
    USED_BOOSTER.clear();
    DIFFICULTY = GameDifficulty::NORMAL;
}

namespace {
const bool kRegistered = eng::StaticResets::Add(&GameGlobalParam::ResetToStartValues);
}

}  // namespace orbitwing
