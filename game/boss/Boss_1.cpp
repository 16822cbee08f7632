#include "game/boss/Boss_1.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(Boss_1);

void Boss_1::OnSetup() {
    shoot1.Bind(*this);
    shoot2.Bind(*this);
    shootBehaviors.push_back(&shoot1);
    shootBehaviors.push_back(&shoot2);
    anim = node().GetComponent<BossAnim>();
}

void Boss_1::Reflect(eng::Reflector& r) {
    BossBase::Reflect(r);
    r("shoot1", shoot1);
    r("shoot2", shoot2);
}

}  // namespace orbitwing
