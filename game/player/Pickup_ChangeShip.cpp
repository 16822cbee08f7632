/*
 * Picks a ship id at each spawn, looks up its record and shows its picture, then hands the id to
 * the receiver on collection. cfR carries the offer from OnSpawn to OnPickup, and a null cfR means
 * there is nothing to give.
 */
#include "game/player/Pickup_ChangeShip.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameConstant.h"
#include "game/fx/SpriteLib.h"
#include "game/player/IPickupReceiver.h"

namespace orbitwing {

ENG_COMPONENT(Pickup_ChangeShip);

void Pickup_ChangeShip::Reflect(eng::Reflector& r) {
    r("shipIds", shipIds);
    Pickup_Fall::Reflect(r);
}

void Pickup_ChangeShip::OnSpawn() {
    // Filled on the first spawn that finds it empty and kept for later ones; ids set through
    // Reflect take precedence.
    if (shipIds.empty())
        for (const ShipCfR& ship : ConfigManager::ins().ship.GetAllRecord()) shipIds.push_back(ship.Id());
    // The object is reused, so the last spawn's offer is cleared before any early return.
    cfR = nullptr;
    if (shipIds.empty()) {
        eng::Log::Warning("A change-ship pickup has no ship to offer (the ship table is empty); it gives nothing");
        return;
    }
    const int id = shipIds[static_cast<size_t>(GameConstant::rnd.Range(0, static_cast<int>(shipIds.size())))];
    cfR = ConfigManager::ins().ship.Get(id);
    if (cfR == nullptr) {
        eng::Log::Warning("A change-ship pickup offers ship " + std::to_string(id) +
                          ", which the ship table does not hold; it gives nothing");
        return;
    }
    if (!sr) sr = node().GetComponentInChildren<eng::SpriteRenderer>(true);
    if (sr) sr->SetSprite(SpriteLib::ins().Get(cfR->Img()));
}

void Pickup_ChangeShip::OnPickup(const PickupData& data) {
    // With no offer or no receiver the sound still plays and Picking still puts the pickup away.
    if (data.master != nullptr && cfR != nullptr) data.master->OnChangeShip(cfR->Id());
    PlaySound("changeShip");
}

void Pickup_ChangeShip::OnFixedUpdate() { Fall(eng::Time::fixedDeltaTime()); }

}  // namespace orbitwing
