#pragma once
// Things to collect and the icons that stand for rewards: the battle pickups "pickup_upgrade",
// "pickup_buff", "pickup_coin", "pickup_kfc_small", "pickup_kfc_big" (0.5-unit glowing orbs and
// drumsticks), the reward icons "coin", "crystal", "starOn", "starOff", "coinPile1", "coinPile2",
// and the player's "shield_bubble" (about 0.8 units in radius). Pivots at the centres.
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class PickupArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);
};

}  // namespace orbitwing
