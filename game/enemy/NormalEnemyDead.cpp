/*
 * Ends a normal enemy in one of two ways, depending on which entry the state is given. A kill
 * reads the position first, fires the death bullets, switches the object off, then makes two
 * separate drop rolls, adds score, plays an effect and sound and ends with the OnRealDead hook. A
 * silent removal just marks and hides the enemy. Setup must have stored the explosion pattern
 * before a kill, and a null bulletParam suppresses the bullets whatever the pattern.
 */
#include "game/enemy/NormalEnemyDead.h"

#include "engine/object/Node.h"
#include "game/core/ILevelFlow.h"
#include "game/core/QCoreExt.h"
#include "game/enemy/EnemyDuckBase.h"
#include "game/enemy/EnemyVFX.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/fx/SFXManager.h"
#include "game/player/BulletShotUltis.h"
#include "game/player/LocalPool.h"
#include "game/player/PickupPool.h"
#include "game/player/PlayerMaster.h"

namespace orbitwing {

namespace {
constexpr eng::Vec2 kDown{0, -1};
}  // namespace

// The record's number is cast unchecked; a value outside the enum matches no case in Explode and
// so fires nothing.
void NormalEnemyDead::Setup(const EnemyCfR& cfR) { explodeType = static_cast<NormalEnemy_ExplodeType>(cfR.ExplodeType()); }

// The data's content is ignored: its presence alone selects this overload, which skips bullets,
// drops, score, effects and OnRealDead.
void NormalEnemyDead::OnEnter(const std::any&) {
    sys->isDeath = true;
    sys->node().SetActive(false);
}

void NormalEnemyDead::OnEnter() {
    // The position is copied up front because the bullets, drops and effects below all use it,
    // most of them after the node has been switched off.
    const eng::Vec3 pos3 = sys->transform().position();
    const eng::Vec2 pos{pos3.x, pos3.y};
    if (bulletParam) Explode(explodeType, pos, bulletParam);
    sys->isDeath = true;
    sys->node().SetActive(false);
    DropPowerUp(pos);
    DropFoodAndGold(pos);
    if (PlayerMaster* player = PlayerMaster::instanceOrNull()) player->stat.SetScore(player->stat.Score() + kScorePerKill);
    EnemyVFX* vfx = EnemyVFX::instanceOrNull();
    // The run-time type picks the effect: classes derived from EnemyDuckBase get the duck's,
    // others the general one. A missing EnemyVFX costs the visual but not the sound.
    if (dynamic_cast<EnemyDuckBase*>(sys)) {
        if (vfx) vfx->PlayDuckDead("default", pos3);
        SFXManager::ins().PlayDuckHit();
    } else {
        SFXManager::ins().PlaySound("otherEnemyDeath", 1);
        if (vfx) vfx->PlayOtherDead(pos3);
    }
    OnRealDead();
}

void NormalEnemyDead::Explode(NormalEnemy_ExplodeType type, eng::Vec2 pos, const std::shared_ptr<BulletParam>& param) {
    LocalPool* pools = LocalPool::instanceOrNull();
    if (!pools) return;
    BulletShotUltis::Pool& pool = pools->enemyBullets;
    switch (type) {
        case NormalEnemy_ExplodeType::CROSS:
            for (eng::Vec2 dir : {eng::Vec2{0, 1}, eng::Vec2{0, -1}, eng::Vec2{-1, 0}, eng::Vec2{1, 0}})
                BulletShotUltis::Shot(dir, pos, param, pool);
            break;
        case NormalEnemy_ExplodeType::FAN2: BulletShotUltis::ShotTotalAngle(45, 2, kDown, pos, param, pool); break;
        case NormalEnemy_ExplodeType::FAN3: BulletShotUltis::ShotTotalAngle(45, 3, kDown, pos, param, pool); break;
        case NormalEnemy_ExplodeType::CIRCLE: BulletShotUltis::ShotTotalAngle(360, 7, kDown, pos, param, pool); break;
        case NormalEnemy_ExplodeType::NONE: break;
    }
}

void NormalEnemyDead::DropPowerUp(eng::Vec2 pos) {
    // Static, so the reference below still has an empty table to bind to after this line when no
    // level is running; the size test then rejects whatever index is drawn.
    static const std::vector<int> kNoDrops;
    ILevelFlow* flow = ILevelFlow::Current();
    const std::vector<int>& table = flow ? flow->GetLootTable() : kNoDrops;
    const int index = QCoreExt::RandomDrop(table, 1000);
    PickupPool* pickups = PickupPool::instanceOrNull();
    // A draw past the table drops nothing: with a shorter table, index 2 may be its length.
    if (!pickups || index >= static_cast<int>(table.size())) return;
    switch (index) {
        case 0: PickupPool::SpawnFrom(pickups->upgrade, pos); break;
        case 1: PickupPool::SpawnFrom(pickups->buff, pos); break;
        case 2: PickupPool::SpawnFrom(pickups->changeShip, pos); break;
        default: break;
    }
}

void NormalEnemyDead::DropFoodAndGold(eng::Vec2 pos) {
    // Rolled independently of the power-up, so one kill can leave two pickups. The case order must
    // match the order of the weights in kFoodGoldTable.
    const int index = QCoreExt::RandomDrop(kFoodGoldTable, 1000);
    PickupPool* pickups = PickupPool::instanceOrNull();
    if (!pickups) return;
    switch (index) {
        case 0: PickupPool::SpawnFrom(pickups->kfcSmall, pos); break;
        case 1: PickupPool::SpawnFrom(pickups->kfcBig, pos); break;
        case 2: PickupPool::SpawnFrom(pickups->gold, pos); break;
        default: break;
    }
}

}  // namespace orbitwing
