/*
 * Prepares a duck for either way of entering the battle. Both routes run SetupDuck, which finds
 * the animation and skin components, installs the states and builds the shot and death-bullet
 * parameters; its flag picks their look, and the path route alone goes on to the EnemyDuckSetup
 * hook. After that, a hit raises the flinch flag for the animation system, and the dead state
 * holds the death bullets handed to it here.
 */
#include "game/enemy/EnemyDuckBase.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteLibrary.h"
#include "game/core/ILevelFlow.h"

namespace orbitwing {

ENG_COMPONENT(EnemyDuckBase);

namespace {
constexpr float kShotSpeed = 2;
}  // namespace

std::shared_ptr<BulletParam> EnemyDuckBase::MakeShot(const std::string& spriteName, const ShotLook& look) const {
    std::shared_ptr<BulletParam> p = BulletParam::Make();
    p->sprite = spriteName.empty() ? nullptr : eng::SpriteLibrary::Current().Get(spriteName);
    // The negative y turns the sprite upside down without changing its size.
    p->scale = {look.scale, -look.scale};
    p->offset = look.offset;
    p->moveSpeed = kShotSpeed;
    p->hitMask = eng::LayerMask::Of(6);
    p->movementType = MovementType::FORWARD;
    p->autoDespawnType = AutoDespawnType::OUT;
    p->detectType = BulletDetectType::CIRCLE;
    p->detectRange = look.radius;
    p->dmgInfor.dmg = 1;
    p->dmgInfor.entityId = cfR ? cfR->Id() : 0;
    p->dmgInfor.entityParam = look.entityParam;
    p->dmgInfor.source = DmgSource::EnemyProjectile;
    return p;
}

void EnemyDuckBase::SetupDuck(bool fromPath) {
    // A larger combat scale makes the value smaller: a scale of 2 halves BASE_ROF.
    idle.rof = EnemyDuckBase_Idle::BASE_ROF / ILevelFlow::EnemyCombatScaleOr1();
    if (!animSys) animSys = node().GetComponent<EnemyDuckAnimSys>();
    // This takes the skeleton, so it has to come before the skin handler works on animSys.
    if (animSys) animSys->SetupAnim();
    if (!skinHandler) skinHandler = node().GetComponent<EnemySkinHandler>();
    if (skinHandler && animSys && cfR) skinHandler->HandleSkin(*animSys, *cfR);
    InstallStates(this, spawn, idle, dead);
    if (fromPath) {
        // Path ducks use attack numbers 1 and 2, falling ducks 11 and 21, so the damage record
        // tells the two kinds apart.
        bulletParam = MakeShot(sprite, {0.6f, {0, 0}, 0.17f, 1});
        deadBulletParam = MakeShot(deadSprite, {0.6f, {0, 0}, 0.17f, 2});
    } else {
        bulletParam = MakeShot(sprite, {0.7f, {0, 0}, 0.2f, 11});
        deadBulletParam = MakeShot(deadSprite, {0.5f, {0, 0.25f}, 0.15f, 21});
    }
    dead.bulletParam = deadBulletParam;
    if (cfR) {
        dead.Setup(*cfR);
        idle.Setup(*cfR);
    }
}

void EnemyDuckBase::ExtraSetup(const MP_Follower_Data* data, const PathDic* pathDic, const Wave_Data* wave_Data) {
    SetupDuck(true);
    EnemyDuckSetup(data, pathDic, wave_Data);
}

void EnemyDuckBase::OnSetEnemyConfig() { SetupDuck(false); }

bool EnemyDuckBase::OnDamage() {
    if (animSys) animSys->isHit = true;
    OnDuckDamage();
    return true;
}

void EnemyDuckBase::Fall(float downSpeed, eng::Vec3 dir) {
    NormalEnemyBase::Fall(downSpeed, dir);
    // Has to follow the base call, which sets fallSpeed from the speed asked for: 4 becomes 5.
    fallSpeed *= 1.25f;
}

void EnemyDuckBase::Reflect(eng::Reflector& r) {
    NormalEnemyBase::Reflect(r);
    r("animSys", animSys);
    r("skinHandler", skinHandler);
    r("sprite", sprite);
    r("deadSprite", deadSprite);
    r("waitMove", idle.waitMove);
    r("moveSpeed", idle.moveSpeed);
}

void EnemyDuckBase_Spawn::OnEnterNothing() {
    if (sys->animSys) sys->animSys->PlayAnim(EnemyDuckAnimSys::ANIM_IDLE, true);
    NormalEnemySpawn<EnemyDuckBase>::OnEnterNothing();
}

void EnemyDuckBase_Spawn::OnEndFollow() {
    if (sys->animSys) sys->animSys->PlayAnim(EnemyDuckAnimSys::ANIM_IDLE, true);
}

}  // namespace orbitwing
