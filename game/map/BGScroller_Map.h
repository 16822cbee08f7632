#pragma once
// Behind the world map: drifts with the map's drag velocity, so it stops when the map stops coasting.
#include <functional>

#include "game/map/BGScroller_Behavior.h"

namespace orbitwing {

class BGScroller_Map : public BGScroller_Behavior {
public:
    float offsetForce = 0.01f;  // scroll units per unit of the map's velocity and second

    void OnUpdate(float deltaTime) override;  // force x deltaTime x offsetForce
    void Reflect(eng::Reflector& r) override { r("offsetForce", offsetForce); }

    // The map camera's current drag velocity; filled by the world map, 0 until it exists.
    std::function<float()> mapForce;
};

}  // namespace orbitwing
