/*
 * Runs two independent timers for an idling duck, one for shooting and one for dashing at the
 * player. Setup takes the pattern and the chase flag from the record, OnEnter primes both timers,
 * and OnUpdate then advances them by the frame time. A dash alternates between WAIT, where its
 * target is chosen, and MOVE, which steps towards that fixed point without following the player
 * further.
 */
#include "game/enemy/EnemyDuckBase_Idle.h"

#include "engine/object/Node.h"
#include "engine/time/Time.h"
#include "game/core/GameConstant.h"
#include "game/enemy/EnemyDuckBase.h"
#include "game/player/BulletShotUltis.h"
#include "game/player/LocalPool.h"
#include "game/player/PlayerMaster.h"

namespace orbitwing {

namespace {

constexpr eng::Vec2 kDown{0, -1};
constexpr float kZeroGuard = 0.00001f;  // a vector shorter than this has no direction
constexpr float kBeyondPlayer = 1.1f;   // how far past the player a dash ends

eng::Vec2 XY(eng::Vec3 v) { return {v.x, v.y}; }

// The unit vector from `from` to `to`; zero when they are closer than the guard.
eng::Vec2 UnitToward(eng::Vec2 from, eng::Vec2 to) {
    const eng::Vec2 d = to - from;
    const float len = d.Length();
    return len < kZeroGuard ? eng::Vec2{} : d * (1.0f / len);
}

// Where the player's ship is, when there is one.
bool PlayerPosition(eng::Vec2& out) {
    PlayerMaster* player = PlayerMaster::instanceOrNull();
    if (!player) return false;
    out = XY(player->transform().position());
    return true;
}

}  // namespace

void EnemyDuckBase_Idle::Setup(const EnemyCfR& cfR) {
    shootCount = cfR.ShootCount();
    isChase = cfR.IsChase();
}

void EnemyDuckBase_Idle::OnEnter() {
    stage = EnemyDuckBase_Idle_Stage::WAIT;
    // The rest counts as already served, so a chasing duck picks its first target on its first
    // update if a player exists.
    moveCount = waitMove;
    // With rof 4 and index 5 the timer starts at 1.0, so the first shot comes after 3 seconds; the
    // index wraps from 19 to 0.
    rofCount = rof * 0.05f * static_cast<float>(rofCountIndex);
    rofCountIndex = (rofCountIndex + 1) % rofPartitionCount;
    if (isChase) sys->transform().SetParent(nullptr, true);
}

void EnemyDuckBase_Idle::OnUpdate() {
    const float dt = eng::Time::deltaTime();
    if (shootCount > 0) {
        rofCount += dt;
        if (rofCount >= rof) {
            rofCount = 0;
            Shoot();
        }
    }
    if (isChase) Chase(dt);
}

void EnemyDuckBase_Idle::Shoot() {
    LocalPool* pools = LocalPool::instanceOrNull();
    // The timer was already reset, so a shot skipped here is retried only after another full rof.
    if (!pools || !sys->bulletParam) return;
    BulletShotUltis::Pool& pool = pools->enemyBullets;
    const eng::Vec2 pos = XY(sys->transform().position());
    const std::shared_ptr<BulletParam>& param = sys->bulletParam;
    switch (shootCount) {
        case 1: BulletShotUltis::Shot(kDown, pos, param, pool); break;
        case 2: BulletShotUltis::ShotTotalAngle(45, 2, kDown, pos, param, pool); break;
        case 3: BulletShotUltis::ShotTotalAngle(45, 3, kDown, pos, param, pool); break;
        case 4: {
            eng::Vec2 target;
            const eng::Vec2 dir = PlayerPosition(target) ? UnitToward(pos, target) : kDown;
            BulletShotUltis::Shot(dir, pos, param, pool);
            break;
        }
        case 5: BulletShotUltis::ShotTotalAngle(60, 7, kDown, pos, param, pool); break;
        default: break;
    }
}

void EnemyDuckBase_Idle::Chase(float dt) {
    moveCount += dt;
    eng::Transform& t = sys->transform();
    if (stage == EnemyDuckBase_Idle_Stage::WAIT) {
        if (moveCount < waitMove) return;
        eng::Vec2 player;
        // Without a player the duck stays in WAIT with its rest used up, and dashes as soon as one
        // exists.
        if (!PlayerPosition(player)) return;
        stage = EnemyDuckBase_Idle_Stage::MOVE;
        moveCount = GameConstant::rnd.Range(0.0f, waitMove);
        const eng::Vec2 pos = XY(t.position());
        // A duck at (0, 5) with the player at (0, 0) aims for (0, -1.1).
        moveToPos = player + UnitToward(pos, player) * kBeyondPlayer;
        return;
    }
    const eng::Vec3 pos = t.position();
    const eng::Vec3 target{moveToPos.x, moveToPos.y, 0};
    const eng::Vec3 delta = target - pos;
    const float step = moveSpeed * dt;
    const float dist = delta.Length();
    // Snapping to the target prevents overshoot and also catches a distance of zero, which the
    // division below could not take.
    if (dist <= step) {
        t.SetPosition(target);
        moveCount = 0;
        stage = EnemyDuckBase_Idle_Stage::WAIT;
    } else {
        t.SetPosition(pos + delta * (step / dist));
    }
}

}  // namespace orbitwing
