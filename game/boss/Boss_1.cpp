/*
 * Registers the boss as a component and, at set-up, gives it two attacks and its animation.
 */
#include "game/boss/Boss_1.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(Boss_1);

void Boss_1::OnSetup() {
    // The argument order is the rotation order.
    AddAttacks(*this, shoot1, shoot2);
    anim = node().GetComponent<BossAnim>();
}

void Boss_1::Reflect(eng::Reflector& r) {
    BossBase::Reflect(r);
    r("shoot1", shoot1);
    r("shoot2", shoot2);
}

}  // namespace orbitwing
