/*
 * Carries an enemy inside another one and swaps them when the outer one dies. Set-up picks a
 * shell, wires the states and builds the hatchling as a child held in its dead state. The egg's
 * death then wakes that child through SpawnNothing and moves the egg to waitForSpawnDead, which
 * polls the child each update. Once the child is dead or gone, the egg enters its dead state again
 * with a true argument.
 */
#include "game/enemy/EnemyEgg.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/config/ConfigManager.h"
#include "game/enemy/EnemySkinHandler.h"

namespace orbitwing {

ENG_COMPONENT(EnemyEgg);

namespace {
// The shell is cosmetic: its pick never draws from the gameplay stream.
eng::Rng& ShellRng() {
    static eng::Rng rng{0xE66u};
    return rng;
}
}  // namespace

void EnemyEgg::WireStates() {
    spawn.sys = this;
    idle.sys = this;
    dead.sys = this;
    dead.egg = this;
    waitForSpawnDead.sys = this;
    spawnState = &spawn;
    idleState = &idle;
    deadState = &dead;
}

void EnemyEgg::ExtraSetup(const MP_Follower_Data*, const PathDic*, const Wave_Data*) {
    if (!sprites.empty()) {
        // The upper bound is exclusive, so the result is a valid index; the same index picks the
        // burst colour, which keeps shell and burst matched.
        const size_t i = static_cast<size_t>(ShellRng().Range(0, static_cast<int>(sprites.size())));
        if (egg) egg->SetSprite(sprites[i]);
        if (par && i < colors.size()) par->SetStartColor(colors[i]);
    }
    WireStates();
    if (cfR) dead.Setup(*cfR);
    if (!boxCol) boxCol = node().GetComponent<eng::BoxCollider2D>();
    MakeHatchling();
}

void EnemyEgg::MakeHatchling() {
    // Set-up can run more than once on the same egg; a hatchling that still exists is kept rather
    // than doubled.
    if (spawnEnemy || !cfR) return;
    const EnemyCfR* record = ConfigManager::ins().enemy.Get(cfR->SpawnId());
    if (!record) {
        eng::Log::Error("Egg " + std::to_string(cfR->Id()) + " hatches enemy " + std::to_string(cfR->SpawnId()) +
                        ", which is not in EnemyCf; it hatches nothing");
        return;
    }
    eng::Node* child = eng::Instantiate(record->Template(), &node());
    NormalEnemyBase* enemy = child ? child->GetComponent<NormalEnemyBase>() : nullptr;
    // An egg is refused as a hatchling because its own set-up would make another hatchling, and a
    // record naming itself would recurse without end.
    if (!enemy || dynamic_cast<EnemyEgg*>(enemy)) {
        eng::Log::Error("Egg " + std::to_string(cfR->Id()) + " cannot hatch " + record->Template() +
                        "; it hatches nothing");
        if (child) eng::Destroy(*child);
        return;
    }
    spawnEnemy = enemy;
    child->transform().SetLocalPosition({0, 0, 0});
    enemy->SetEnemyConfig(*record);
    // Configuring comes first because some enemies, such as the saw, install their deadState only
    // during that set-up.
    if (enemy->deadState) enemy->GotoState(enemy->deadState, std::any(true));
}

bool EnemyEgg::OnDamage() { return currentState != &waitForSpawnDead; }

void EnemyEgg::ToIdle() {
    if (!isDeath && currentState != &waitForSpawnDead && idleState) GotoState(idleState);
}

void EnemyEgg::Reflect(eng::Reflector& r) {
    NormalEnemyBase::Reflect(r);
    r("egg", egg);
    r("par", par);
    r("sprites", sprites);
    r("colors", colors);
    r("boxCol", boxCol);
}

void EnemyEgg_Spawn::OnEntering() {
    if (sys->egg) sys->egg->setEnabled(true);
    // An egg spawned again (a pooled or practice egg) is whole again: its collider on, the hatchling back inside.
    if (sys->boxCol) sys->boxCol->setEnabled(true);
    NormalEnemyBase* hatchling = sys->spawnEnemy.get();
    // A hatchling already dead is left alone, so its death state is not entered twice.
    if (hatchling && !hatchling->isDeath && hatchling->deadState) hatchling->GotoState(hatchling->deadState, std::any(true));
}

void EnemyEgg_Dead::OnRealDead() {
    if (egg->boxCol) egg->boxCol->setEnabled(false);
    if (egg->par) egg->par->Play();
    if (NormalEnemyBase* hatchling = egg->spawnEnemy.get()) {
        hatchling->transform().SetLocalPosition({0, 0, 0});
        hatchling->SpawnNothing();
    }
    // The hatchling is a child of this node, so the node must be active for it to appear; only the
    // shell renderer is switched off.
    egg->node().SetActive(true);
    if (egg->egg) egg->egg->setEnabled(false);
    egg->GotoState(&egg->waitForSpawnDead);
}

// The egg reads as alive again while it waits, which is why ToIdle tests the current state as well
// as isDeath.
void EnemyEgg_WaitForSpawnDead::OnEnter() { sys->isDeath = false; }

void EnemyEgg_WaitForSpawnDead::OnUpdate() {
    NormalEnemyBase* hatchling = sys->spawnEnemy.get();
    // An egg whose hatchling could not be made also ends here, on its first update in this state,
    // instead of waiting for good.
    if (!hatchling || hatchling->isDeath) sys->GotoState(sys->deadState, std::any(true));
}

}  // namespace orbitwing
