#include "app/autopilot/BattleSight.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Node.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/core/QCameraExt.h"
#include "game/enemy/EnemyDuckBase.h"
#include "game/enemy/EnemyDuckSpecial.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/level/LevelManager.h"
#include "game/player/LocalPool.h"
#include "game/player/PlayerDetect.h"
#include "game/player/PlayerMaster.h"
#include "game/player/PlayerMovement.h"
#include "game/wave/Enemy_Controled_Pingpong.h"
#include "game/wave/Enemy_Controlled_Spin_3.h"
#include "game/wave/W_Spin_3.h"

namespace orbitwing {

namespace {

constexpr int kShipLayer = 6;
constexpr int kBodyLayer = 7;
constexpr int kPickupLayer = 8;
constexpr int kHazardLayer = 9;
constexpr float kChargeLeft = 0.1f;  // a charge with less of its way left than this is over
constexpr eng::LayerMask kSeenMask{(1u << kBodyLayer) | (1u << kPickupLayer) | (1u << kHazardLayer)};

// The movement on a collider's object or one of its parents, or none.
PlayerMovement* MovementOf(eng::Collider2D& c) {
    for (eng::Node* n = &c.node(); n != nullptr; n = n->parent())
        if (PlayerMovement* m = n->GetComponent<PlayerMovement>()) return m;
    return nullptr;
}

// The enemy a collider belongs to (on its object or a parent), or none.
EnemyBase* EnemyOf(eng::Collider2D& c) {
    for (eng::Node* n = &c.node(); n != nullptr; n = n->parent())
        if (EnemyBase* e = n->GetComponent<EnemyBase>()) return e;
    return nullptr;
}

// How much an enemy puts into the air, as its look tells a player: the shots of one volley (an aimed
// shot counts two, it follows the ship), three more for a duck that dashes at the ship; a boss part
// counts as a heavy shooter, anything else as harmless.
float DangerOf(const EnemyBase& e) {
    if (dynamic_cast<const EnemyDuckSpecial*>(&e) != nullptr) return 7;
    const auto* normal = dynamic_cast<const NormalEnemyBase*>(&e);
    if (normal == nullptr) return 5;
    if (normal->cfR == nullptr) return 0;
    static constexpr float kVolley[] = {0, 1, 2, 3, 2, 7};
    const int shots = normal->cfR->ShootCount();
    return (shots >= 1 && shots <= 5 ? kVolley[shots] : 0.0f) + (normal->cfR->IsChase() ? 3.0f : 0.0f);
}

// A chaser resting between dashes (its look gives it away) sets off at the ship at its dash speed; 0
// for anything else.
float DashSpeedOf(const EnemyBase& e) {
    const auto* duck = dynamic_cast<const EnemyDuckBase*>(&e);
    if (duck == nullptr || !duck->idle.isChase || duck->currentState != &duck->idle) return 0;
    return duck->idle.moveSpeed;
}

// The running wave when it is a formation of orbiting groups that has begun charging the ship, or none.
const W_Spin_2* ChargingWave() {
    const LevelManager* level = LevelManager::instanceOrNull();
    if (level == nullptr) return nullptr;
    const LM_Norm& norm = level->norm;
    if (norm.index < 0 || norm.index >= static_cast<int>(norm.waves.size())) return nullptr;
    const auto* spin = dynamic_cast<const W_Spin_2*>(norm.waves[static_cast<size_t>(norm.index)].get());
    return spin != nullptr && spin->isCompleteSetting ? spin : nullptr;
}

// Where the centre of `group`, one of the orbiting groups of `wave`, is and heads; false for another group.
bool ChargeOf(const W_Spin_2& wave, const W_Spin_N_Data* group, eng::Vec2& centre, eng::Vec2& to) {
    if (group == nullptr) return false;
    if (group == wave.left.get()) {
        to = wave.leftMove;
    } else if (group == wave.right.get()) {
        to = wave.rightMove;
    } else if (const auto* three = dynamic_cast<const W_Spin_3*>(&wave); three != nullptr && group == three->center.get()) {
        to = three->centerMove;
    } else {
        return false;
    }
    centre = group->centerPos;
    return true;
}

// The charge an enemy's formation sent it on, as its flight tells a player: a lunger climbing to its
// band lunges through where the ship is to a little beyond (and once under way, to where it aimed); an
// orbiting enemy is carried along with its group's centre as that charges past the ship. `mid` is its
// bounds' centre now, `ship` the ship's, `charging` the running wave of orbiting groups (or none);
// nothing is set for an enemy on no such charge.
void StrikeOf(const EnemyBase& e, eng::Vec2 mid, eng::Vec2 ship, const W_Spin_2* charging, SightPoint& out) {
    const auto* normal = dynamic_cast<const NormalEnemyBase*>(&e);
    if (normal == nullptr || !normal->controlled || normal->currentState != normal->controlled.get()) return;
    const eng::Vec2 offset = mid - normal->transform().position().xy();  // bounds' centre from the origin
    if (const auto* orbit = dynamic_cast<const Enemy_Controlled_Spin_3*>(normal->controlled.get())) {
        eng::Vec2 centre, to;
        if (charging == nullptr || orbit->stage != Enemy_Controlled_Spin_3_Stage::IDLE ||
            !ChargeOf(*charging, orbit->waveData.get(), centre, to) || eng::Vec2::Distance(centre, to) < kChargeLeft)
            return;
        out.strikeFrom = mid;
        out.strikeTo = mid + (to - centre);
        return;
    }
    const auto* lunge = dynamic_cast<const Enemy_Controled_Pingpong*>(normal->controlled.get());
    if (lunge == nullptr) return;
    if (lunge->stage == Enemy_Controled_PingPong_Stage::START) {
        out.strikeFrom = lunge->startGotoPos.xy() + offset;
        const eng::Vec2 way = ship - out.strikeFrom;
        const float length = way.Length();
        out.strikeTo = length > 1e-4f ? ship + way * (Enemy_Controled_Pingpong::overDistance / length) : ship;
    } else if (lunge->stage == Enemy_Controled_PingPong_Stage::ATTACK) {
        out.strikeFrom = mid;
        out.strikeTo = lunge->attackPoint.xy() + offset;
    }
}

// The box [centre - (view - extent) / 2, centre + (view - extent) / 2] on one axis, ordered, as the
// movement keeps the ship.
void ShipAxis(float centre, float view, float extent, float& lo, float& hi) {
    const float half = (view - extent) / 2;
    lo = std::min(centre - half, centre + half);
    hi = std::max(centre - half, centre + half);
}

// The radius of a circle round a bullet's hit test, centred as its bounds are.
float BulletRadius(const BulletParam& param) {
    switch (param.detectType) {
        case BulletDetectType::RAY: return std::max(param.detectRange, 0.0f) / 2;
        case BulletDetectType::CIRCLE: return std::fabs(param.detectRange);
        case BulletDetectType::BOX: return param.detectBoxRange.Length() / 2;
    }
    return 0;
}

// The bounds of a bullet's hit test at its detection point.
eng::Aabb BulletReach(const Bullet& b) {
    const eng::Transform& t = b.transform();
    const eng::Vec2 dir = t.up();
    const eng::Vec2 p = t.position().xy() + b.offset.xy();
    const BulletParam& param = *b.param;
    switch (param.detectType) {
        case BulletDetectType::RAY: return eng::Aabb::OfSegment(p, dir, std::max(param.detectRange, 0.0f));
        case BulletDetectType::CIRCLE: {
            const float r = std::fabs(param.detectRange);
            return eng::Aabb::Around(p, {r, r});
        }
        case BulletDetectType::BOX: {
            const float r = param.detectBoxRange.Length() / 2;
            return eng::Aabb::Around(p, {r, r});
        }
    }
    return eng::Aabb::Around(p, {});
}

}  // namespace

BattleSight::BattleSight() {
    found_.reserve(BattleSnapshot::kMaxThreats + 2 * BattleSnapshot::kMaxPoints);
    seen_.reserve(found_.capacity());
    seenBefore_.reserve(found_.capacity());
}

const BattleSnapshot& BattleSight::Look(float frameTime) {
    snap_.Clear();
    snap_.frameTime = frameTime;
    const QCameraExt* view = QCameraExt::instanceOrNull();
    FindShip();
    PlayerMovement* ship = ship_.get();
    if (view == nullptr || view->Height() <= 0 || eng::Camera::Main() == nullptr || ship == nullptr ||
        !ship->isActiveAndEnabled() || !ship->CanMove()) {
        seen_.clear();
        seenBefore_.clear();
        return snap_;
    }
    snap_.engaged = true;
    snap_.ship = ship->transform().position().xy();
    snap_.moveSpeed = ship->moveSpeed;
    ShipAxis((view->Left() + view->Right()) / 2, view->Width(), ship->shipWidth, snap_.shipMin.x, snap_.shipMax.x);
    ShipAxis((view->Down() + view->Up()) / 2, view->Height(), ship->shipHeight, snap_.shipMin.y, snap_.shipMax.y);
    ReadBullets();
    ReadColliders(frameTime);
    return snap_;
}

void BattleSight::FindShip() {
    PlayerMovement* found = nullptr;
    shipRadius_ = kShipRadius;
    contactRange_ = kContactRange;
    if (PlayerMaster* master = PlayerMaster::instanceOrNull()) {
        found = master->movement;
        if (master->detect != nullptr) contactRange_ = master->detect->deadRange;  // the sweep's own reach
    }
    const QCameraExt* view = QCameraExt::instanceOrNull();
    if (view == nullptr) {
        ship_ = found;
        return;
    }
    // The ship's own hit circle on layer 6 (and the ship itself when no controller names it).
    const eng::Vec2 centre{(view->Left() + view->Right()) / 2, (view->Down() + view->Up()) / 2};
    const float radius = std::hypot(view->Width(), view->Height());
    eng::Physics2D::OverlapCircleAll(centre, radius, eng::LayerMask::Of(kShipLayer), found_);
    for (eng::Collider2D* c : found_) {
        PlayerMovement* m = MovementOf(*c);
        if (m == nullptr || (found != nullptr && m != found)) continue;
        found = m;
        const eng::Aabb b = c->worldBounds();
        shipRadius_ = std::max(b.max.x - b.min.x, b.max.y - b.min.y) / 2;
        break;
    }
    ship_ = found;
}

void BattleSight::ReadBullets() {
    LocalPool* pools = LocalPool::instanceOrNull();
    if (pools == nullptr) return;
    for (const eng::Ref<Bullet>& ref : pools->enemyBullets.list()) {
        const Bullet* b = ref.get();
        if (b == nullptr || !b->param || !b->node().activeInHierarchy()) continue;
        const eng::Aabb reach = BulletReach(*b);
        const eng::Vec2 velocity = b->transform().up() * b->param->moveSpeed;
        const SightThreat shot{(reach.min + reach.max) * 0.5f, (reach.max - reach.min) * 0.5f, velocity, shipRadius_,
                               BulletRadius(*b->param)};
        if (!snap_.AddThreat(shot)) return;
    }
}

void BattleSight::ReadColliders(float frameTime) {
    std::swap(seen_, seenBefore_);
    seen_.clear();
    cursor_ = 0;
    const QCameraExt& view = QCameraExt::ins();
    const eng::Vec2 centre{(view.Left() + view.Right()) / 2, (view.Down() + view.Up()) / 2};
    // Half the view's diagonal and a margin: whatever is about to come in is seen too.
    const float radius = std::hypot(view.Width(), view.Height()) / 2 + 1;
    eng::Physics2D::OverlapCircleAll(centre, radius, kSeenMask, found_);
    const W_Spin_2* charging = ChargingWave();
    for (eng::Collider2D* c : found_) {
        const eng::Aabb b = c->worldBounds();
        const eng::Vec2 mid = (b.min + b.max) * 0.5f;
        const eng::Vec2 velocity = VelocityOf(c, mid, frameTime);
        const int layer = c->node().layer();
        if (layer == kPickupLayer) {
            BattleSnapshot::AddPoint(snap_.pickups, {mid, velocity});
            continue;
        }
        const EnemyBase* e = layer == kBodyLayer ? EnemyOf(*c) : nullptr;
        snap_.AddThreat({mid, (b.max - b.min) * 0.5f, velocity, contactRange_, 0, e != nullptr ? DashSpeedOf(*e) : 0});
        if (layer != kBodyLayer) continue;
        SightPoint enemy{mid, velocity, c};
        if (e != nullptr) {
            enemy.danger = DangerOf(*e);
            enemy.hp = static_cast<float>(std::max(e->hp, 0));
            StrikeOf(*e, mid, snap_.ship, charging, enemy);
        }
        BattleSnapshot::AddPoint(snap_.enemies, enemy);
    }
}

eng::Vec2 BattleSight::VelocityOf(const void* owner, eng::Vec2 centre, float frameTime) {
    eng::Vec2 velocity;
    // The lists come in the collision world's stable order, so the match is usually at the cursor.
    const size_t n = seenBefore_.size();
    for (size_t i = 0; i < n; ++i) {
        const Seen& s = seenBefore_[(cursor_ + i) % n];
        if (s.owner != owner) continue;
        cursor_ = (cursor_ + i + 1) % n;
        if (frameTime <= 0) {
            velocity = s.velocity;  // paused: nothing moved, it keeps the velocity it had
        } else {
            velocity = (centre - s.centre) / frameTime;
            if (velocity.Length() > kJumpSpeed) velocity = {};
        }
        break;
    }
    if (seen_.size() < seen_.capacity()) seen_.push_back({owner, centre, velocity});
    return velocity;
}

}  // namespace orbitwing
