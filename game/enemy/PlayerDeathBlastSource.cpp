// The ship's death blast is one of the sub-boss blasts of the enemy effects.
#include "engine/object/Node.h"
#include "engine/object/Transform.h"
#include "game/enemy/EnemyVFX.h"
#include "game/player/PlayerDeathBlast.h"

namespace orbitwing {
namespace {

void PlaySubBossBlast(eng::Vec3 pos) {
    EnemyVFX* vfx = EnemyVFX::instanceOrNull();
    if (!vfx) return;
    ParticlePlayer* blast = vfx->subBossDeadPool.Spawn();
    if (!blast) return;
    blast->transform().SetPosition(pos);
    if (eng::ParticleSystem* par = blast->Par()) par->Play();
}

const bool kRegistered = PlayerDeathBlast::Register(&PlaySubBossBlast);

}  // namespace
}  // namespace orbitwing
