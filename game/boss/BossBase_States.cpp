// The spawn, idle and dead states of the boss frame.
#include <algorithm>
#include <functional>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/time/Time.h"
#include "game/boss/BossBase.h"
#include "game/boss/BossView.h"
#include "game/boss/MainBossDeadHandler.h"
#include "game/mission/MissionEvent.h"
#include "game/player/PickupPool.h"
#include "game/player/PlayerMaster.h"
#include "game/player/PlayerShoot.h"

namespace orbitwing {

namespace {
void SetPlayerCanShoot(bool value) {
    // Without a player, or a player without guns, nothing changes.
    if (PlayerMaster* player = PlayerMaster::instanceOrNull())
        if (player->shoot) player->shoot->canShoot = value;
}
}  // namespace

void BossBase_Spawn::OnEnter() {
    sys->isMoveAround = false;
    const BossView view = BossView::Current();
    // With the top at 5 and the centre at 0, the descent ends at 2.5.
    endPos = {0, view.centreY + (view.top - view.centreY) / 2};
    sleepTimeCount = 0;
    SetPlayerCanShoot(false);
    const float h = sys->col ? sys->col->size().y : 1.6f;
    // One and a half heights above the top edge keeps the whole boss out of view: at height 1.6
    // its centre starts 2.4 above the edge.
    sys->transform().SetPosition({0, view.top + 1.5f * h, 0});
    sys->SetInvulnerable(true);
}

void BossBase_Spawn::OnUpdate() {
    const float dt = eng::Time::deltaTime();
    const eng::Vec3 pos = sys->transform().position();
    const eng::Vec3 target{endPos, 0};
    // Each frame covers a share of the distance left, 5% at 60 frames a second. The clamp stops a
    // long frame from overshooting: 0.5 s would give 1.5 and is held to 1.
    sys->transform().SetPosition(pos + (target - pos) * std::clamp(dt * 3, 0.0f, 1.0f));
    // The approach slows as it nears endPos, so coming within 0.2 counts as arrived and starts the
    // rest.
    if (eng::Vec2::Distance(sys->transform().position().xy(), endPos) >= 0.2f) return;
    sleepTimeCount += dt;
    if (!BossBase::Reached(sleepTimeCount, sleepTime)) return;
    sleepTimeCount = 0;
    sys->GotoState(&sys->idle);
}

void BossBase_Spawn::OnExit() {
    sys->SetIsMoveAround(true);
    sys->SetInvulnerable(false);
    SetPlayerCanShoot(true);
}

void BossBase_Idle::OnEnter() {
    timeCount = 0;
    sys->SetIsMoveAround(true);
}

void BossBase_Idle::OnUpdate() {
    timeCount += eng::Time::deltaTime();
    if (!BossBase::Reached(timeCount, rof)) return;
    // Reset before the empty check, so a boss without attacks waits a full pause before looking
    // again.
    timeCount = 0;
    if (sys->shootBehaviors.empty()) {
        // Nothing to take: the boss keeps drifting rather than pick from an empty rotation.
        if (!loggedEmpty_) eng::Log::Warning("Boss " + std::to_string(sys->bossId) + " has no attacks; it stays idle");
        loggedEmpty_ = true;
        return;
    }
    // Setup rebuilds the attack list but keeps this index, so it is brought back into range before
    // use.
    behaviorIndex = std::clamp(behaviorIndex, 0, static_cast<int32_t>(sys->shootBehaviors.size()) - 1);
    sys->GotoState(sys->shootBehaviors[static_cast<size_t>(behaviorIndex)]);
}

void BossBase_Idle::OnExit() {
    const auto count = static_cast<int32_t>(sys->shootBehaviors.size());
    // Moves on at exit and wraps, so two attacks go 0, 1, 0. An empty list is skipped because the
    // remainder by zero is undefined.
    if (count > 0) behaviorIndex = (behaviorIndex + 1) % count;
}

void BossBase_Dead::OnEnter() {
    sys->OnEnd();
    sys->isMoveAround = false;
    sys->isDeath = true;
    deadPos = sys->transform().position();
    // The callback holds a Ref and a copy of the position, not this state, which is a member of
    // the boss and would be gone with it.
    eng::Ref<BossBase> boss(sys);
    const eng::Vec3 at = deadPos;
    MainBossDeadHandler::BossDead(
        [boss, at] {
            if (BossBase* b = boss.get()) b->node().SetActive(false);
            else eng::Log::Info("Error: Destroyed game object");
            // The drops and score are paid even when the boss object no longer exists.
            if (PickupPool* pickups = PickupPool::instanceOrNull())
                for (int i = 0; i < kDrops; ++i) PickupPool::SpawnFrom(pickups->kfcBig, at.xy());
            if (PlayerMaster* player = PlayerMaster::instanceOrNull())
                player->stat.SetScore(player->stat.Score() + kScore);
        },
        deadPos);
    // Reported here rather than in the callback, so the kill does not depend on the callback
    // running.
    MissionEvent::KillBoss();
}

}  // namespace orbitwing
