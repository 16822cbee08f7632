/*
 * Drives a turning blade enemy and the shots it drops. ExtraSetup installs the states and resolves
 * the sprite names, so it must run before the spawn state calls ShowLook, which reads only the
 * resolved lists. ExtraUpdate turns the blade whatever the state, while the idle state runs the
 * shot timer and fires into the shared enemy bullet pool.
 */
#include "game/enemy/EnemySaw.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "game/core/GameConstant.h"
#include "game/player/BulletShotUltis.h"
#include "game/player/LocalPool.h"

namespace orbitwing {

ENG_COMPONENT(EnemySaw);

namespace {
constexpr eng::Vec2 kShotDown{0, -1};
constexpr int kBladesUsed = 2;

// The result has one entry per name in the same order, so an index into the names also fits the
// sprites.
std::vector<std::shared_ptr<const eng::Sprite>> SawSprites(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<const eng::Sprite>> out;
    out.reserve(names.size());
    for (const std::string& name : names) out.push_back(eng::SpriteLibrary::Current().Get(name));
    return out;
}
}  // namespace

void EnemySaw::ExtraSetup(const MP_Follower_Data*, const PathDic*, const Wave_Data*) {
    InstallStates(this, spawn, idle, dead);
    // The base class uses height to decide when a falling enemy has left the screen.
    width = 1;
    height = 1;
    // Drawn now, so that no appearance in the battle makes a sprite.
    mainSprites = SawSprites(mains);
    sawSprites = SawSprites(saws);
}

void EnemySaw::ExtraUpdate() {
    // At 180 degrees per second, a 0.5 s step with dir -1 turns the blade by -90 degrees.
    if (sawR) sawR->transform().RotateZ(rotateSpeed * eng::Time::deltaTime() * static_cast<float>(dir));
}

// Look 3 takes body 3, blade 1 and colour 3; a negative index changes nothing.
void EnemySaw::ShowLook(int i) {
    if (i < 0) return;
    const auto at = static_cast<size_t>(i);
    if (mainR && at < mainSprites.size()) mainR->SetSprite(mainSprites[at]);
    const auto blade = static_cast<size_t>(i % kBladesUsed);
    if (sawR && blade < sawSprites.size()) sawR->SetSprite(sawSprites[blade]);
    if (glow && at < colors.size()) glow->SetStartColor(colors[at]);
}

void EnemySaw::Reflect(eng::Reflector& r) {
    NormalEnemyBase::Reflect(r);
    r("mainR", mainR);
    r("sawR", sawR);
    r("glow", glow);
    r("mains", mains);
    r("saws", saws);
    r("colors", colors);
    r("rotateSpeed", rotateSpeed);
    r("sprite", idle.sprite);
    r("rof", idle.rof);
    r("explodeType", dead.explodeType);
}

void EnemySaw_Spawn::OnEnterNothing() {
    if (!sys->mains.empty()) sys->ShowLook(GameConstant::rnd.Range(0, static_cast<int>(sys->mains.size())));
    // Activated after the look is chosen, so the saw does not show its previous body first.
    sys->node().SetActive(true);
}

void EnemySaw_Idle::MakeBulletParam() {
    bulletParam = BulletParam::Make();
    bulletParam->sprite = sprite.empty() ? nullptr : eng::SpriteLibrary::Current().Get(sprite);
    bulletParam->scale = {0.7f, -0.7f};
    bulletParam->moveSpeed = 2;
    bulletParam->hitMask = eng::LayerMask::Of(6);
    bulletParam->detectType = BulletDetectType::CIRCLE;
    bulletParam->detectRange = 0.2f;
    bulletParam->dmgInfor = DamageInfor{};
    bulletParam->autoDespawnType = AutoDespawnType::OUT;
    bulletParam->movementType = MovementType::FORWARD;
}

void EnemySaw_Idle::OnEnter() {
    // The record is built once and passed to each shot, so changing sprite after the first entry
    // has no effect on it.
    if (!bulletParam) MakeBulletParam();
    // With rof 10 and a draw of 7, the first shot falls after 3 seconds and later ones every 10.
    timeCount = GameConstant::rnd.Range(0.0f, rof);
}

void EnemySaw_Idle::OnUpdate() {
    timeCount += eng::Time::deltaTime();
    if (timeCount < rof) return;
    timeCount = 0;
    const eng::Vec3 pos = sys->transform().position();
    BulletShotUltis::Shot(kShotDown, {pos.x, pos.y}, bulletParam, LocalPool::ins().enemyBullets);
}

}  // namespace orbitwing
