/*
 * A timer on the spawner drops a short-lived damaging circle at the ship's position, and each
 * circle then counts down and destroys itself.
 */
#include "app/scenarios/HazardSpawner.h"

#include "engine/object/Node.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/time/Time.h"
#include "game/core/DmgInforMono.h"
#include "game/player/PlayerMaster.h"

namespace orbitwing {

void HazardSpawner::OnUpdate() {
    sinceLast_ += static_cast<float>(eng::Time::deltaTime());
    if (sinceLast_ < every) return;
    // Reset before the player is looked up, so a turn without a player is skipped, not saved up.
    sinceLast_ = 0;
    PlayerMaster* player = PlayerMaster::instanceOrNull();
    if (!player) return;
    eng::Node& hazard = eng::Node::Create("Hazard", &node());
    hazard.setLayer(kLayer);
    hazard.transform().SetPosition(player->node().transform().position());
    hazard.AddComponent<eng::CircleCollider2D>().setRadius(radius);
    DmgInforMono& dmg = hazard.AddComponent<DmgInforMono>();
    // Gives each hazard its own id: 9000, 9001 and so on.
    dmg.entityId = 9000 + spawned;
    dmg.dmgSource = DmgSource::EnemyImpact;
    hazard.AddComponent<Hazard>().left = lifetime;
    ++spawned;
}

void Hazard::OnUpdate() {
    left -= static_cast<float>(eng::Time::deltaTime());
    if (left <= 0) eng::Destroy(node());
}

}  // namespace orbitwing
