// The firing range with the game's own enemies: ducks, special ducks and eggs from their templates,
// configured from their table records, idling in rows and firing their patterns at the ship; a killed
// enemy explodes, drops and comes back a moment later with full hit points.
#include <cmath>

#include "app/scenarios/FiringRange.h"
#include "engine/object/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/config/ConfigManager.h"
#include "game/enemy/EnemyDuckBase.h"
#include "game/enemy/EnemyEgg.h"
#include "game/player/PickupPool.h"

namespace orbitwing {

namespace {
constexpr float kEnemyRespawnSeconds = 2.0f;
constexpr int kPerRow = 5;
}  // namespace

void FiringRange::BuildEnemies() {
    if (options_.enemies.empty()) return;
    if (!PickupPool::instanceOrNull()) eng::Node::Create("PickupPool").AddComponent<PickupPool>();
    const int count = static_cast<int>(options_.enemies.size());
    const int rows = (count + kPerRow - 1) / kPerRow;
    for (int i = 0; i < count; ++i) {
        const EnemyCfR* record = ConfigManager::ins().enemy.Get(options_.enemies[static_cast<size_t>(i)]);
        if (!record) continue;
        eng::Node* n = eng::Instantiate(record->Template());
        NormalEnemyBase* e = n ? n->GetComponent<NormalEnemyBase>() : nullptr;
        if (!e) continue;
        const int row = i / kPerRow, col = i % kPerRow;
        const int inRow = std::min(kPerRow, count - row * kPerRow);
        const float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) / 2) * 1.05f;
        const float y = 1.2f + 1.3f * static_cast<float>(rows - 1 - row);
        n->transform().SetPosition({x, y, 0});
        e->SetEnemyConfig(*record);
        e->SpawnNothing();
        enemies.push_back(e);
    }
    enemyDeadFor_.assign(enemies.size(), -1);
    WarmEnemies();
}

void FiringRange::WarmEnemies() {
    // Each kind dies and comes back once before the battle: every state's name, every collider's slot,
    // every drop and the eggs' hatchlings exist from here on, so the range allocates nothing afterwards.
    for (NormalEnemyBase* e : enemies) {
        if (auto* duck = dynamic_cast<EnemyDuckBase*>(e); duck && duck->animSys) {
            duck->animSys->GotoState(&duck->animSys->hit);
            duck->animSys->GotoState(&duck->animSys->idle);
        }
        e->OnDamage(DamageInfor{e->hp});
        if (auto* egg = dynamic_cast<EnemyEgg*>(e); egg && egg->spawnEnemy) {
            egg->spawnEnemy->OnDamage(DamageInfor{egg->spawnEnemy->hp});
            egg->GotoState(egg->deadState, std::any(true));
        }
    }
    for (NormalEnemyBase* e : enemies) {
        e->hp = e->maxHp;
        e->SpawnNothing();
    }
    // Every pickup live and every enemy collider off at once, then all back: the collision lists reach
    // their largest size here.
    std::vector<eng::BoxCollider2D*> colliders;
    for (NormalEnemyBase* e : enemies) e->node().GetComponentsInChildren<eng::BoxCollider2D>(colliders, true);
    PickupPool* pickups = PickupPool::instanceOrNull();
    if (pickups)
        for (TK_Local_Pool<Pickup>* pool : {&pickups->buff, &pickups->upgrade, &pickups->gold, &pickups->kfcSmall,
                                            &pickups->kfcBig, &pickups->changeShip})
            for (const eng::Ref<Pickup>& p : pool->list())
                if (p) p->node().SetActive(true);
    for (eng::BoxCollider2D* c : colliders) c->setEnabled(false);
    if (pickups) pickups->OnReset();
    for (eng::BoxCollider2D* c : colliders) c->setEnabled(true);
}

void FiringRange::StepEnemies(float dt) {
    for (size_t i = 0; i < enemies.size(); ++i) {
        NormalEnemyBase* e = enemies[i];
        float& deadFor = enemyDeadFor_[i];
        if (!e->IsDeath()) {
            deadFor = -1;
            continue;
        }
        if (deadFor < 0) {
            ++enemyKills;
            deadFor = 0;
        }
        deadFor += dt;
        if (deadFor < kEnemyRespawnSeconds) continue;
        e->hp = e->maxHp;
        e->SpawnNothing();
        deadFor = -1;
    }
}

}  // namespace orbitwing
