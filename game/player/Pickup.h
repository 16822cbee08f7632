#pragma once
// The base of every pickup: a pooled object that is spawned at a point, moves on its own and is
// collected by the player's contact sweep (Picking), which grants its effect and puts it away.
#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "game/player/PickupData.h"

namespace orbitwing {

class Pickup : public eng::Behaviour {
public:
    // Places it at pos, lets the kind prepare (OnSpawn), then activates it.
    void Spawn(eng::Vec2 pos);
    // Grants the effect, then puts the pickup away.
    void Picking(const PickupData& data);

    virtual void OnPickup(const PickupData& data) = 0;  // the effect and its sound
    virtual void OnSpawn() {}                           // per-spawn set-up, before activation
    virtual void Deactive();                            // back to the pool: the object is deactivated

protected:
    // Plays a pickup sound at volume 1.
    static void PlaySound(const char* name);
};

}  // namespace orbitwing
