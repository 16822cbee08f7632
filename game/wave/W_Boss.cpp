/*
 * Builds a single boss from its config record and ties the wave's end to that boss. Setup makes
 * and places it, SetupWave sets it going, and IsOver watches it until OnOver removes boss and
 * wave. When Setup fails, `boss` stays empty, which IsOver reads as finished, so a bad record
 * cannot stall the game on this wave.
 */
#include "game/wave/W_Boss.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameGlobalParam.h"
#include "game/core/GameUltis.h"
#include "game/core/QCameraExt.h"

namespace orbitwing {

ENG_COMPONENT(W_Boss);

namespace {
const bool kBossJoined = GameUltis::RegisterWaveKind<W_Boss>(WaveType::BOSS);
}  // namespace

eng::Routine W_Boss::Setup(const Wave_Data& waveData, eng::Node* /*waveParent*/) {
    (void)kBossJoined;
    if (GameGlobalParam::LEVEL_MODE == Level_Mode::BOSS) dropTime = 5;
    const BossCfR* record = ConfigManager::ins().boss.Get(waveData.bossId);
    if (!record) {
        eng::Log::Error("Boss wave \"" + node().name() + "\" names boss " + std::to_string(waveData.bossId) +
                        ", which BossCf does not hold; the wave ends at once");
        co_return;
    }
    eng::Node* made = eng::Instantiate(record->Template(), &node());
    EnemyBase* enemy = made ? made->GetComponent<EnemyBase>() : nullptr;
    if (!enemy) {
        eng::Log::Error("Boss template " + record->Template() + (made ? " has no boss" : " could not be made") +
                        "; the wave ends at once");
        // Without this the object made from a template with no enemy on it would stay under the
        // wave.
        if (made) eng::Destroy(*made);
        co_return;
    }
    boss = enemy;
    const float height = QCameraExt::instanceOrNull() ? QCameraExt::instanceOrNull()->Height() : 10.0f;
    // One full view height up: y 10 for a height of 10, where a view centred on 0 ends at 5.
    made->transform().SetPosition({0, height, 0});
    if (auto* setup = dynamic_cast<ISetup*>(enemy)) setup->SetupFromWave(waveData);
    // The boss is fully set up before this one-frame wait.
    co_await eng::wait::NextFrame{};
}

void W_Boss::SetupWave() {
    if (EnemyBase* b = boss.get()) b->SpawnNothing();
}

std::vector<EnemyBase*> W_Boss::GetAllEnemies() {
    // Filled on the first call that finds a boss; later calls reuse the list, so the boss is not
    // added twice.
    if (enemies.empty() && boss) enemies.push_back(boss.get());
    return enemies;
}

bool W_Boss::IsOver() {
    EnemyBase* b = boss.get();
    return b == nullptr || b->IsDeath();
}

void W_Boss::OnOver() {
    // A wave already destroyed or inactive does nothing here, so neither object is destroyed
    // through it.
    if (!alive() || !node().activeInHierarchy()) return;
    if (EnemyBase* b = boss.get()) eng::Destroy(b->node());
    eng::Destroy(node());
}

}  // namespace orbitwing
