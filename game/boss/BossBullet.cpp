/*
 * Fills a bullet record from a Kind plus the boss and attack numbers, for the boss attacks to
 * fire.
 */
#include "game/boss/BossBullet.h"

#include "engine/render/SpriteLibrary.h"
#include "game/player/BulletDetectType.h"
#include "game/player/MovementType.h"

namespace orbitwing {

std::shared_ptr<BulletParam> BossBullet::Make(const std::string& sprite, const Kind& kind, int entityId, int entityParam) {
    std::shared_ptr<BulletParam> p = BulletParam::Make();
    // An empty name skips the library lookup and leaves the record without a sprite.
    p->sprite = sprite.empty() ? nullptr : eng::SpriteLibrary::Current().Get(sprite);
    p->scale = kind.scale;
    p->offset = kind.offset;
    p->moveSpeed = kind.speed;
    p->hitMask = eng::LayerMask::Of(kPlayerLayer);
    p->detectType = BulletDetectType::CIRCLE;
    p->detectRange = kind.radius;
    p->dmgInfor.dmg = 1;
    p->dmgInfor.source = DmgSource::BossSkill;
    p->dmgInfor.entityId = entityId;
    p->dmgInfor.entityParam = entityParam;
    // A Kind that sets neither field gives OUT with a lifetime of 0.
    p->autoDespawnType = kind.despawn;
    p->lifeTime = kind.lifeTime;
    p->movementType = MovementType::FORWARD;
    return p;
}

}  // namespace orbitwing
