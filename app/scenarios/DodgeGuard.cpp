/*
 * Counts shots through OnDamage, and on each update runs two circle sweeps around its node, one
 * for contacts and one that hands pickups to the receiver.
 */
#include "app/scenarios/DodgeGuard.h"

#include "engine/object/Node.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "game/player/Pickup.h"
#include "game/player/PickupData.h"

namespace orbitwing {

void DodgeGuard::OnDamage(const DamageInfor& /*infor*/) { ++hits; }

void DodgeGuard::OnUpdate() {
    const eng::Vec2 at = transform().position().xy();
    const bool now = eng::Physics2D::OverlapCircle(at, contactRange, eng::LayerMask{(1u << 7) | (1u << 9)}) != nullptr;
    // Only the change from clear to touching counts: ten frames inside one rock add one contact.
    if (now && !touching) ++contacts;
    touching = now;
    eng::Physics2D::OverlapCircleAll(at, pickupRadius, eng::LayerMask::Of(8), found_);
    PickupData data;
    data.master = receiver;
    for (eng::Collider2D* c : found_) {
        if (Pickup* p = c->node().GetComponent<Pickup>(); p != nullptr && c->node().activeInHierarchy()) {
            p->Picking(data);
            ++pickups;
        }
    }
}

}  // namespace orbitwing
