/*
 * Picks a salvo from the level, as a row for levels 1 to 3 and from a fixed table above that, and
 * leaves the firing to ShootPattern.
 */
#include "game/player/S_01.h"

#include <algorithm>

#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(S_01);

namespace {
// Fans of levels 4 to 15: total angle and bullets.
constexpr ShotPattern kS01Fans[] = {
    {false, 20, 3},  {false, 30, 4},  {false, 30, 5},  {false, 40, 6},  {false, 40, 7},  {false, 50, 8},
    {false, 60, 9},  {false, 60, 10}, {false, 70, 11}, {false, 70, 12}, {false, 80, 13}, {false, 80, 14},
};
}  // namespace

ShotPattern S_01::PatternAt(int lv) const {
    if (lv <= 0) return {};
    lv = std::min(lv, 15);
    if (lv <= 3) return {true, spaceX, lv};
    // Level 4 reads entry 0 (20 degrees, 3 bullets) and level 15 the last, entry 11; the cap above
    // keeps the index inside.
    return kS01Fans[lv - 4];
}

void S_01::Setup(const ShipCfR& record) {
    Ship::Setup(record);
    // The base Setup creates param, so this has to follow it.
    param->scale = {0.3f, -0.3f};
}

void S_01::Shoot(int lv) { ShootPattern(PatternAt(lv), "shoot1"); }

}  // namespace orbitwing
