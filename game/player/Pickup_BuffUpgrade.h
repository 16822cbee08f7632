#pragma once
// The max-power buff: 5 s of the best weapon. Falls straight down, every physics step.
#include "game/player/Pickup_Fall.h"

namespace orbitwing {

class Pickup_BuffUpgrade : public Pickup_Fall {
public:
    void OnPickup(const PickupData& data) override;  // sound "wing"
    void OnFixedUpdate() override;
};

}  // namespace orbitwing
