#pragma once
// A power-up: one weapon level more. Falls straight down, every frame.
#include "game/player/Pickup.h"

namespace orbitwing {

class Pickup_Upgrade : public Pickup {
public:
    float height = 0.5f;    // how far below the view it falls before it is put away
    float moveSpeed = 1;    // falling speed, units per second

    void OnPickup(const PickupData& data) override;  // sound "upgrade"
    void Reflect(eng::Reflector& r) override;        // "height", "moveSpeed"
    void OnUpdate() override;
};

}  // namespace orbitwing
