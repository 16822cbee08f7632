/*
 * Adds return fire to a firing range and scores how its ship copes. Build lets the firing range
 * make the ship and ducks, then hangs the guard and movement on the ship's node and prepares shot
 * records, pickups and rocks. Each Step advances the firing range first, then the guns, drops and
 * rocks work from the state it left. Collected upgrades come back through the receiver methods,
 * which pass them to the ship's weapon. Step needs a successful Build, since it uses movement
 * unchecked.
 */
#include "app/scenarios/DodgeRange.h"

#include <algorithm>
#include <utility>

#include "engine/app/Engine.h"
#include "engine/object/Node.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/InputManager.h"
#include "game/core/QCameraExt.h"
#include "game/player/BulletParam.h"
#include "game/player/LocalPool.h"
#include "game/player/Pickup.h"
#include "game/player/PickupPool.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShoot.h"

namespace orbitwing {

namespace {

constexpr float kFireFrom = 1.0f;            // seconds of quiet before the first shot
constexpr eng::Vec2 kGun{0, 4.6f};           // the stream's and the fan's muzzle
constexpr float kStreamEvery = 0.18f;
constexpr float kStreamSpeed = 6;
constexpr float kAimedEvery = 0.6f;
constexpr float kAimedSpeed = 4.5f;
constexpr float kFanEvery = 1.2f;
constexpr float kFanSpeed = 3.5f;
constexpr float kDropEvery = 3;
constexpr float kRockEvery = 1.5f;
constexpr float kRockSpeed = 2.5f;
constexpr int kRocks = 6;
// Where drops and rocks come in, in turn.
constexpr float kDropX[] = {1.6f, -1.6f, 0.9f, -0.9f, 2.0f, -2.0f};
constexpr float kRockX[] = {-1.8f, 1.2f, -0.4f, 2.0f, 0.6f, -1.2f};

}  // namespace

bool DodgeRange::Build(eng::Engine& engine, const Options& options, std::string& error) {
    options_ = options;
    FiringRange::Options ro;
    ro.targetHp = 60;
    if (!range.Build(engine, ro, error)) return false;
    // The firing range's warm-up kills one duck and sets its count back to zero, so starting from
    // zero here pays no coins for that trial death.
    killsSeen_.assign(range.targets.size(), 0);

    eng::Node::Create("InputManager").AddComponent<InputManager>();
    eng::Node::Create("PickupPool").AddComponent<PickupPool>();
    eng::Node& player = range.shoot->node();
    player.AddComponent<eng::CircleCollider2D>().setRadius(0.15f);
    guard = &player.AddComponent<DodgeGuard>();
    guard->receiver = this;
    movement = &player.AddComponent<PlayerMovement>();
    movement->SetCanMove(true);

    // One record per gun: a change to a record reaches the shots already in flight.
    const auto look = engine.renderSystem().sprites().Get("ebullet_spark");
    for (auto [record, speed] : {std::pair{&streamShot_, kStreamSpeed}, {&aimedShot_, kAimedSpeed}, {&fanShot_, kFanSpeed}}) {
        *record = BulletParam::Make();
        BulletParam& p = **record;
        p.sprite = look;
        p.scale = {0.6f, 0.6f};
        p.moveSpeed = speed;
        // Layer 6 is where the firing range puts the player node, so these shots look for the ship
        // and not for the ducks on layer 7.
        p.hitMask = eng::LayerMask::Of(6);
        p.detectType = BulletDetectType::RAY;
        p.detectRange = 0.2f;
        p.dmgInfor.dmg = 1;
        p.dmgInfor.source = DmgSource::EnemyProjectile;
    }

    for (int i = 0; i < kRocks; ++i) {
        eng::Node& rock = eng::Node::Create("Rock");
        rock.setLayer(9);
        rock.AddComponent<eng::CircleCollider2D>().setRadius(0.3f);
        auto& look = rock.AddComponent<eng::SpriteRenderer>();
        look.SetSprite("bbullet_orb");
        look.sortingOrder = 14;
        rock.transform().SetLocalScale({2.2f, 2.2f, 1});
        rocks_.push_back(&rock);
    }
    // Every pickup and rock live once, so the collision world has a slot for each before the battle;
    // afterwards the range allocates nothing.
    PickupPool& pool = PickupPool::ins();
    for (TK_Local_Pool<Pickup>* kind : {&pool.buff, &pool.upgrade, &pool.gold, &pool.kfcSmall, &pool.kfcBig, &pool.changeShip})
        for (int i = 0; i < PickupPool::kPoolSize; ++i) PickupPool::SpawnFrom(*kind, {0, 20});
    pool.OnReset();
    for (eng::Node* rock : rocks_) rock->SetActive(false);
    return true;
}

void DodgeRange::Fire(const std::shared_ptr<BulletParam>& record, eng::Vec2 from, eng::Vec2 dir) {
    // When the pool has no bullet to give, the shot is dropped and left out of shotsFired.
    if (Bullet* b = LocalPool::ins().enemyBullets.Spawn()) {
        b->Shoot(record, from, dir);
        ++shotsFired;
    }
}

void DodgeRange::FireAll(float dt) {
    if (time_ < kFireFrom) return;
    const eng::Vec2 ship = movement->transform().position().xy();
    // The timer runs only while its gun is on, and restarts from zero rather than keeping the
    // remainder. At 60 frames a second, ten frames make 0.167 s and the eleventh 0.183 s, so the
    // stream fires every eleventh frame.
    if (options_.stream && (streamCount_ += dt) >= kStreamEvery) {
        streamCount_ = 0;
        Fire(streamShot_, kGun, {0, -1});
    }
    if (options_.aimed && (aimedCount_ += dt) >= kAimedEvery && !range.targets.empty()) {
        aimedCount_ = 0;
        for (size_t tries = 0; tries < range.targets.size(); ++tries) {
            // The turn moves on past dead ducks too, so the next search starts after the last duck
            // tried. One full round without a living duck ends the search, and the next chance
            // comes after another kAimedEvery.
            RangeTarget* t = range.targets[static_cast<size_t>(nextGunner_++) % range.targets.size()];
            if (t->IsDeath()) continue;
            const eng::Vec2 from = t->transform().position().xy();
            Fire(aimedShot_, from, (ship - from).Normalized());
            break;
        }
    }
    if (options_.fan && (fanCount_ += dt) >= kFanEvery) {
        fanCount_ = 0;
        // The five turns are -40, -20, 0, 20 and 40, so the middle shot goes straight down.
        for (int i = -2; i <= 2; ++i) Fire(fanShot_, kGun, eng::Vec2{0, -1}.Rotated(20.0f * static_cast<float>(i)));
    }
}

void DodgeRange::Drop(float dt) {
    PickupPool& pool = PickupPool::ins();
    // Coins burst from every duck killed.
    for (size_t i = 0; i < range.targets.size(); ++i) {
        RangeTarget* t = range.targets[i];
        if (t->kills <= killsSeen_[i]) continue;
        killsSeen_[i] = t->kills;
        for (int c = 0; c < 2; ++c)
            if (PickupPool::SpawnFrom(pool.gold, t->transform().position().xy())) ++dropped;
    }
    if (!options_.drops || (dropCount_ += dt) < kDropEvery) return;
    dropCount_ = 0;
    // Both the place and the kind follow the same counter: turn 0 is an upgrade at 1.6, turn 1 a
    // kfcSmall at -1.6. Even turns land on the positive entries of kDropX, so upgrades come in on
    // the right and kfcSmall on the left.
    const eng::Vec2 at{kDropX[nextDrop_ % 6], 4.5f};
    TK_Local_Pool<Pickup>& kind = nextDrop_ % 2 == 0 ? pool.upgrade : pool.kfcSmall;
    ++nextDrop_;
    if (PickupPool::SpawnFrom(kind, at)) ++dropped;
}

void DodgeRange::MoveRocks(float dt) {
    for (eng::Node* rock : rocks_) {
        if (!rock->activeSelf()) continue;
        eng::Vec3 p = rock->transform().position();
        p.y -= kRockSpeed * dt;
        rock->transform().SetPosition(p);
        // A fall from 5.6 to -5.6 at 2.5 a second takes about 4.5 s, while a rock's turn comes
        // round again after 6 x 1.5 = 9 s. Each is therefore put away well before it is reused;
        // more speed or fewer rocks must keep that margin.
        if (p.y < -5.6f) rock->SetActive(false);
    }
    if (!options_.rocks || time_ < kFireFrom || (rockCount_ += dt) < kRockEvery) return;
    rockCount_ = 0;
    eng::Node* rock = rocks_[static_cast<size_t>(nextRock_) % rocks_.size()];
    rock->transform().SetPosition({kRockX[nextRock_ % 6], 5.6f, 0});
    rock->SetActive(true);
    ++nextRock_;
}

void DodgeRange::Step(float dt) {
    time_ += dt;
    // Runs before the guns so that aimed shots leave from this frame's duck positions, and ducks
    // due back are already alive to take a turn.
    range.Step(dt);
    FireAll(dt);
    Drop(dt);
    MoveRocks(dt);
    const eng::Vec2 ship = movement->transform().position().xy();
    shipMin = {std::min(shipMin.x, ship.x), std::min(shipMin.y, ship.y)};
    shipMax = {std::max(shipMax.x, ship.x), std::max(shipMax.y, ship.y)};
    if (!QCameraExt::ins().IsInCamera2D(ship)) ++framesOutOfView;
}

void DodgeRange::OnUpgrade() {
    ++upgrades;
    range.shoot->Upgrade();
}

void DodgeRange::BuffMaxUpgrade() { range.shoot->MaxUpgrade(); }

// The ship stays the same whatever the id; the pickup is worth one weapon upgrade and is not added
// to upgrades.
void DodgeRange::OnChangeShip(int /*id*/) { range.shoot->Upgrade(); }

}  // namespace orbitwing
