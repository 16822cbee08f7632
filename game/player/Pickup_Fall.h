#pragma once
// The base of the pickups that fall straight down from where they spawn (power-up, buff, ship change)
// and are put away once `height` below the view's bottom edge.
#include "game/player/Pickup.h"

namespace orbitwing {

class Pickup_Fall : public Pickup {
public:
    float height = 0.5f;  // how far below the view it falls before it is put away
    float moveSpeed = 1;  // falling speed, units per second

    void Reflect(eng::Reflector& r) override;  // "height", "moveSpeed"

protected:
    void Fall(float dt);  // one step of dt seconds down; put away once out of the view
};

}  // namespace orbitwing
