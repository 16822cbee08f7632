/*
 * Prepares the two attacks and their set-up, finds the rig, and keeps the booster flames matched
 * to the drift.
 */
#include "game/boss/Boss_3.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(Boss_3);

void Boss_3::OnSetup() {
    AddAttacks(*this, skill1, skill2);
    skill1.Setup();
    skill2.Setup();
    anim = node().GetComponent<BossAnim>();
}

eng::Vec2 Boss_3::MuzzlePosition() const {
    return muzzle ? muzzle->transform().position().xy() : transform().position().xy();
}

// Moving right, x > 0, stretches the left flame to 1.5 and leaves the right at 1; moving left does
// the reverse. When the drift is off x counts as 0, so both return to 1 even if moveDir still
// holds a direction.
void Boss_3::OnParentUpdate() {
    const float x = isMoveAround ? moveDir.x : 0;
    const float left = x > 0 ? 1.5f : 1.0f;
    const float right = x < 0 ? 1.5f : 1.0f;
    if (eng::ParticleSystem* p = leftBooster.get()) p->SetStartSizeYMultiplier(left);
    if (eng::ParticleSystem* p = rightBooster.get()) p->SetStartSizeYMultiplier(right);
}

void Boss_3::Reflect(eng::Reflector& r) {
    BossBase::Reflect(r);
    r("skill1", skill1);
    r("skill2", skill2);
    r("leftBooster", leftBooster);
    r("rightBooster", rightBooster);
    r("muzzle", muzzle);
}

}  // namespace orbitwing
