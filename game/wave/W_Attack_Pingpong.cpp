/*
 * Sends up to five random enemies on a lunge with one shared set of parameters. Each sortie prunes
 * the list, picks, recomputes the band around the player and starts those picked enemies that are
 * idle.
 */
#include "game/wave/W_Attack_Pingpong.h"

#include <algorithm>
#include <utility>

#include "game/core/GameUltis.h"
#include "game/wave/Enemy_Controled_Pingpong.h"
#include "game/wave/FormationField.h"

namespace orbitwing {

namespace {

const bool kPingpongJoined = GameUltis::RegisterWaveKind<W_Attack_Pingpong>(WaveType::ATK_PINGPONG);

constexpr float kBandHalfWidth = 2;   // either side of the player
constexpr float kBandHeight = 0.3f;   // of the view's height above the formation

}  // namespace

W_Attack_Pingpong::W_Attack_Pingpong() {
    (void)kPingpongJoined;
    waitForAttack = 2;
    picked_.reserve(lungeCount);
}

void W_Attack_Pingpong::SetupForEachEnemy(EnemyBase& enemy) {
    GiveControlState<Enemy_Controled_Pingpong>(enemy);
}

void W_Attack_Pingpong::Attack() {
    RemoveDeadEnemies();
    // The pick is made before the idle test below, and a busy enemy is not replaced, so fewer than
    // five may start.
    PickRandom(lungeCount, picked_);
    const eng::Vec3 player = FormationField::PlayerPosition();
    const float left = FormationField::Left();
    const float right = FormationField::Right();
    // Clamping keeps the band inside the view: with edges at -2.8125 and 2.8125 and the player at
    // x 2, it runs from 0 to 2.8125.
    param_.minX = std::clamp(player.x - kBandHalfWidth, left, right);
    param_.maxX = std::clamp(player.x + kBandHalfWidth, left, right);
    param_.startY = transform().position().y + kBandHeight * FormationField::Height();
    param_.parent = &node();
    for (const eng::Ref<NormalEnemyBase>& ref : picked_) {
        NormalEnemyBase& enemy = *ref;
        if (enemy.currentState != enemy.idleState) continue;  // still on its lunge
        // All lungers get the address of the same param_, which the next sortie overwrites.
        enemy.ToCustomStage(enemy.controlled.get(), &std::as_const(param_));
    }
}

}  // namespace orbitwing
