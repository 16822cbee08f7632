/*
 * Times the whole attack from one clock, timeCount, which moves it through chase, fixed aim, burst
 * and a short rest. The marker's position is the link between the phases: the chase moves it, and
 * the aim is then read from it once. Run stops the boss's drift and shows the marker, and OnExit
 * undoes both.
 */
#include "game/boss/Boss_2_Skill_1.h"

#include "engine/object/Node.h"
#include "game/boss/BossBullet.h"
#include "game/boss/Boss_2.h"
#include "game/fx/SFXManager.h"

namespace orbitwing {

void Boss_2_Skill_1::Setup() {
    if (eng::ParticleSystem* p = lockOnPar.get()) p->Stop(true, eng::ParticleSystem::StopMode::Emitting);
    // Under the boss's own parent, so it moves on its own and still goes with the wave.
    if (eng::Node* marker = lockOn.get()) marker->SetParent(sys->node().parent());
}

eng::Routine Boss_2_Skill_1::Run() {
    SFXManager::ins().PlaySFXAudioSource(sfx1.get());
    // The boss holds still for the whole attack; OnExit starts the drift again.
    sys->isMoveAround = false;
    // The record is built once and reused on later entries. Its bullets despawn by time, with a
    // lifetime of 2.
    if (!bulletParam) {
        BossBullet::Kind kind = BossBullet::Orb(7, {0, 0.3f});
        kind.despawn = AutoDespawnType::TIME;
        kind.lifeTime = 2;
        bulletParam = BossBullet::Make(sprite, kind, 2, 1);
    }
    // The marker is a sibling of the boss after Setup, so it has to be brought back to the boss's
    // position on each entry.
    if (eng::Node* marker = lockOn.get()) {
        marker->SetActive(true);
        marker->transform().SetPosition(sys->transform().position());
    }
    if (eng::ParticleSystem* p = lockOnPar.get()) p->Play();
    isPlayAnimAttack = false;
    isShoot = false;
    timeCount = 0;
    while (true) {
        co_await eng::wait::NextFrame{};
        const float dt = Dt();
        timeCount += dt;
        const eng::Vec2 muzzlePos = muzzle ? muzzle->transform().position().xy() : sys->transform().position().xy();
        if (timeCount <= lockOnTime) {  // the marker hunts the player
            if (eng::Node* marker = lockOn.get()) {
                const eng::Vec3 at = marker->transform().position();
                const eng::Vec2 to = BossBase::PlayerPosition() - at.xy();
                const float step = lockOnSpeed * dt, len = to.Length();
                // A marker closer than one step lands exactly on the player. This stops it
                // overshooting and also avoids dividing by a zero length. At speed 7 and a 0.02 s
                // frame the step is 0.14 units.
                const eng::Vec2 next = len <= step ? at.xy() + to : at.xy() + to / len * step;
                marker->transform().SetPosition({next, at.z});
            }
            continue;
        }
        if (!isPlayAnimAttack) {  // the aim is fixed where the marker stands
            if (sfx1) sfx1->Stop();
            SFXManager::ins().PlaySFXAudioSource(sfx2.get());
            isPlayAnimAttack = true;
            // The direction is kept for the whole burst, while muzzlePos is read again each frame.
            // Without a marker the burst goes straight down.
            bulletForward = lockOn ? BossBase::UnitToward(muzzlePos, lockOn->transform().position().xy()) : kDown;
            if (sys->anim) sys->anim->PlayAnim(Boss_2_Anim::ATK_1, false);
        }
        // With the defaults the aim is fixed just after 1 s and firing starts at 1.5 s, which
        // leaves the player about half a second to move off the line.
        if (timeCount < fireTime) continue;
        if (!isShoot) {
            rofCount += dt;
            if (BossBase::Reached(rofCount, rof)) {
                rofCount = 0;
                Fan(shootAngle, 3, bulletForward, muzzlePos, bulletParam);
                if (eng::ParticleSystem* p = muzzlePar.get()) p->Play();
            }
        }
        // Tested after the fire check, so the frame that reaches stopFireTime can still send a
        // fan. From then on the loop just waits for idleTime.
        if (BossBase::Reached(timeCount, stopFireTime)) isShoot = true;
        if (BossBase::Reached(timeCount, idleTime)) break;
    }
    Done();
}

void Boss_2_Skill_1::OnExit() {
    BossAttack::OnExit();
    if (eng::ParticleSystem* p = lockOnPar.get()) p->Stop(true, eng::ParticleSystem::StopMode::Emitting);
    if (eng::Node* marker = lockOn.get()) marker->SetActive(false);
    // The marker is put away even when the boss is dead, but a dead boss must not drift again or
    // return to idle.
    if (sys->isDeath) return;
    sys->SetIsMoveAround(true);
    if (sys->anim) sys->anim->PlayAnim(Boss_2_Anim::IDLE, true);
}

void Boss_2_Skill_1::Reflect(eng::Reflector& r) {
    r("sprite", sprite);
    r("lockOn", lockOn);
    r("lockOnPar", lockOnPar);
    r("muzzle", muzzle);
    r("muzzlePar", muzzlePar);
    r("sfx1", sfx1);
    r("sfx2", sfx2);
    r("lockOnSpeed", lockOnSpeed);
    r("lockOnTime", lockOnTime);
    r("fireTime", fireTime);
    r("stopFireTime", stopFireTime);
    r("idleTime", idleTime);
    r("rof", rof);
    r("shootAngle", shootAngle);
}

}  // namespace orbitwing
