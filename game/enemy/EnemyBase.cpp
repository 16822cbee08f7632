/*
 * Carries an enemy through its life: Spawn clears the death flag and enters the spawn state,
 * accepted hits lower hp, and the hit that passes the death gate at 0 or below reports the kill
 * and enters the dead state.
 */
#include "game/enemy/EnemyBase.h"

#include <algorithm>
#include <limits>

#include "game/core/GameGlobalEvent.h"
#include "game/mission/MissionEvent.h"

namespace orbitwing {

void EnemyBase::OnDamage(const DamageInfor& infor) {
    if (invulnerable || isDeath) return;
    // Worked out wide and clamped: hp is often already below 0 after the killing hit.
    const int64_t left = static_cast<int64_t>(hp) - static_cast<int64_t>(infor.dmg);
    hp = static_cast<int32_t>(std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
    OnDamageUI();
    // The gate stands first in the test so that hits that do not kill reach it too; if it refuses
    // at 0 hit points, the next accepted hit asks again.
    if (!OnDamage() || hp > 0) return;
    // Set before the reports, so a further hit made by a listener is ignored and the kill counts
    // once.
    isDeath = true;
    MissionEvent::KillEnemy();
    GameGlobalEvent::onEnemiesDeath(this);
    if (deadState) GotoState(deadState);
}

void EnemyBase::Setup(const MP_Follower_Data*, const PathDic*, const Wave_Data*) {}

void EnemyBase::Spawn(bool follow) {
    // Cleared before the state change, since ToIdle refuses a dead enemy and a spawn state may
    // call it on entry.
    isDeath = false;
    invulnerable = false;
    if (spawnState) {
        if (follow) GotoState(spawnState, std::any(true));
        else GotoState(spawnState);
    }
    GameGlobalEvent::onEnemiesSpawn(this);
}

void EnemyBase::SpawnFollow() { Spawn(true); }
void EnemyBase::SpawnNothing() { Spawn(false); }

void EnemyBase::ToIdle() {
    if (!isDeath && idleState) GotoState(idleState);
}

void EnemyBase::ToCustomStage(FSMState* state, const std::any& param) {
    if (!isDeath && state) GotoState(state, param);
}

}  // namespace orbitwing
