/*
 * Adds the two attacks, then runs their one-time set-up, which reaches the boss's node through sys
 * and so must come after.
 */
#include "game/boss/Boss_2.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(Boss_2);

void Boss_2::OnSetup() {
    AddAttacks(*this, skill1, skill2);
    skill1.Setup();
    skill2.Setup();
    anim = node().GetComponent<Boss_2_Anim>();
}

void Boss_2::Reflect(eng::Reflector& r) {
    BossBase::Reflect(r);
    r("skill1", skill1);
    r("skill2", skill2);
}

}  // namespace orbitwing
