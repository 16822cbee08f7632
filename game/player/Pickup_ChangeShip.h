#pragma once
// A ship change: shows one ship drawn at random (any ship of the table, bought or not) and flies it
// when collected; the ship already in use gives one power level instead. Falls every physics step.
#include <vector>

#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/Pickup_Fall.h"

namespace orbitwing {

class ShipCfR;

class Pickup_ChangeShip : public Pickup_Fall {
public:
    eng::Ref<eng::SpriteRenderer> sr;  // shows the ship; the first in its children, found once
    const ShipCfR* cfR = nullptr;      // the ship offered
    std::vector<int> shipIds;          // ids to draw from; empty: every ship of the table, in table order

    void OnPickup(const PickupData& data) override;  // sound "changeShip"
    void OnSpawn() override;                         // draws the ship and shows its sprite
    void Reflect(eng::Reflector& r) override;        // "shipIds", "height", "moveSpeed"
    void OnFixedUpdate() override;
};

}  // namespace orbitwing
