#include "game/wave/W_Fall_Base.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Time.h"
#include "game/config/ConfigManager.h"
#include "game/core/QCameraExt.h"
#include "game/fx/LineParExt.h"
#include "game/wave/W_Exit_Electric_Param.h"
#include "game/wave/W_Ext_Electric.h"
#include "game/wave/path/Follower.h"

namespace orbitwing {

namespace {

constexpr float kFallingDropTime = 10;     // seconds between timed pickups in a falling wave
constexpr double kLinesPerPooledEnemy = 0.75;

}  // namespace

eng::Routine W_Fall_Base::Setup(const Wave_Data& waveData, eng::Node* waveParent) {
    // The wave's own copy is read from here on: it outlives every wait below, the argument may not. The
    // routine is its caller's, so a wave destroyed between two steps (its battle ended) stops here.
    if (&waveData != &data) data = waveData;
    const eng::Ref<W_Fall_Base> self(this);
    const eng::Ref<eng::Node> holder(waveParent);
    dropTime = kFallingDropTime;
    co_await eng::wait::Seconds{wait};
    if (!self) co_return;
    timeCount = 0;
    spawnRateCount = 0;
    isSpawn = false;
    const EnemyCfR* record = ConfigManager::ins().enemy.Get(data.bossId);
    if (record == nullptr) {
        eng::Log::Error("Falling wave \"" + data.name + "\" drops enemy " + std::to_string(data.bossId) +
                        ", which the enemy table does not have; it drops nothing");
    }
    for (int i = 0; record != nullptr && i < poolCapacity; ++i) {
        NormalEnemyBase* enemy = CreatePooled(*record);
        if (enemy == nullptr) break;  // the same template would fail again: the pool stays as it is
        if (enemies.size() == 1) {
            const QCameraExt& view = QCameraExt::ins();
            topPos = {0, view.Up() + 2 * enemy->height, 0};
            startX = view.Left() + 0.6f * enemy->width;
            lengthX = view.Width() - 1.2f * enemy->width;
        }
        co_await eng::wait::Seconds{wait};
        if (!self) co_return;
    }
    allEnemies.clear();
    for (const eng::Ref<NormalEnemyBase>& enemy : enemies) allEnemies.emplace_back(enemy.get());
    ExtraSetup(data, holder.get());
}

NormalEnemyBase* W_Fall_Base::CreatePooled(const EnemyCfR& record) {
    eng::Node* made = eng::Instantiate(record.Template(), &node());
    NormalEnemyBase* enemy = made != nullptr ? made->GetComponent<NormalEnemyBase>() : nullptr;
    if (enemy == nullptr) {
        eng::Log::Error("Falling wave \"" + data.name + "\": \"" + record.Template() +
                        "\" makes no normal enemy; the wave drops nothing more");
        if (made != nullptr) eng::Destroy(*made);
        return nullptr;
    }
    if (Follower* path = made->GetComponent<Follower>()) path->isUsing = false;
    enemy->Setup(nullptr, nullptr, &data);  // the record of bossId, scaled hit points, its states
    enemy->transform().SetPosition({0, QCameraExt::ins().Height(), 0});
    enemies.emplace_back(enemy);
    // Hidden and dead until dropped, without the effects or rewards of a kill.
    if (enemy->deadState != nullptr) enemy->GotoState(enemy->deadState, std::any(true));
    enemy->isDeath = true;
    made->SetActive(false);
    return enemy;
}

void W_Fall_Base::SetupWave() { isSpawn = true; }

std::vector<EnemyBase*> W_Fall_Base::GetAllEnemies() { return LiveEnemies(allEnemies); }

bool W_Fall_Base::IsOver() {
    if (timeCount < duration) return false;
    // An enemy whose object is already gone counts as dead.
    return std::all_of(enemies.begin(), enemies.end(),
                       [](const eng::Ref<NormalEnemyBase>& e) { return !e || e->isDeath; });
}

void W_Fall_Base::OnOver() { eng::Destroy(node()); }

void W_Fall_Base::OnUpdate() {
    if (!isStart) return;  // a harness may keep the wave active while it is built: the time starts with the wave
    const float dt = eng::Time::deltaTime();
    if (isSpawn) {
        spawnRateCount += dt;
        // The overshoot is kept, so the drops stay on their beat at any frame rate: a restart at 0 would
        // lose up to a frame per drop and the last row of a fixed pattern would miss the dropping time.
        if (spawnRateCount >= spawnRate) {
            spawnRateCount = spawnRate > 0 ? spawnRateCount - spawnRate : 0;
            SpawnEnemy();
        }
    }
    timeCount += dt;
    if (timeCount >= duration) isSpawn = false;
}

bool W_Fall_Base::IsFree(const eng::Ref<NormalEnemyBase>& enemy) {
    return enemy && enemy->isDeath && !enemy->node().activeSelf();
}

NormalEnemyBase* W_Fall_Base::DropEnemy(eng::Vec3 pos, eng::Vec3 dir) {
    const int count = static_cast<int>(enemies.size());
    for (int step = 0; step < count; ++step) {
        const int at = (poolIndex + step) % count;
        if (!IsFree(enemies[static_cast<size_t>(at)])) continue;
        NormalEnemyBase& enemy = *enemies[static_cast<size_t>(at)];
        poolIndex = (at + 1) % count;
        ReleaseLinks(enemy);
        enemy.SpawnNothing();
        enemy.transform().SetPosition(pos);
        enemy.Fall(moveDownSpeed, dir);
        return &enemy;
    }
    return nullptr;
}

NormalEnemyBase* W_Fall_Base::FirstEnemy() const { return enemies.empty() ? nullptr : enemies.front().get(); }

W_Ext_Electric* W_Fall_Base::Electric() const {
    const auto found = extDic.find(W_Ext_Type::ELECTRIC);
    return found != extDic.end() ? dynamic_cast<W_Ext_Electric*>(found->second.get()) : nullptr;
}

W_Ext_Electric* W_Fall_Base::SetupElectric() {
    W_Ext_Electric* electric = Electric();
    if (electric == nullptr) return nullptr;
    W_Exit_Electric_Param param;
    param.count = static_cast<int>(std::ceil(kLinesPerPooledEnemy * poolCapacity));
    electric->Setup(param);
    return electric;
}

LineParExt* W_Fall_Base::Link(W_Ext_Electric& electric, NormalEnemyBase* from, NormalEnemyBase* to) {
    if (from == nullptr || to == nullptr || from == to) return nullptr;
    if (!from->node().activeInHierarchy() || !to->node().activeInHierarchy()) return nullptr;
    LineParExt* line = electric.pool.Spawn();
    if (line == nullptr) return nullptr;
    line->SetAB(&from->node(), &to->node());
    line->CalUpdate();
    return line;
}

void W_Fall_Base::ReleaseLinks(NormalEnemyBase& end) {
    // A line lets go of a hidden end after the frame, but an entry can be dropped again within the frame
    // it died in: the old line must not span to its new place at the top.
    W_Ext_Electric* electric = Electric();
    if (electric == nullptr) return;
    eng::Node* held = &end.node();
    for (const eng::Ref<LineParExt>& line : electric->pool.list()) {
        if (!line || (line->a.get() != held && line->b.get() != held)) continue;
        line->SetAB(nullptr, nullptr);
        line->node().SetActive(false);
    }
}

}  // namespace orbitwing
