/*
 * Puts a pickup in play and takes it out again by switching its node on and off; position and
 * OnSpawn come first, so it becomes active already set up.
 */
#include "game/player/Pickup.h"

#include "engine/object/Node.h"
#include "engine/object/Transform.h"
#include "game/fx/SFXManager.h"

namespace orbitwing {

void Pickup::Spawn(eng::Vec2 pos) {
    transform().SetPosition({pos.x, pos.y, 0});
    OnSpawn();
    node().SetActive(true);
}

void Pickup::Picking(const PickupData& data) {
    OnPickup(data);
    Deactive();
}

void Pickup::Deactive() { node().SetActive(false); }

void Pickup::PlaySound(const char* name) { SFXManager::ins().PlaySound(name, 1); }

}  // namespace orbitwing
