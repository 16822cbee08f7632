#pragma once
// The items the shop, boxes and rewards show: booster icons ("booster_upgrade", "booster_buff",
// "booster_life", "booster_rocket", "booster_shield" and the ship passes "booster_ship_2".."_7", each
// an orb with its sign), reward boxes in three colours as a whole ("box_n") and as the lid and body
// the box view opens ("box_n_cap", "box_n_main"), and the shop's packs, piles that grow with the offer
// ("gold_pack_1".."_6", "crystal_pack_1".."_6").
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class ItemArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);
};

}  // namespace orbitwing
