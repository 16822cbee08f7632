/*
 * Passes a collected buff to the receiver as BuffMaxUpgrade and falls by the physics step's time;
 * without a receiver just the sound plays.
 */
#include "game/player/Pickup_BuffUpgrade.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/player/IPickupReceiver.h"

namespace orbitwing {

ENG_COMPONENT(Pickup_BuffUpgrade);

void Pickup_BuffUpgrade::OnPickup(const PickupData& data) {
    if (data.master != nullptr) data.master->BuffMaxUpgrade();
    PlaySound("wing");
}

void Pickup_BuffUpgrade::OnFixedUpdate() { Fall(eng::Time::fixedDeltaTime()); }

}  // namespace orbitwing
