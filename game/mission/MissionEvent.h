#pragma once
// Where play and the menus report what the player did, for the missions to count. Each report is an
// event of its own here; the mission master subscribes to them and routes each to its missions.
#include "engine/base/Event.h"

namespace orbitwing {

class MissionEvent {
public:
    static inline eng::Event<> onUseBooster;  // one booster taken into a battle
    static inline eng::Event<> onKillEnemy;   // an enemy died from damage

    // A booster of the battle's list was applied (once per booster id).
    static void UseBooster() { onUseBooster(); }
    // An enemy was killed by damage.
    static void KillEnemy() { onKillEnemy(); }
};

}  // namespace orbitwing
