/*
 * Reuses the coin's toss and flight but pays its own amount, which also picks the sound: 2 plays
 * "kfc1", 3 plays "kfc2".
 */
#include "game/player/Pickup_KFC.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace orbitwing {

ENG_COMPONENT(Pickup_KFC);

void Pickup_KFC::Reflect(eng::Reflector& r) {
    r("amount", amount);
    Pickup_Coin::Reflect(r);
}

void Pickup_KFC::OnPickup(const PickupData& data) {
    AddCoins(data, amount);
    PlaySound(amount < 3 ? "kfc1" : "kfc2");
}

}  // namespace orbitwing
