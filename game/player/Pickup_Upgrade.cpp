#include "game/player/Pickup_Upgrade.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/player/IPickupReceiver.h"

namespace orbitwing {

ENG_COMPONENT(Pickup_Upgrade);

void Pickup_Upgrade::Reflect(eng::Reflector& r) {
    r("height", height);
    r("moveSpeed", moveSpeed);
}

void Pickup_Upgrade::OnPickup(const PickupData& data) {
    if (data.master != nullptr) data.master->OnUpgrade();
    PlaySound("upgrade");
}

void Pickup_Upgrade::OnUpdate() { FallStep(moveSpeed, height, eng::Time::deltaTime()); }

}  // namespace orbitwing
