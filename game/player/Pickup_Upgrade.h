#pragma once
// A power-up: one weapon level more. Falls straight down, every frame.
#include "game/player/Pickup_Fall.h"

namespace orbitwing {

class Pickup_Upgrade : public Pickup_Fall {
public:
    void OnPickup(const PickupData& data) override;  // sound "upgrade"
    void OnUpdate() override;
};

}  // namespace orbitwing
