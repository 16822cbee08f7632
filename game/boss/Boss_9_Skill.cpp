/*
 * Drives an attack of boss 9 from start to Done, leaving the volleys to the subclass's Fire. The
 * records are shared by the three attacks, so each run marks them with its own numbers before
 * firing.
 */
#include "game/boss/Boss_9_Skill.h"

#include "game/boss/Boss_9.h"
#include "game/fx/SFXManager.h"

namespace orbitwing {

eng::Routine Boss_9_Skill::Run() {
    SFXManager::ins().PlayBossSound();
    if (sys->anim) sys->anim->PlayAttack();
    sys->records.Mark(EntityParam1(), EntityParam2());
    countPerform = 0;
    // Must precede the loop: an attack may preload rofCount here to fire on the first frame.
    OnEntry();
    while (true) {
        co_await eng::wait::NextFrame{};
        const float dt = Dt();
        countPerform += dt;
        const bool over = BossBase::Reached(countPerform, performTime);
        rofCount += dt;
        if (BossBase::Reached(rofCount, rof)) {
            rofCount = 0;
            Fire();
        }
        if (over) break;
    }
    countPerform = 0;
    Done();
}

}  // namespace orbitwing
