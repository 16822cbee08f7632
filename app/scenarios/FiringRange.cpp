/*
 * Sets up a ship firing at rows of targets and keeps the tallies of shots, hits, damage and kills.
 * Build loads the tables and stage, assembles the player from templates, places the ducks or the
 * game's enemies, and ends with Warm, which exercises what a battle would otherwise grow later.
 * The first Step puts the warmed pools away; after that each Step moves the ducks, revives the
 * dead and compares bullet states with the previous frame to count shots. A duck tallies its own
 * hits, while its Dead and Alive states switch its body and collider.
 */
#include "app/scenarios/FiringRange.h"

#include <cmath>
#include <string>

#include "app/scenarios/BattleStage.h"
#include "engine/app/Engine.h"
#include "engine/object/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/config/ConfigManager.h"
#include "game/core/QCameraExt.h"
#include "game/data/DataAPIController.h"
#include "game/enemy/EnemyVFX.h"
#include "game/fx/SFXManager.h"
#include "game/fx/SpriteRecipes.h"
#include "game/player/LocalPool.h"
#include "game/player/S_05.h"

namespace orbitwing {

namespace {
const char* const kSkins[] = {"default", "vitcon1", "vitbom1", "vitcbg1", "vitcon2"};
constexpr float kRespawnSeconds = 1.5f;
}  // namespace

// Both states read sys unchecked in OnEnter, so the back pointers must be set before either is
// entered. Spawn and idle are the same state, so a duck has no separate entrance step.
void RangeTarget::OnCreate() {
    dead.sys = this;
    alive.sys = this;
    deadState = &dead;
    spawnState = &alive;
    idleState = &alive;
}

void RangeTarget::OnDamage(const DamageInfor& infor) {
    // Tallied before the base class handles the hit, so the killing shot still finds the duck
    // alive and counts. The full damage is added, not just what the duck had left: 25 on a duck
    // with 10 hit points adds 25.
    if (!IsDeath() && !Invulnerable()) {
        ++hits;
        damage += infor.dmg;
    }
    EnemyBase::OnDamage(infor);
}

void RangeTarget::OnDamageUI() {
    if (!body) return;
    // A fresh hit replaces whatever track 0 is playing, so rapid fire restarts the flinch; idle is
    // queued behind it to loop again.
    body->state().SetAnimation(0, "hit", false);
    body->state().AddAnimation(0, "idle", true, 0);
}

void RangeTarget::Dead::OnEnter() {
    ++sys->kills;
    // Starts the respawn clock that Step advances.
    sys->deadFor = 0;
    if (EnemyVFX* vfx = EnemyVFX::instanceOrNull()) vfx->PlayDuckDead("default", sys->transform().position());
    SFXManager::ins().PlayDuckHit();
    // Only the drawn child and the collider are switched off. The target's own node stays active,
    // so it keeps its place in the sway, and Alive::OnEnter has to undo both.
    if (sys->body) sys->body->node().SetActive(false);
    if (auto* col = sys->node().GetComponent<eng::BoxCollider2D>()) col->setEnabled(false);
}

void RangeTarget::Alive::OnEnter() {
    sys->hp = sys->maxHp;
    if (sys->body) sys->body->node().SetActive(true);
    if (auto* col = sys->node().GetComponent<eng::BoxCollider2D>()) col->setEnabled(true);
}

bool FiringRange::Build(eng::Engine& engine, const Options& options, std::string& error) {
    options_ = options;
    const ShipCfR* record = BattleStage::TablesAndShip(engine, options.ship, error);
    if (!record) return false;
    // The level is changed on a copy, which is then stored back before the ship is set up. At 0
    // the player's stored record is left alone.
    if (options.robot > 0) {
        RobotData robot = *DataAPIController::ins().GetRobotData(options.ship);
        robot.level = options.robot;
        DataAPIController::ins().UpdateRobotData(robot);
    }
    BattleStage::ArtAndSound(engine);
    BattleStage::Camera(engine, "bg_space_2");

    eng::Node::Create("LocalPool").AddComponent<LocalPool>();
    // One flag per pooled player bullet, all starting as inactive; CountShots matches flags to
    // bullets by index.
    wasActive_.assign(LocalPool::ins().playerBullets.list().size(), 0);

    // Death effects: feathers for the ducks, coloured by skin as the game's are.
    eng::Node& vfxNode = eng::Node::Create("EnemyVFX");
    // Kept inactive until the effects, keys and colours are filled in, so the component goes live
    // with its lists complete.
    vfxNode.SetActive(false);
    EnemyVFX& vfx = vfxNode.AddComponent<EnemyVFX>();
    if (eng::Node* feathers = eng::Instantiate("Fx/Duck_Feathers", &vfxNode))
        if (auto* ps = feathers->GetComponentInChildren<eng::ParticleSystem>(true)) {
            ps->Stop(true, eng::ParticleSystem::StopMode::EmittingAndClear);
            vfx.duckDeaths.emplace_back(ps);
        }
    if (eng::Node* puff = eng::Instantiate("Fx/Explosion_Small", &vfxNode))
        if (auto* ps = puff->GetComponentInChildren<eng::ParticleSystem>(true)) {
            ps->Stop(true, eng::ParticleSystem::StopMode::EmittingAndClear);
            vfx.duckDeaths.emplace_back(ps);
        }
    vfx.key = {"white", "yellow"};
    vfx.colors = {{1, 1, 1, 1}, {1, 0.92f, 0.45f, 1}};
    vfxNode.SetActive(true);

    // The player: weapon, forms, boosters, and the chosen ship from its template.
    eng::Node& player = eng::Node::Create("Player");
    player.setLayer(6);
    player.transform().SetPosition({0, -3.3f, 0});
    eng::Instantiate("Templates/BuffAura", &player);
    shoot = &player.AddComponent<PlayerShoot>();
    anim = &player.AddComponent<ShipAnimSys>();
    boosters = &player.AddComponent<BoosterProcessor>();
    // The range itself is the master handed to each part. shoot and boosters are assigned before
    // the first Setup, so a part asking the master for either does not get null.
    shoot->Setup(this);
    anim->Setup(this);
    if (eng::Node* gear = eng::Instantiate("Templates/PlayerShield", &player)) shield = gear->GetComponent<PlayerShield>();
    if (shield) shield->Setup(this);
    launcher = &player.AddComponent<PlayerRocketLauncher>();
    if (eng::Node* rocket = eng::Instantiate("Templates/RocketBooster", &player)) launcher->rocket = rocket->GetComponent<RocketBooster>();
    launcher->Setup(this);
    eng::Node* shipNode = eng::Instantiate(record->Template(), &player);
    ship = shipNode ? shipNode->GetComponent<Ship>() : nullptr;
    // The shield and the rocket may be missing and are checked where they are used, but a range
    // without a ship is useless, so this ends the build.
    if (!ship) {
        error = "the template " + record->Template() + " has no ship";
        return false;
    }
    ship->Setup(*record);
    shoot->ChangeShip(ship);
    anim->RestartCurStage();
    anim->ToStart();
    // Stores one less than the asked count and lets Upgrade make the last step: for 3, store 2,
    // then upgrade once.
    shoot->curUpgrade = options.upgrade - 1;
    shoot->Upgrade();
    if (options.buff) shoot->MaxUpgrade();

    // Three rows of ducks over the upper half of the view.
    for (int row = 0; row < 3 && options.enemies.empty(); ++row) {
        const int count = row == 1 ? 4 : 5;
        for (int i = 0; i < count; ++i) {
            eng::Node& n = eng::Node::Create("Target");
            n.setLayer(7);
            // Centres each row on x = 0. Five ducks run from -2.1 to 2.1 and four from -1.575 to
            // 1.575, so the middle row stands in the gaps of its neighbours.
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 1.05f;
            const eng::Vec2 home{x, 1.2f + 1.25f * static_cast<float>(row)};
            n.transform().SetPosition({home, 0});
            n.AddComponent<eng::BoxCollider2D>().setSize({0.55f, 0.6f});
            eng::Node& render = eng::Node::Create("Render", &n);
            render.transform().SetLocalScale({0.85f, 0.85f, 1});
            auto& body = render.AddComponent<eng::skel::SkeletonAnimation>();
            body.skin = kSkins[(row * 5 + i) % 5];
            body.animation = "idle";
            body.loop = true;
            body.sortingOrder = 10;
            body.SetData("ske_duck");
            RangeTarget& t = n.AddComponent<RangeTarget>();
            t.body = &body;
            t.home = home;
            // Offsets the sine by row and column, so that neighbours do not sway in step.
            t.phase = static_cast<float>(row) * 1.3f + static_cast<float>(i) * 0.4f;
            // Must come before SpawnNothing, because Alive::OnEnter refills hp from maxHp.
            t.hp = t.maxHp = options.targetHp;
            t.SpawnNothing();
            targets.push_back(&t);
        }
    }
    BuildEnemies();
    // Comes last because it needs every target in place and leaves the pools live for the first
    // Step to clear.
    Warm();
    return true;
}

void FiringRange::Warm() {
    // Everything a battle grows once: the targets' animation queues and collision slots, and every
    // sound's clip; afterwards the range allocates nothing.
    for (RangeTarget* t : targets) {
        t->body->state().SetAnimation(0, "hit", false);
        t->body->state().AddAnimation(0, "idle", true, 0);
        // The second pair plays a hit landing during a flinch, with idle already queued; the
        // closing call puts the duck back to plain idle.
        t->body->state().SetAnimation(0, "hit", false);
        t->body->state().AddAnimation(0, "idle", true, 0);
        t->body->state().SetAnimation(0, "idle", true);
    }
    // A death and a return once, so each state's name is known before the battle (the puff it plays is
    // put away with the pools after the first frame).
    if (!targets.empty()) {
        RangeTarget* first = targets.front();
        first->GotoState(&first->dead);
        first->GotoState(&first->alive);
        // Dead::OnEnter has just counted the trial death, which must not show in the results.
        first->kills = 0;
    }
    // Two passes, so that all the colliders are off at the same moment; switching each off and on
    // in a single loop would never have more than one off.
    for (RangeTarget* t : targets) t->node().GetComponent<eng::BoxCollider2D>()->setEnabled(false);
    for (RangeTarget* t : targets) t->node().GetComponent<eng::BoxCollider2D>()->setEnabled(true);
    if (RocketBooster* rocket = launcher->rocket.get()) {  // its effects' particle storage, sized once
        for (eng::ParticleSystem* effect : {rocket->travel.get(), rocket->explode.get()}) {
            if (!effect) continue;
            effect->Play();
            effect->Stop(true, eng::ParticleSystem::StopMode::EmittingAndClear);
        }
    }
    if (shield) {  // the bubble's material values exist from here on
        shield->PlayShield();
        shield->OnReset();
    }
    SFXManager& sound = SFXManager::ins();
    for (const std::string& name : sound.audioClips) sound.GetAudioClipByName(name);
    for (const eng::Ref<SFXItem>& player : sound.soundPlayers)
        if (player) player->node().SetActive(true);
    LocalPool::ins().WarmUp();
    warming_ = true;
}

void FiringRange::Step(float dt) {
    if (warming_) {  // one frame with everything live is enough
        warming_ = false;
        // Cleared before CountShots runs below. Its flags still say inactive, so warmed bullets
        // left live would each count as a shot.
        LocalPool::ins().OnReset();
        for (const eng::Ref<SFXItem>& player : SFXManager::ins().soundPlayers)
            if (player) player->node().SetActive(false);
    }
    time_ += dt;
    StepEnemies(dt);
    for (RangeTarget* t : targets) {
        const float sway = 0.35f * std::sin(time_ * 0.9f + t->phase);
        // Worked out from home each time, not added to the last position, so the sway cannot
        // drift: at most 0.35 sideways and 0.08 up or down. Dead ducks move too and return in
        // stride.
        t->transform().SetPosition({t->home.x + sway, t->home.y + 0.08f * std::sin(time_ * 2.1f + t->phase), 0});
        if (!t->IsDeath()) continue;
        t->deadFor += dt;
        if (t->deadFor >= kRespawnSeconds) t->SpawnNothing();
    }
    if (options_.buff && !shoot->IsBuff()) shoot->MaxUpgrade();
    if (shield && options_.shieldAt >= 0 && time_ - dt < options_.shieldAt && time_ >= options_.shieldAt) shield->StartShield();
    if (options_.rocketAt >= 0 && time_ - dt < options_.rocketAt && time_ >= options_.rocketAt) launcher->PlayRocket();
    CountShots();
}

void FiringRange::CountShots() {
    const auto& list = LocalPool::ins().playerBullets.list();
    for (size_t i = 0; i < list.size() && i < wasActive_.size(); ++i) {
        const bool now = list[i] && list[i]->node().activeSelf();
        // A bullet counts once, in the frame it is first seen active; an empty pool entry reads as
        // inactive.
        if (now && !wasActive_[i]) ++shots;
        wasActive_[i] = now ? 1 : 0;
    }
    if (auto* laser = dynamic_cast<S_05*>(ship)) {
        // The laser is counted by its timer instead: a value lower than last frame's means it
        // started over. Readings of 0.08, 0.12 and 0.02 give one shot, at the drop.
        if (laser->disableLaserTimeCount < lastLaserCount_) ++shots;
        lastLaserCount_ = laser->disableLaserTimeCount;
    }
}

int64_t FiringRange::Hits() const {
    int64_t n = 0;
    for (RangeTarget* t : targets) n += t->hits;
    return n;
}

int64_t FiringRange::Damage() const {
    int64_t n = 0;
    for (RangeTarget* t : targets) n += t->damage;
    return n;
}

int FiringRange::Kills() const {
    int n = 0;
    for (RangeTarget* t : targets) n += t->kills;
    return n;
}

}  // namespace orbitwing
