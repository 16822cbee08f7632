/*
 * Runs two guns from one Fire call. The main gun keeps the base class's interval, and the side
 * pair has its own counter, which OnShipUpdate advances and Fire tests and clears.
 */
#include "game/player/S_06.h"

#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/player/BulletShotUltis.h"
#include "game/player/LocalPool.h"

namespace orbitwing {

ENG_COMPONENT(S_06);

void S_06::Setup(const ShipCfR& record) {
    Ship::Setup(record);
    param->scale = {0.8f, -0.8f};
    param->detectType = BulletDetectType::CIRCLE;
    param->detectRange = 0.25f;
    subParam = MakeParam(subBullet, 0.4f);
    subParam->impacts = subHitEffect;
    subParam->homingSpeed = 5;
    // The base Setup does not set rof, so this is provisional until ExtraSetupFromUpgrade derives
    // it again for the level.
    rofSub = rof * 0.5f;
}

void S_06::OnShipUpdate() { subCount += eng::Time::deltaTime(); }

void S_06::Fire(int lv) {
    Ship::Fire(lv);
    // Tested whether or not the main gun fired in this call; with rof at 0.2 the pair is due every
    // 0.1 seconds.
    if (subCount < rofSub) return;
    ShootPair(subParam, muzzleSub1, muzzleSub2, shootEffectSub1, shootEffectSub2, "shoot6_1", 0.1125f);
    subCount = 0;
}

void S_06::Shoot(int /*lv*/) {
    PlaySound("shoot6_2", 0.15f);
    BulletShotUltis::Shot(MuzzleUp(muzzle), MuzzlePos(muzzle), param, Pools().playerBullets);
}

void S_06::ExtraSetupFromUpgrade(int /*u*/) {
    rofSub = rof * 0.5f;
    // Rounded up, so a base damage of 50 gives 12.5 and then 13.
    if (subParam) subParam->dmgInfor.dmg = static_cast<int>(std::ceil(baseDamage * 0.25f));
}

void S_06::ReflectShip(eng::Reflector& r) {
    r("subBullet", subBullet);
    r("muzzleSub1", muzzleSub1);
    r("muzzleSub2", muzzleSub2);
    r("shootEffectSub1", shootEffectSub1);
    r("shootEffectSub2", shootEffectSub2);
    r("subHitEffect", subHitEffect);
}

}  // namespace orbitwing
