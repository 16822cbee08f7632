/*
 * Sends three random enemies on a dive together. Each sortie drops the dead, picks the divers,
 * works out three line-up points from the player's x and the wave's height, and hands each diver
 * its own record. The records' parent is set once in ExtraSetup, so that has to run before the
 * first Attack.
 */
#include "game/wave/W_Attack_3.h"

#include <utility>

#include "game/core/GameUltis.h"
#include "game/wave/Enemy_Controled_Attack_3.h"
#include "game/wave/FormationField.h"

namespace orbitwing {

namespace {

const bool kAttack3Joined = GameUltis::RegisterWaveKind<W_Attack_3>(WaveType::ATK_3);

constexpr float kLineUpHeight = 0.4f;  // of the view's height above the formation

}  // namespace

W_Attack_3::W_Attack_3() {
    (void)kAttack3Joined;
    waitForAttack = 5.5f;
    usedEnemies.reserve(diverCount);
}

void W_Attack_3::SetupForEachEnemy(EnemyBase& enemy) {
    GiveControlState<Enemy_Controled_Attack_3>(enemy);
}

void W_Attack_3::ExtraSetup() {
    for (Enemy_Controled_Attack3_Param& record : controledParams) record.parent = &node();
}

void W_Attack_3::Attack() {
    RemoveDeadEnemies();
    usedEnemies.clear();
    // usedEnemies is already cleared here, so a skipped dive leaves no earlier divers listed.
    if (aliveEnemies.size() < diverCount) return;
    PickRandom(diverCount, usedEnemies);
    const eng::Vec3 player = FormationField::PlayerPosition();
    // With a view height of 10 the base point is 4 units above the wave.
    const eng::Vec3 base{player.x, transform().position().y + kLineUpHeight * FormationField::Height(), player.z};
    startPos = {base + startLeft, base, base + startRight};
    for (size_t i = 0; i < diverCount; ++i) {
        controledParams[i].startPos = startPos[i];
        NormalEnemyBase& diver = *usedEnemies[i];
        // The diver gets the address of a record the wave owns; the next dive rewrites that
        // record.
        diver.ToCustomStage(diver.controlled.get(), &std::as_const(controledParams[i]));
    }
}

}  // namespace orbitwing
