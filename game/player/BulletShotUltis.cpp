/*
 * Fires one or many bullets out of a pool. The fan and the row differ just in what they vary per
 * bullet, the direction or the x position, and both hand each one to Shot. A count of zero or less
 * fires nothing.
 */
#include "game/player/BulletShotUltis.h"

#include "game/core/QCoreExt.h"

namespace orbitwing {

void BulletShotUltis::Shot(eng::Vec2 forward, eng::Vec2 pos, const std::shared_ptr<BulletParam>& param, Pool& pool) {
    // A pool with nothing to give drops this bullet silently, so a fan or row may come out
    // incomplete.
    if (Bullet* b = pool.Spawn()) b->Shoot(param, pos, forward);
}

eng::Vec2 BulletShotUltis::FanDirection(float totalAngle, int shootCount, int i, eng::Vec2 forward) {
    // The step is taken only between two or more bullets; a single one stays at the first angle.
    const float step = shootCount > 1 ? totalAngle / static_cast<float>(shootCount - 1) : 0.0f;
    // An angle of 30 with 4 bullets has a step of 10: -15, -5, 5 and 15 degrees.
    return QCoreExt::Rotate(forward, -totalAngle / 2 + step * static_cast<float>(i));
}

float BulletShotUltis::RowX(float perX, int shootCount, int i, float x) {
    // Half the row's width, with whole-number division: 5 bullets 2 apart give 4, so they start at
    // x - 4; 4 bullets 1 apart give 0.5 + 1 = 1.5, so they start at x - 1.5.
    const float s = shootCount % 2 == 1 ? static_cast<float>(shootCount / 2) * perX
                                        : perX / 2 + static_cast<float>((shootCount - 2) / 2) * perX;
    return x - s + perX * static_cast<float>(i);
}

void BulletShotUltis::ShotTotalAngle(float totalAngle, int shootCount, eng::Vec2 forward, eng::Vec2 pos,
                                     const std::shared_ptr<BulletParam>& param, Pool& pool) {
    for (int i = 0; i < shootCount; ++i) Shot(FanDirection(totalAngle, shootCount, i, forward), pos, param, pool);
}

void BulletShotUltis::ShotDistancePerX(float perX, int shootCount, eng::Vec2 forward, eng::Vec2 pos,
                                       const std::shared_ptr<BulletParam>& param, Pool& pool) {
    for (int i = 0; i < shootCount; ++i) Shot(forward, {RowX(perX, shootCount, i, pos.x), pos.y}, param, pool);
}

}  // namespace orbitwing
