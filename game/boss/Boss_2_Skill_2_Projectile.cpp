/*
 * Holds a missile in one of two states through isMove: hanging, where the update does nothing, or
 * flying at constant speed along a fixed direction. StartProjectile returns it to the first,
 * Launch starts the second, and the end of the flight time switches it off.
 */
#include "game/boss/Boss_2_Skill_2_Projectile.h"

#include <cmath>

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/boss/BossBase.h"

namespace orbitwing {

ENG_COMPONENT(Boss_2_Skill_2_Projectile);

void Boss_2_Skill_2_Projectile::StartProjectile() {
    if (eng::ParticleSystem* p = par.get()) {
        p->Stop(true, eng::ParticleSystem::StopMode::EmittingAndClear);
        p->Play();
    }
    isMove = false;
    timeCount = 0;
    transform().SetLocalRotationZ(180);  // nose down on the rack
}

// Straight down, (0, -1), gives -90 - 90 = -180 degrees, the same heading as on the rack. A zero
// direction keeps the present rotation, and the missile stays in place until its time runs out.
void Boss_2_Skill_2_Projectile::Launch(eng::Vec2 dir) {
    forward = {dir, 0};
    isMove = true;
    timeCount = 0;
    launchTime = eng::Time::time();
    // The missile art points along its up axis; it turns to face its flight.
    if (dir.SqrLength() > 0) transform().SetRotationZ(std::atan2(dir.y, dir.x) * eng::kRad2Deg - 90);
}

void Boss_2_Skill_2_Projectile::OnUpdate() {
    if (!isMove) return;
    const float dt = eng::Time::deltaTime();
    transform().SetPosition(transform().position() + forward * (speed * dt));
    timeCount += dt;
    if (BossBase::Reached(timeCount, deadTime)) {
        isMove = false;
        // The node is switched off, not destroyed, so the rack can use the missile again.
        node().SetActive(false);
    }
}

void Boss_2_Skill_2_Projectile::Reflect(eng::Reflector& r) {
    r("speed", speed);
    r("par", par);
    r("deadTime", deadTime);
}

}  // namespace orbitwing
