/*
 * Builds the pickup pools from template paths on awake and hands out copies placed at a point. The
 * paths are read at that moment, so changing one later leaves the pools as they are.
 */
#include "game/player/PickupPool.h"

#include <initializer_list>

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace orbitwing {

ENG_COMPONENT(PickupPool);

void PickupPool::Reflect(eng::Reflector& r) {
    r("buffTemplate", buffTemplate);
    r("upgradeTemplate", upgradeTemplate);
    r("goldTemplate", goldTemplate);
    r("kfcSmallTemplate", kfcSmallTemplate);
    r("kfcBigTemplate", kfcBigTemplate);
    r("changeShipTemplate", changeShipTemplate);
}

void PickupPool::OnAwake() {
    eng::Node* self = &node();
    buff = TK_Local_Pool<Pickup>(buffTemplate, kPoolSize, self);
    upgrade = TK_Local_Pool<Pickup>(upgradeTemplate, kPoolSize, self);
    gold = TK_Local_Pool<Pickup>(goldTemplate, kPoolSize, self);
    kfcSmall = TK_Local_Pool<Pickup>(kfcSmallTemplate, kPoolSize, self);
    kfcBig = TK_Local_Pool<Pickup>(kfcBigTemplate, kPoolSize, self);
    changeShip = TK_Local_Pool<Pickup>(changeShipTemplate, kPoolSize, self);
}

// The pool picks the copy and Pickup::Spawn places and activates it; callers must expect null.
Pickup* PickupPool::SpawnFrom(TK_Local_Pool<Pickup>& pool, eng::Vec2 pos) {
    Pickup* p = pool.Spawn();
    if (p != nullptr) p->Spawn(pos);
    return p;
}

void PickupPool::OnReset() {
    // A new pool must be added to this list too, or its pickups stay in play after a reset.
    for (TK_Local_Pool<Pickup>* pool : {&buff, &upgrade, &gold, &kfcSmall, &kfcBig, &changeShip}) pool->DeSpawnAll();
}

}  // namespace orbitwing
