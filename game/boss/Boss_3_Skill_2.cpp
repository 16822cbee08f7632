/*
 * Runs one attack as a per-frame routine: Setup builds the two bullet records, and Run then steps
 * separate timers for the swinging stream and the aimed shots until the attack's time is up. The
 * timers, angle and counts are fields that outlive a run, so Run resets them before its loop.
 */
#include "game/boss/Boss_3_Skill_2.h"

#include <cmath>

#include "engine/object/Node.h"
#include "game/boss/BossBullet.h"
#include "game/boss/Boss_3.h"
#include "game/core/QCoreExt.h"
#include "game/fx/SFXManager.h"

namespace orbitwing {

void Boss_3_Skill_2::Setup() {
    param1 = BossBullet::Make(sprite1, BossBullet::Orb(2), 3, 21);
    param2 = BossBullet::Make(sprite2, BossBullet::Needle(4), 3, 22);
}

eng::Routine Boss_3_Skill_2::Run() {
    SFXManager::ins().PlayBossSound();
    if (sys->anim) sys->anim->PlayThenIdle("attack2");  // the gun follows the sweep
    timeCount = 0;
    angleDir = 1;
    curAngle = 0;
    rof1Count = 0;
    rof2Count = 0;
    sweepShots = aimedShots = 0;
    while (true) {
        co_await eng::wait::NextFrame{};
        const float dt = Dt();
        timeCount += dt;
        rof1Count += dt;
        if (BossBase::Reached(rof1Count, rof1)) {  // the sweep
            rof1Count = 0;
            Shot(QCoreExt::Rotate(kDown, curAngle), sys->MuzzlePosition(), param1);
            ++sweepShots;
            // The angle moves after the shot, so the first bullet goes straight down.
            curAngle += angleDir * increaseAngle;
            // Turning as soon as the limit is reached fires each extreme once: 40 + 40 = 80 flips
            // the direction, the next shot goes at 80 and the one after at 40. The small tolerance
            // still turns a sum that rounding left just short of maxAngle.
            if (std::fabs(curAngle) >= maxAngle - 1e-3f) angleDir = -angleDir;
        }
        if (BossBase::Reached(timeCount, shoot2StartCount)) {  // the snipe
            // This timer stands still until the snipe opens, so with the defaults the first needle
            // comes about 0.3 s after the 7 s mark.
            rof2Count += dt;
            if (BossBase::Reached(rof2Count, rof2)) {
                rof2Count = 0;
                Shot(BossBase::UnitToward(sys->MuzzlePosition(), BossBase::PlayerPosition()),
                     sys->transform().position().xy(), param2);
                ++aimedShots;
            }
        }
        // Checked last, so shots due in the final frame still go out.
        if (BossBase::Reached(timeCount, idleTime)) break;
    }
    Done();
}

void Boss_3_Skill_2::Reflect(eng::Reflector& r) {
    r("sprite1", sprite1);
    r("sprite2", sprite2);
    r("shoot2StartCount", shoot2StartCount);
    r("idleTime", idleTime);
    r("maxAngle", maxAngle);
    r("increaseAngle", increaseAngle);
    r("rof1", rof1);
    r("rof2", rof2);
}

}  // namespace orbitwing
