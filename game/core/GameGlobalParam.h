#pragma once
// What the next or current battle is: written by the menus, read by the battle. Process-wide, never
// persisted, reset only where the game says so (START_SHIP and USED_BOOSTER on menu entry, moveTo
// when a scene loads).
#include <array>
#include <vector>

#include "game/core/GameDifficulty.h"
#include "game/core/Level_Mode.h"
#include "game/core/MoveTo.h"

namespace orbitwing {

class GameGlobalParam {
public:
    // Normal-mode level being played or selected.
    static int LEVEL_ID() { return levelId; }
    // Stores the level, clamped: 0 or less gives 1; the level count or more gives the level count.
    // Without loaded level tables only the lower bound applies.
    static void SetLEVEL_ID(int value);
    // The number of levels in the loaded tables, 0 without them.
    using LevelCountSource = int (*)();
    // Joins the level count; filled at start-up by the configuration module. Returns true.
    static bool SetLevelCountSource(LevelCountSource source);

    // Ship id taken into the next battle.
    static int START_SHIP() { return start_ship; }
    // Stores the ship, then raises GameGlobalEvent::onStartShipChange with it.
    static void SetSTART_SHIP(int value);

    static inline int LEVEL_GO_TO = 0;                        // level the level-choice view opens next
    static inline MoveTo moveTo = MoveTo::HOME;               // menu view opened on the next menu entry
    static inline Level_Mode LEVEL_MODE = Level_Mode::NORMAL; // mode of the next or current battle
    static inline int BOSS_MODE_ID = 1;                       // BossModeCf id chosen
    static inline std::vector<int> USED_BOOSTER;              // BoosterCf ids taken into the next battle
    static inline GameDifficulty DIFFICULTY = GameDifficulty::NORMAL;  // difficulty of the battle

    // Per-mille weights rolled when a normal enemy dies: small food, big food, coin.
    static const std::array<int, 3>& ENEMY_DROP_RATES() {
        static constexpr std::array<int, 3> rates{50, 25, 100};
        return rates;
    }

    // Back to the values at process start (the game never calls this; tests do, between cases).
    static void ResetToStartValues();

private:
    static inline int levelId = 1;     // behind LEVEL_ID
    static inline LevelCountSource levelCount = nullptr;  // behind SetLEVEL_ID's upper bound
    static inline int start_ship = 1;  // behind START_SHIP
};

}  // namespace orbitwing
