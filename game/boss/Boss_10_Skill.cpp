/*
 * Drives an attack as a coroutine with two clocks: timeCount runs from entry and gates the
 * wind-up, rofCount starts after it and paces the shots. Subclasses supply the shot and the end
 * test.
 */
#include "game/boss/Boss_10_Skill.h"

#include "game/boss/Boss_10.h"
#include "game/fx/SFXManager.h"

namespace orbitwing {

void Boss_10_Skill::PlayAnim() {
    if (sys->anim) sys->anim->PlayAttack2();
}

eng::Routine Boss_10_Skill::Run() {
    SFXManager::ins().PlayBossSound();
    PlayAnim();
    sys->records.Mark(EntityParam1(), EntityParam2());
    timeCount = 0;
    rofCount = 0;
    OnEntry();
    while (true) {
        co_await eng::wait::NextFrame{};
        const float dt = Dt();
        timeCount += dt;
        if (!BossBase::Reached(timeCount, waitForAnim)) continue;
        rofCount += dt;
        if (BossBase::Reached(rofCount, rof)) {
            // The overshoot is dropped, so a long frame yields one shot, not several.
            rofCount = 0;
            Fire();
        }
        if (IsOver()) break;
    }
    Done();
}

}  // namespace orbitwing
