/*
 * Mirrors a duck's hit points on a progress bar, at set-up and again from the damage hook.
 */
#include "game/enemy/EnemyDuckSpecial.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(EnemyDuckSpecial);

void EnemyDuckSpecial::EnemyDuckSetup(const MP_Follower_Data*, const PathDic*, const Wave_Data*) {
    if (!hpBar) hpBar = node().GetComponentInChildren<SpriteProgressBar>(true);
    // Replaces any interval set on the idle state before this hook runs.
    idle.rof = kRof;
    if (hpBar) hpBar->UpdateProgress(static_cast<float>(hp), static_cast<float>(maxHp));
}

void EnemyDuckSpecial::OnDuckDamage() {
    if (hpBar) hpBar->UpdateProgress(static_cast<float>(hp), static_cast<float>(maxHp));
}

}  // namespace orbitwing
