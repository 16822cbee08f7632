#pragma once
// The dodge range's guard on the ship: it takes the enemies' shots and sweeps for contacts and pickups
// as the player's own sweep does, counting instead of dying.
#include <vector>

#include "engine/object/Behaviour.h"
#include "game/core/IDamageable.h"
#include "game/player/IPickupReceiver.h"

namespace eng {
class Collider2D;
}

namespace orbitwing {

class DodgeGuard : public eng::Behaviour, public IDamageable {
public:
    IPickupReceiver* receiver = nullptr;  // what collected pickups grant to
    float pickupRadius = 0.5f;  // the sweep's reaches, as the player's
    float contactRange = 0.2f;
    int hits = 0;        // enemy shots that hit
    int contacts = 0;    // times a body or a hazard came within contactRange (counted as it arrives)
    int pickups = 0;     // pickups collected
    bool touching = false;  // something is within contactRange now

    void OnDamage(const DamageInfor& infor) override;  // counts the hit
    int32_t MaxDamageReceive() override { return 1; }
    void OnCreate() override { found_.reserve(64); }   // a screenful of pickups never grows the list
    void OnUpdate() override;  // the two sweeps

private:
    std::vector<eng::Collider2D*> found_;
};

}  // namespace orbitwing
