/*
 * Runs an attack as a routine on the boss and counts what it fires. Entry opens a run in the log
 * and starts Run(); shots go to the enemy-bullet pool and into the log; Done closes the run and
 * sends the boss to idle. Leaving the state stops the routine.
 */
#include "game/boss/BossAttack.h"

#include "engine/time/Time.h"
#include "game/boss/BossBase.h"
#include "game/player/BulletShotUltis.h"
#include "game/player/LocalPool.h"

namespace orbitwing {

void BossAttack::OnEnter() {
    log.Begin(eng::Time::time());
    inVolley_ = false;
    routine_ = owner->StartRoutine(Run());
}

void BossAttack::OnExit() { owner->StopRoutine(routine_); }

float BossAttack::Dt() { return eng::Time::deltaTime(); }

void BossAttack::Fire(eng::Vec2 forward, eng::Vec2 pos, const std::shared_ptr<BulletParam>& param) {
    if (LocalPool* pools = LocalPool::instanceOrNull()) BulletShotUltis::Shot(forward, pos, param, pools->enemyBullets);
}

void BossAttack::Volley() {
    // Counts the volley itself with zero bullets; shots inside it then add bullets only, so
    // Volley, Shot, Shot logs one shot and two bullets.
    log.Shot(0);
    inVolley_ = true;
}

void BossAttack::EndVolley() { inVolley_ = false; }

void BossAttack::Shot(eng::Vec2 forward, eng::Vec2 pos, const std::shared_ptr<BulletParam>& param) {
    Fire(forward, pos, param);
    if (inVolley_) {
        ++log.bullets;
        ++log.totalBullets;
    } else {
        log.Shot(1);
    }
}

void BossAttack::Fan(float totalAngle, int count, eng::Vec2 forward, eng::Vec2 pos,
                     const std::shared_ptr<BulletParam>& param) {
    for (int i = 0; i < count; ++i) Fire(BulletShotUltis::FanDirection(totalAngle, count, i, forward), pos, param);
    if (inVolley_) {
        log.bullets += count;
        log.totalBullets += count;
    } else {
        log.Shot(count);
    }
}

void BossAttack::Done() {
    inVolley_ = false;
    log.Finish(eng::Time::time());
    owner->ToIdle();
}

}  // namespace orbitwing
