#include "app/scenarios/BossDuel.h"

#include "app/scenarios/BattleStage.h"
#include "engine/app/Engine.h"
#include "engine/object/Node.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Time.h"
#include "game/boss/CameraShake.h"
#include "game/config/ConfigManager.h"
#include "game/enemy/EnemyVFX.h"
#include "game/fx/EffectCam.h"
#include "game/player/LocalPool.h"
#include "game/player/PickupPool.h"
#include "game/player/Ship.h"
#include "game/wave/W_Boss.h"
#include "game/wave/path/WaveType.h"

namespace orbitwing {

ENG_COMPONENT(DuelPlayerBody);
ENG_COMPONENT(DuelDirector);

eng::Routine DuelDirector::Run() {
    // Set-up waits until Init has run to its end. The flag goes up only after StartWave, so a
    // caller that sees it without a boss knows the wave brought none.
    co_await wave->Init();
    wave->SetupWave();
    co_await eng::wait::Seconds{1};
    wave->StartWave();
    started = true;
}

bool BossDuel::Build(eng::Engine& engine, const Options& options, std::string& error) {
    const ShipCfR* record = BattleStage::TablesAndShip(engine, options.ship, error);
    if (!record) return false;
    // Checked before the first node is made, so a wrong id leaves no half-built stage.
    if (!ConfigManager::ins().boss.Get(options.boss)) {
        error = "no boss " + std::to_string(options.boss) + " in BossCf";
        return false;
    }
    BattleStage::ArtAndSound(engine);
    BattleStage::Camera(engine, "bg_space_3").AddComponent<CameraShake>();
    eng::Node& effectCam = eng::Node::Create("Effect Camera");
    effectCam.transform().SetPosition({0, 0, -10});
    effectCam.AddComponent<eng::Camera>().orthographicSize = 5;
    effectCam.AddComponent<EffectCam>().Deactive();

    eng::Node::Create("LocalPool").AddComponent<LocalPool>();
    eng::Node::Create("PickupPool").AddComponent<PickupPool>();
    eng::Node& vfxNode = eng::Node::Create("EnemyVFX");
    vfxNode.SetActive(false);
    EnemyVFX& vfx = vfxNode.AddComponent<EnemyVFX>();
    vfx.mainBossDeadTemplate = "Boss/BossDeath_Main";
    vfx.key = {"white", "yellow"};
    vfx.colors = {{1, 1, 1, 1}, {1, 0.92f, 0.45f, 1}};
    vfxNode.SetActive(true);

    // The player: a ship at the fly-in point that fires up the screen, and a body that takes the hits.
    eng::Node& player = eng::Node::Create("Player");
    player.setLayer(6);
    player.transform().SetPosition({0, -2, 0});
    player.AddComponent<eng::CircleCollider2D>().setRadius(0.15f);
    body = &player.AddComponent<DuelPlayerBody>();
    body->god = options.god;
    shoot = &player.AddComponent<PlayerShoot>();
    ShipAnimSys& anim = player.AddComponent<ShipAnimSys>();
    boosters = &player.AddComponent<BoosterProcessor>();
    // Setup receives this duel as the player's master, whose getters hand out shoot and boosters,
    // so both are assigned by now.
    shoot->Setup(this);
    anim.Setup(this);
    eng::Node* shipNode = eng::Instantiate(record->Template(), &player);
    // A template that gives no node and one without a Ship end in the same error.
    Ship* ship = shipNode ? shipNode->GetComponent<Ship>() : nullptr;
    if (!ship) {
        error = "the template " + record->Template() + " has no ship";
        return false;
    }
    ship->Setup(*record);
    shoot->ChangeShip(ship);
    anim.RestartCurStage();
    anim.ToStart();
    // Stored one short, with the last step left to Upgrade: an option of 3 stores 2 before the
    // call.
    shoot->curUpgrade = options.upgrade - 1;
    shoot->Upgrade();

    // The boss wave, as a level builds it, and its life cycle as a level mode runs it.
    Wave_Data data;
    data.name = "boss_duel";
    data.type = WaveType::BOSS;
    data.bossId = options.boss;
    eng::Node& level = eng::Node::Create("Level");
    wave = Wave::Build(data, &level);
    if (!wave) {
        error = "the boss wave could not be built";
        return false;
    }
    director = &level.AddComponent<DuelDirector>();
    // Set before the routine starts, since Run uses the wave from its first line.
    director->wave = wave;
    director->StartRoutine(director->Run());
    return true;
}

BossBase* BossDuel::Boss() const {
    // The cast of a null wave gives null, so this may be asked before Build.
    auto* w = dynamic_cast<W_Boss*>(wave);
    return w ? dynamic_cast<BossBase*>(w->boss.get()) : nullptr;
}

std::vector<FSMState*> BossDuel::Attacks() const {
    BossBase* boss = Boss();
    return boss ? boss->shootBehaviors : std::vector<FSMState*>{};
}

int BossDuel::BigDrumsticks() const {
    int n = 0;
    if (PickupPool* pickups = PickupPool::instanceOrNull())
        for (const eng::Ref<Pickup>& p : pickups->kfcBig.list())
            if (p && p->node().activeInHierarchy()) ++n;
    return n;
}

void BossDuel::Step() {
    BossBase* boss = Boss();
    // The -1 start value lets this pass once, so overAtDeath holds the answer of that single
    // frame.
    if (boss && boss->IsDeath() && deathTime < 0) {
        deathTime = eng::Time::realtimeSinceStartup();
        overAtDeath = wave->IsOver();
    }
    // Needs no boss, which may be gone by now. Real time is used because scaled time stands still
    // in the freeze: death at 12.0 and running again at 14.5 make 2.5 seconds. If time never
    // stopped, both marks fall in the same frame.
    if (deathTime >= 0 && resumedTime < 0 && eng::Time::timeScale() > 0) {
        resumedTime = eng::Time::realtimeSinceStartup();
        paidDrumsticks = BigDrumsticks();
    }
}

}  // namespace orbitwing
