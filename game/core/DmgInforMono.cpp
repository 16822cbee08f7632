/*
 * Builds the damage record lazily from the reflected fields and lends it by reference.
 */
#include "game/core/DmgInforMono.h"

#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(DmgInforMono);

DamageInfor& DmgInforMono::DmgInfor() {
    // Later changes to the three fields don't reach a record already made.
    if (!infor_) infor_ = DamageInfor{0, entityId, entityParam, dmgSource};
    return *infor_;
}

void DmgInforMono::Reflect(eng::Reflector& r) {
    r("entityId", entityId);
    r("entityParam", entityParam);
    r("dmgSource", dmgSource);
}

}  // namespace orbitwing
