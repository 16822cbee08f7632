/*
 * Sets a boss up from its wave data and drifts it about the view. Setup points the shared states
 * at this boss, works out its hit points and attack pause, and leaves OnSetup to the concrete
 * boss. While isMoveAround is on, OnSystemUpdate steers away from the view's edges and moves along
 * moveDir; OnParentUpdate follows whether it drifts or not.
 */
#include "game/boss/BossBase.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/time/Time.h"
#include "game/boss/BossView.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameConstant.h"
#include "game/core/ILevelFlow.h"
#include "game/core/QCoreExt.h"
#include "game/player/PlayerMaster.h"

namespace orbitwing {

namespace {
const eng::Vec2 kRight{1, 0};
const eng::Vec2 kLeft{-1, 0};
}  // namespace

void BossBase::Setup(const Wave_Data& waveData) {
    spawn.sys = this;
    idle.sys = this;
    dead.sys = this;
    spawnState = &spawn;
    deadState = &dead;
    idleState = &idle;
    if (!col) col = node().GetComponent<eng::BoxCollider2D>();
    // OnSetup appends the attacks, so without this a second Setup would list them twice.
    shootBehaviors.clear();
    bossId = waveData.bossId;
    const BossCfR* record = ConfigManager::ins().boss.Get(bossId);
    if (!record) eng::Log::Warning("Boss " + std::to_string(bossId) + " has no BossCf record; it keeps its template's hit points");
    const float hpBase = record ? static_cast<float>(record->Hp()) : static_cast<float>(hp);
    // Rounded up to whole points: a base of 5 at scale 1.5 gives 7.5, so 8.
    hp = maxHp = static_cast<int32_t>(std::ceil(ILevelFlow::LevelHPScaleOr1() * hpBase));
    const float combat = ILevelFlow::BossCombatScaleOr1();
    // A scale of 2 cuts a pause of 4 s to 2 s; zero or less leaves the pause as it is.
    if (combat > 0) idle.rof /= combat;
    if (!hpBar) hpBar = node().GetComponentInChildren<SpriteProgressBar>(true);
    if (hpBar) hpBar->UpdateProgress(static_cast<float>(hp), static_cast<float>(maxHp));
    OnSetup();
}

int32_t BossBase::MaxDamageReceive() {
    // Rounded up, so 101 hit points allow 21 and even a boss with 1 can still be hurt.
    return static_cast<int32_t>(std::ceil(static_cast<double>(maxHp) * 0.2));
}

void BossBase::OnDamageUI() {
    if (hpBar) hpBar->UpdateProgress(static_cast<float>(hp), static_cast<float>(maxHp));
}

eng::Vec2 BossBase::RandomTurn(eng::Vec2 base) const {
    return QCoreExt::Rotate(base, GameConstant::rnd.Range(-angle, angle));
}

void BossBase::SetIsMoveAround(bool value) {
    if (value) {
        // Only the sign of the random x counts: it picks the side, and RandomTurn then spreads the
        // direction.
        const eng::Vec2 p = GameConstant::rnd.InsideUnitCircle();
        moveDir = RandomTurn(p.x > 0 ? kRight : kLeft);
    }
    isMoveAround = value;
}

void BossBase::OnSystemUpdate() {
    if (isMoveAround) {
        const BossView view = BossView::Current();
        const eng::Vec2 size = col ? col->size() : eng::Vec2{2.4f, 1.6f};
        const float w = size.x, h = size.y;
        eng::Vec3 pos = transform().position();
        // At the default angle of 60 the turned direction keeps at least half its length pointing
        // inward, so the boss leaves the edge whatever the draw.
        if (view.left >= pos.x - w / 2) moveDir = RandomTurn(kRight);
        if (view.right <= pos.x + w / 2) moveDir = RandomTurn(kLeft);
        // The vertical edges set the sign rather than flip it, so a boss still inside a zone on the next
        // frame keeps heading out of it instead of shaking in place.
        if (view.top <= pos.y + h) moveDir = eng::Vec2{moveDir.x, -std::fabs(moveDir.y)}.Normalized();
        // With the authored view, downLimit 1 and a height of 1.6, the boss turns upward once its
        // centre is at 1.8 or lower.
        if (pos.y - h / 2 <= view.centreY + downLimit) moveDir = eng::Vec2{moveDir.x, std::fabs(moveDir.y)}.Normalized();
        const float dt = eng::Time::deltaTime();
        pos.x += moveDir.x * dt;
        pos.y += moveDir.y * dt;
        pos.z = 0;
        transform().SetPosition(pos);
    }
    OnParentUpdate();
}

eng::Vec2 BossBase::PlayerPosition() {
    if (PlayerMaster* player = PlayerMaster::instanceOrNull(); player && player->node().activeInHierarchy())
        return player->transform().position().xy();
    const BossView view = BossView::Current();
    // In the authored view this is (0, -2).
    return {0, view.centreY - 0.2f * view.height};
}

eng::Vec2 BossBase::UnitToward(eng::Vec2 from, eng::Vec2 to) {
    const eng::Vec2 d = to - from;
    const float len = d.Length();
    return len < 0.00001f ? eng::Vec2{} : d / len;
}

void BossBase::Reflect(eng::Reflector& r) {
    r("col", col);
    r("hpBar", hpBar);
    r("downLimit", downLimit);
    r("angle", angle);
    r("idle", idle);
}

}  // namespace orbitwing
