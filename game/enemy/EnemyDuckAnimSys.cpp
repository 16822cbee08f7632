/*
 * Switches between idle and flinch by polling isHit in each state's update, so a hit shows at the
 * next update and not inside the hit itself.
 */
#include "game/enemy/EnemyDuckAnimSys.h"

#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(EnemyDuckAnimSys);

void EnemyDuckAnimSys::SetupAnim() {
    Setup();
    hit.Setup(this, ANIM_HIT, false, false);
    idle.Setup(this, ANIM_IDLE, true, false);
    isHit = false;
    GotoState(&idle);
}

void EnemyDuckAnim_Idle::OnUpdate() {
    if (sys->isHit) sys->GotoState(&sys->hit);
}

// Otherwise the flinch would see the same hit on its first update and restart.
void EnemyDuckAnim_Idle::OnExit() { sys->isHit = false; }

void EnemyDuckAnim_Hit::OnUpdate() {
    if (!track || track->IsComplete()) {
        sys->GotoState(&sys->idle);
    } else if (sys->isHit) {
        sys->isHit = false;
        sys->GotoState(&sys->hit);
    }
}

}  // namespace orbitwing
