#pragma once
// A drumstick: moves like a coin and is worth `amount` coins (the small and the big one differ only in
// amount and look).
#include "game/player/Pickup_Coin.h"

namespace orbitwing {

class Pickup_KFC : public Pickup_Coin {
public:
    int amount = 1;  // coins it is worth

    void OnPickup(const PickupData& data) override;  // sound "kfc1" below 3 coins, "kfc2" from 3
    void Reflect(eng::Reflector& r) override;        // "amount", then the coin's fields
};

}  // namespace orbitwing
