#pragma once
// The boosters taken into a battle: which kinds are in use, and spending them from the player's stock
// when the battle starts (also a battle then lost keeps them spent).
#include "engine/object/Behaviour.h"
#include "game/core/IResetable.h"

namespace orbitwing {

class BoosterProcessor : public eng::Behaviour, public IResetable {
public:
    bool isUpgrade = false, isBuff = false, isLife = false, isRocket = false, isShield = false;

    bool IsUpgrade() const { return isUpgrade; }
    bool IsBuff() const { return isBuff; }
    bool IsLife() const { return isLife; }
    bool IsRocket() const { return isRocket; }
    bool IsShield() const { return isShield; }

    // Flags from the battle's booster list; one of each taken from stock and reported to the missions;
    // the change-ship booster of the start ship spent too; the list emptied.
    void Setup();
    // All five flags off.
    void OnReset() override;
};

}  // namespace orbitwing
