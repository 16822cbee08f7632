#pragma once
// The max-power buff: 5 s of the best weapon. Falls straight down, every physics step.
#include "game/player/Pickup.h"

namespace orbitwing {

class Pickup_BuffUpgrade : public Pickup {
public:
    float height = 0.5f;    // how far below the view it falls before it is put away
    float moveSpeed = 1;    // falling speed, units per second

    void OnPickup(const PickupData& data) override;  // sound "wing"
    void Reflect(eng::Reflector& r) override;        // "height", "moveSpeed"
    void OnFixedUpdate() override;
};

}  // namespace orbitwing
