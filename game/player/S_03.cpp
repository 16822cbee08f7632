/*
 * Fires a row of parallel bullets from the muzzle, using the bullet settings of the base Setup
 * unchanged.
 */
#include "game/player/S_03.h"

#include <algorithm>

#include "engine/reflect/ComponentRegistry.h"
#include "game/player/BulletShotUltis.h"
#include "game/player/LocalPool.h"

namespace orbitwing {

ENG_COMPONENT(S_03);

int S_03::CountAt(int lv) { return lv <= 0 ? 0 : std::min(lv, 5); }

void S_03::Shoot(int lv) {
    const int count = CountAt(lv);
    // Leaves before the sound, so a level without bullets is silent.
    if (count == 0) return;
    PlaySound("shoot3", 0.15f);
    BulletShotUltis::ShotDistancePerX(spaceX, count, MuzzleUp(muzzle), MuzzlePos(muzzle), param, Pools().playerBullets);
}

}  // namespace orbitwing
