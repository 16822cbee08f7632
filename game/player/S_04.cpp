/*
 * Fires one large bullet straight up together with two or four homing rockets. Setup builds a
 * separate parameter record for each kind, ExtraSetupFromUpgrade rescales both for the level, and
 * Shoot sends them into the same bullet pool.
 */
#include "game/player/S_04.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "game/player/BulletShotUltis.h"
#include "game/player/LocalPool.h"

namespace orbitwing {

ENG_COMPONENT(S_04);

void S_04::Setup(const ShipCfR& record) {
    Ship::Setup(record);
    param->detectType = BulletDetectType::CIRCLE;
    param->detectRange = mainColliderBase;
    param->scale = {mainScaleBase, -mainScaleBase};
    rocketParam = MakeParam(rocket, 0.6f);
    rocketParam->detectType = BulletDetectType::CIRCLE;
    rocketParam->moveSpeed = 8;
    rocketParam->movementType = MovementType::HOMING;
    // Rockets expire by time instead of the default rule: 2 seconds at speed 8 is about 16 units
    // of flight.
    rocketParam->autoDespawnType = AutoDespawnType::TIME;
    rocketParam->lifeTime = 2;
    rocketParam->homingRange = 3;
    rocketParam->homingSpeed = 15;
    // A starting value at the full ball damage; ExtraSetupFromUpgrade replaces it with the
    // rockets' small share.
    rocketParam->dmgInfor.dmg = static_cast<int>(std::ceil(Damage()));
    rocketParam->impacts = rocketHitEffect;
}

void S_04::ExtraSetupFromUpgrade(int u) {
    // The clamp also makes a maximum-power level such as 999 grow like 15. With the default
    // fields, level 1 gives a factor of 1.05 and a radius of 0.21, and level 15 gives 1.75 and
    // 0.35.
    const int k = std::clamp(u, 1, 15);
    const float a = scalePerUpgrade * static_cast<float>(k) + 1;
    param->detectRange = mainColliderBase * a;
    param->scale = {mainScaleBase * a, -mainScaleBase * a};
    // With the default share of 0.03, a base damage of 210 gives 6.3, rounded up to 7.
    if (rocketParam) rocketParam->dmgInfor.dmg = static_cast<int>(std::ceil(baseDamage * subScaleTomain));
}

void S_04::FireRocket(const eng::Ref<eng::Node>& at) {
    BulletShotUltis::Shot(MuzzleUp(at), MuzzlePos(at), rocketParam, Pools().playerBullets);
}

void S_04::Shoot(int lv) {
    PlaySound("shoot4_1", 0.15f);
    // The ball goes up the screen whatever way the muzzle points, while each rocket leaves along
    // its own muzzle.
    BulletShotUltis::Shot({0, 1}, MuzzlePos(muzzle), param, Pools().playerBullets);
    PlaySound("shoot4_2", 0.105f);
    PlayEffect(sub1);
    PlayEffect(sub2);
    FireRocket(rocketMuzzle3);
    FireRocket(rocketMuzzle4);
    if (lv > 4) {
        FireRocket(rocketMuzzle1);
        FireRocket(rocketMuzzle2);
    }
}

void S_04::ReflectShip(eng::Reflector& r) {
    r("rocket", rocket);
    r("rocketMuzzle1", rocketMuzzle1);
    r("rocketMuzzle2", rocketMuzzle2);
    r("rocketMuzzle3", rocketMuzzle3);
    r("rocketMuzzle4", rocketMuzzle4);
    r("sub1", sub1);
    r("sub2", sub2);
    r("rocketHitEffect", rocketHitEffect);
    r("subScaleTomain", subScaleTomain);
    r("mainScaleBase", mainScaleBase);
    r("mainColliderBase", mainColliderBase);
    r("scalePerUpgrade", scalePerUpgrade);
}

}  // namespace orbitwing
