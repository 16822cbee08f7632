/*
 * Fires a randomly scattered burst and, on a slower counter of its own, a pair of homing missiles.
 * Both start from the same Fire call: the base class times the burst, while OnShipUpdate advances
 * the missile counter that Fire tests and clears.
 */
#include "game/player/S_07.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/GameConstant.h"
#include "game/core/QCoreExt.h"
#include "game/player/BulletShotUltis.h"
#include "game/player/LocalPool.h"

namespace orbitwing {

ENG_COMPONENT(S_07);

int S_07::CountAt(int lv) {
    const int capped = std::min(lv, 20);
    // Adding 1 makes the integer division round up: levels 1 and 2 give 1 bullet, level 3 gives 2,
    // and 20 or more give 10.
    return capped <= 0 ? 0 : (capped + 1) / 2;
}

void S_07::Setup(const ShipCfR& record) {
    Ship::Setup(record);
    param->moveSpeed = 10;
    homingParam = MakeParam(homing, 0.4f);
    homingParam->moveSpeed = 8;
    homingParam->impacts = subHitEffect;
    // Missiles end by time instead of the default rule, after 2 seconds or about 16 units at speed
    // 8.
    homingParam->autoDespawnType = AutoDespawnType::TIME;
    homingParam->lifeTime = 2;
    homingParam->movementType = MovementType::HOMING;
    homingParam->homingRange = 4;
    homingParam->homingSpeed = 6;
}

void S_07::OnShipUpdate() { timeCountHoming += eng::Time::deltaTime(); }

void S_07::Fire(int lv) {
    Ship::Fire(lv);
    // Time builds up while the ship is not firing, so the first call after a long enough pause
    // launches a pair at once.
    if (timeCountHoming < rofHoming) return;
    ShootPair(homingParam, muzzleHoming1, muzzleHoming2, shootEffect1, shootEffect2, "shoot7_2", 0.3f);
    timeCountHoming = 0;
}

void S_07::Shoot(int lv) {
    PlaySound("shoot7_1", 0.1125f);
    const eng::Vec2 pos = MuzzlePos(muzzle);
    for (int i = 0, n = CountAt(lv); i < n; ++i) {
        // Drawn anew for each bullet; all bullets of the burst share one starting point.
        const float turn = GameConstant::rnd.Range(-accuracyAngle, accuracyAngle);
        BulletShotUltis::Shot(QCoreExt::Rotate({0, 1}, turn), pos, param, Pools().playerBullets);
    }
}

void S_07::ExtraSetupFromUpgrade(int /*u*/) {
    // With rof at 0.1 a pair is due every second, each missile carrying three times the base
    // damage.
    rofHoming = rof * 10;
    if (homingParam) homingParam->dmgInfor.dmg = static_cast<int>(std::ceil(baseDamage * 3));
}

void S_07::ReflectShip(eng::Reflector& r) {
    r("homing", homing);
    r("muzzleHoming1", muzzleHoming1);
    r("muzzleHoming2", muzzleHoming2);
    r("shootEffect1", shootEffect1);
    r("shootEffect2", shootEffect2);
    r("accuracyAngle", accuracyAngle);
    r("subHitEffect", subHitEffect);
}

}  // namespace orbitwing
