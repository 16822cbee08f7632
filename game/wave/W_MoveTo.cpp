#include "game/wave/W_MoveTo.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/config/ConfigManager.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/wave/WaveNotifyManager.h"
#include "game/wave/path/Follower.h"

namespace orbitwing {

namespace {

// Adds p unless it is already there, keeping first-insertion order.
void AddDistinct(std::vector<eng::Vec3>& points, eng::Vec3 p) {
    if (std::find(points.begin(), points.end(), p) == points.end()) points.push_back(p);
}

}  // namespace

eng::Routine W_MoveTo::Setup(const Wave_Data& waveData, eng::Node* /*waveParent*/) {
    // From here on the wave's own copy is read: it outlives every wait below, the argument may not.
    if (&waveData != &data) data = waveData;
    // The routine belongs to whoever awaits it, not to the wave: a wave destroyed between two steps
    // (its battle ended) stops here instead of building into freed memory.
    const eng::Ref<W_MoveTo> self(this);
    std::vector<eng::Vec3> markers;
    pathDic.clear();
    for (const MP_Path_Data& p : data.paths) pathDic[p.id] = p;
    co_await eng::wait::Seconds{wait};
    if (!self) co_return;
    for (size_t i = 0; i < data.followers.size(); ++i) {
        if (EnemyBase* enemy = CreateEnemy(data.followers[i])) {
            SetupForEachEnemy(*enemy);
            enemies.emplace_back(enemy);
            AddDistinct(markers, enemy->transform().position());
        }
        co_await eng::wait::Seconds{wait};
        if (!self) co_return;
    }
    WaveNotifyManager::ins().Notify(markers);
    timeCount = 0;
    waitTime = data.finishFollowTime;
    ExtraSetup();
}

EnemyBase* W_MoveTo::CreateEnemy(const MP_Follower_Data& follower) {
    const EnemyCfR* record = ConfigManager::ins().enemy.Get(follower.enemyId);
    if (record == nullptr) {
        eng::Log::Error("Wave \"" + data.name + "\" names enemy " + std::to_string(follower.enemyId) +
                        ", which the enemy table does not have; that enemy is left out");
        return nullptr;
    }
    eng::Node* made = eng::Instantiate(record->Template(), &node());
    EnemyBase* enemy = made != nullptr ? made->GetComponent<EnemyBase>() : nullptr;
    if (enemy == nullptr) {
        eng::Log::Error("Wave \"" + data.name + "\": \"" + record->Template() + "\" makes no enemy; it is left out");
        if (made != nullptr) eng::Destroy(*made);
        return nullptr;
    }
    enemy->transform().SetPosition({Follower::AboveTheView(), 0});
    if (auto* normal = dynamic_cast<NormalEnemyBase*>(enemy)) {
        normal->Setup(&follower, &pathDic, nullptr);  // its follower, record, hit points and states
    } else if (Follower* path = made->GetComponent<Follower>()) {
        path->Setup(follower, pathDic);
    }
    return enemy;
}

void W_MoveTo::SetupWave() {
    for (const eng::Ref<EnemyBase>& enemy : enemies)
        if (enemy) enemy->SpawnFollow();
}

std::vector<EnemyBase*> W_MoveTo::GetAllEnemies() { return LiveEnemies(enemies); }

bool W_MoveTo::IsOver() {
    // An enemy whose object is already gone counts as dead.
    return std::all_of(enemies.begin(), enemies.end(), [](const eng::Ref<EnemyBase>& e) { return !e || e->isDeath; });
}

void W_MoveTo::OnOver() {
    for (const eng::Ref<EnemyBase>& enemy : enemies)
        if (enemy) eng::Destroy(enemy->node());
    eng::Destroy(node());
}

}  // namespace orbitwing
