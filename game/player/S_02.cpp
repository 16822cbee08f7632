/*
 * Picks a salvo from the level, a single bullet at level 1 and a table entry above that, and
 * leaves the firing to ShootPattern.
 */
#include "game/player/S_02.h"

#include <algorithm>

#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(S_02);

namespace {
// Fans of levels 2 to 15: total angle and bullets.
constexpr ShotPattern kS02Fans[] = {
    {false, 5, 2},   {false, 5, 3},   {false, 10, 4},  {false, 10, 5},  {false, 15, 6},  {false, 15, 7}, {false, 20, 8},
    {false, 20, 9},  {false, 20, 10}, {false, 25, 11}, {false, 25, 12}, {false, 25, 13}, {false, 25, 14}, {false, 25, 15},
};
}  // namespace

ShotPattern S_02::PatternAt(int lv) const {
    if (lv <= 0) return {};
    lv = std::min(lv, 15);
    // A row of one needs no spacing, hence the 0.
    if (lv == 1) return {true, 0, 1};
    // Level 2 reads entry 0 and level 15 entry 13, the last, so the cap and the table length must
    // change together.
    return kS02Fans[lv - 2];
}

void S_02::Setup(const ShipCfR& record) {
    Ship::Setup(record);
    // Replaces the scale of 0.5 that the base Setup has just given param.
    param->scale = {0.3f, -0.3f};
}

void S_02::Shoot(int lv) { ShootPattern(PatternAt(lv), "shoot2"); }

}  // namespace orbitwing
