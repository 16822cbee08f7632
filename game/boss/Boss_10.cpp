/*
 * Sets the boss up by adding its four attacks, fetching the animation from its own node and
 * building the two shared bullet records. The attacks come back here for those records, the
 * animation and the muzzle position.
 */
#include "game/boss/Boss_10.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(Boss_10);

void Boss_10::OnSetup() {
    AddAttacks(*this, skill1, skill2, skill3, skill4);
    anim = node().GetComponent<Boss_10_Anim>();
    records.Build(10, BossBullet::Orb(2.5f), BossBullet::Needle(3));
}

eng::Vec2 Boss_10::MuzzlePosition() const {
    return muzzle ? muzzle->transform().position().xy() : transform().position().xy();
}

void Boss_10::Reflect(eng::Reflector& r) {
    BossBase::Reflect(r);
    r("skill1", skill1);
    r("skill2", skill2);
    r("skill3", skill3);
    r("skill4", skill4);
    r("muzzle", muzzle);
    r("records", records);
}

}  // namespace orbitwing
