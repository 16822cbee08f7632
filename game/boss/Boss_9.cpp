/*
 * Wires the boss together: setup registers its three attacks, finds the animation on its own node
 * and builds the two bullet records those attacks share. Muzzle positions are worked out on each
 * call, so a volley starts from where the gun decks are at that moment.
 */
#include "game/boss/Boss_9.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(Boss_9);

void Boss_9::OnSetup() {
    AddAttacks(*this, skill1, skill2, skill3);
    anim = node().GetComponent<Boss_9_Anim>();
    records.Build(9, BossBullet::Orb(3), BossBullet::Needle(3.5f));
}

std::array<eng::Vec2, 3> Boss_9::Muzzles() const {
    const eng::Vec2 self = transform().position().xy();
    auto at = [&](const eng::Ref<eng::Node>& m) { return m ? m->transform().position().xy() : self; };
    // This order is a contract: Boss_9_Skill_2 takes 0 and 2 as the sides and 1 as the centre.
    return {at(muzzleLeft), at(muzzleCenter), at(muzzleRight)};
}

void Boss_9::Reflect(eng::Reflector& r) {
    BossBase::Reflect(r);
    r("skill1", skill1);
    r("skill2", skill2);
    r("skill3", skill3);
    r("muzzleLeft", muzzleLeft);
    r("muzzleRight", muzzleRight);
    r("muzzleCenter", muzzleCenter);
    r("records", records);
}

}  // namespace orbitwing
