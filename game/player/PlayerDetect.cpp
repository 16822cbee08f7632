#include "game/player/PlayerDetect.h"

#include "engine/object/Node.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/core/DmgInforMono.h"
#include "game/player/Pickup.h"
#include "game/player/PlayerMaster.h"

namespace orbitwing {

ENG_COMPONENT(PlayerDetect);

void PlayerDetect::Reflect(eng::Reflector& r) {
    r("isDetect", isDetect);
    r("radius", radius);
    r("deadRange", deadRange);
    r("detectTime", detectTime);
}

void PlayerDetect::OnCreate() { found_.reserve(64); }

void PlayerDetect::Setup(PlayerMaster* playerMaster) {
    master = playerMaster;
    data.master = playerMaster;
}

void PlayerDetect::OnUpdate() {
    if (!isDetect) return;
    detectCount += eng::Time::deltaTime();
    if (detectCount < detectTime) return;
    detectCount = 0;
    Sweep();
}

void PlayerDetect::Sweep() {
    const eng::Vec2 at = transform().position().xy();
    eng::Physics2D::OverlapCircleAll(at, radius, eng::LayerMask{kPickupMask}, found_);
    for (eng::Collider2D* col : found_) {
        // A pickup put away by an earlier one of this sweep is no longer in play.
        if (!col->InCollisionWorld()) continue;
        if (Pickup* pickup = col->node().GetComponent<Pickup>()) pickup->Picking(data);
    }
    eng::Physics2D::OverlapCircleAll(at, deadRange, eng::LayerMask{kHitMask}, found_);
    for (eng::Collider2D* col : found_) {
        if (!master) break;
        DmgInforMono* source = col->node().GetComponent<DmgInforMono>();
        // Only the first hit counts: the controller ignores the rest once the ship is down.
        if (source) master->OnDamage(source->DmgInfor());
        else master->OnDamage(nullptr);
    }
}

}  // namespace orbitwing
