#pragma once
// The three ways of firing from a pool: one bullet, a fan and a row. Directions turn counter-clockwise
// for positive degrees; each bullet flies along its up axis.
//
//   BulletShotUltis::ShotTotalAngle(20, 3, muzzle.up(), muzzlePos, param, pool.playerBullets);  // -10, 0, +10
#include <memory>

#include "engine/base/Math.h"
#include "game/core/TK_Local_Pool.h"
#include "game/player/Bullet.h"
#include "game/player/BulletParam.h"

namespace orbitwing {

struct BulletShotUltis {
    using Pool = TK_Local_Pool<Bullet>;

    // One bullet at pos along forward.
    static void Shot(eng::Vec2 forward, eng::Vec2 pos, const std::shared_ptr<BulletParam>& param, Pool& pool);
    // shootCount bullets from pos, the first along forward turned by -totalAngle/2 and each next one
    // totalAngle/(shootCount - 1) further; a single bullet flies at -totalAngle/2.
    static void ShotTotalAngle(float totalAngle, int shootCount, eng::Vec2 forward, eng::Vec2 pos,
                               const std::shared_ptr<BulletParam>& param, Pool& pool);
    // shootCount parallel bullets along forward, spaced perX along world x and centred on pos.x.
    static void ShotDistancePerX(float perX, int shootCount, eng::Vec2 forward, eng::Vec2 pos,
                                 const std::shared_ptr<BulletParam>& param, Pool& pool);

    // The direction of bullet i of a fan.
    static eng::Vec2 FanDirection(float totalAngle, int shootCount, int i, eng::Vec2 forward);
    // The x of bullet i of a row.
    static float RowX(float perX, int shootCount, int i, float x);
};

}  // namespace orbitwing
