/*
 * Passes a collected power-up to the receiver as OnUpgrade and falls by frame time; without a
 * receiver just the sound plays.
 */
#include "game/player/Pickup_Upgrade.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/player/IPickupReceiver.h"

namespace orbitwing {

ENG_COMPONENT(Pickup_Upgrade);

void Pickup_Upgrade::OnPickup(const PickupData& data) {
    if (data.master != nullptr) data.master->OnUpgrade();
    PlaySound("upgrade");
}

void Pickup_Upgrade::OnUpdate() { Fall(eng::Time::deltaTime()); }

}  // namespace orbitwing
