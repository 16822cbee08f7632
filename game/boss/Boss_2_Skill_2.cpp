/*
 * Reuses one fixed set of missiles for each volley. Setup notes where each hangs and puts it away,
 * Run hangs both racks again and launches the left and then the right by one clock, and each
 * missile flies itself after that. Setup must come before the first Run, which relies on its times
 * and points.
 */
#include "game/boss/Boss_2_Skill_2.h"

#include "engine/object/Node.h"
#include "game/boss/Boss_2.h"
#include "game/fx/SFXManager.h"

namespace orbitwing {

namespace {
void Record(std::vector<eng::Ref<Boss_2_Skill_2_Projectile>>& missiles, std::vector<eng::Vec3>& points, eng::Node* home) {
    points.clear();
    for (eng::Ref<Boss_2_Skill_2_Projectile>& m : missiles) {
        if (!m) continue;
        // Read before the parent changes, because the point is relative to the rack. Empty
        // references add no point, and Rack skips them in the same way, so its index stays in step
        // with this list.
        points.push_back(m->transform().localPosition());
        m->node().SetParent(home);
        m->node().SetActive(false);
    }
}
}  // namespace

void Boss_2_Skill_2::Setup() {
    // With the defaults the left volley goes at 1 + 0.8 = 1.8 s, the right at 3.14 s, and the
    // attack ends at 1 + 2.68 = 3.68 s.
    timeToIdle = waitTime + 2 * kRackGap;
    timeAttackLeft = waitTime + timeAttackAnim;
    timeAttackRight = waitTime + timeAttackAnim + kRackGap;
    Record(projectilesLeft, localPointsLeft, sys->node().parent());
    Record(projectilesRight, localPointsRight, sys->node().parent());
}

void Boss_2_Skill_2::Rack(std::vector<eng::Ref<Boss_2_Skill_2_Projectile>>& missiles, const std::vector<eng::Vec3>& points) {
    size_t i = 0;
    for (eng::Ref<Boss_2_Skill_2_Projectile>& m : missiles) {
        if (!m) continue;
        // The rack becomes the parent before the stored point is applied, since the point is local
        // to it. With no rack node set, the boss itself carries the missiles.
        m->node().SetParent(parent ? parent.get() : &sys->node(), false);
        m->node().SetActive(true);
        if (i < points.size()) m->transform().SetLocalPosition(points[i]);
        ++i;
        m->StartProjectile();
    }
}

void Boss_2_Skill_2::Launch(std::vector<eng::Ref<Boss_2_Skill_2_Projectile>>& missiles) {
    SFXManager::ins().PlaySFXAudioSource(fire.get());
    // The player's position is read once per volley, but each missile aims from its own place, so
    // the paths converge on that point.
    const eng::Vec2 player = BossBase::PlayerPosition();
    int launched = 0;
    for (eng::Ref<Boss_2_Skill_2_Projectile>& m : missiles) {
        if (!m) continue;
        // Back under the boss's parent, so the boss's own movement no longer carries the missile
        // in flight.
        m->node().SetParent(sys->node().parent());
        m->Launch(BossBase::UnitToward(m->transform().position().xy(), player));
        ++launched;
    }
    log.Shot(launched);
}

eng::Routine Boss_2_Skill_2::Run() {
    SFXManager::ins().PlaySFXAudioSource(loop.get());
    Rack(projectilesLeft, localPointsLeft);
    Rack(projectilesRight, localPointsRight);
    timeCount = 0;
    isAnim = isLeftAttack = isRightAttack = false;
    while (true) {
        co_await eng::wait::NextFrame{};
        timeCount += Dt();
        if (!BossBase::Reached(timeCount, waitTime)) continue;
        // The flags make each step happen once per run, as the clock tests stay true on later
        // frames.
        if (!isAnim) {
            if (sys->anim) sys->anim->Skill2();
            isAnim = true;
        }
        if (!isLeftAttack && BossBase::Reached(timeCount, timeAttackLeft)) {
            Launch(projectilesLeft);
            isLeftAttack = true;
        }
        if (!BossBase::Reached(timeCount, waitTime + kRackGap)) continue;
        if (!isRightAttack && BossBase::Reached(timeCount, timeAttackRight)) {
            if (loop) loop->Stop();
            Launch(projectilesRight);
            isRightAttack = true;
        }
        // Tested last, so with the default times even one very long frame launches both volleys
        // before the attack ends.
        if (BossBase::Reached(timeCount, timeToIdle)) break;
    }
    timeCount = 0;
    Done();
}

void Boss_2_Skill_2::Reflect(eng::Reflector& r) {
    r("parent", parent);
    r("loop", loop);
    r("fire", fire);
    r("projectilesLeft", projectilesLeft);
    r("projectilesRight", projectilesRight);
    r("waitTime", waitTime);
    r("timeAttackAnim", timeAttackAnim);
}

}  // namespace orbitwing
