/*
 * Carries the steps common to all wave kinds. Build turns a template or loaded data into an
 * inactive object with the matching behaviour; Init later attaches the extensions and awaits the
 * kind's own Setup with the stored data. StartWave activates the object and sets isStart, which
 * lets OnLateUpdate count toward the timed drops.
 */
#include "game/wave/Wave.h"

#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Time.h"
#include "game/core/GameConstant.h"
#include "game/core/GameUltis.h"
#include "game/core/QCameraExt.h"
#include "game/core/QCoreExt.h"
#include "game/enemy/EnemyBase.h"
#include "game/player/PickupPool.h"

namespace orbitwing {

Wave* Wave::Build(std::string_view waveTemplate, eng::Node* waveParent) {
    std::string error;
    std::optional<Wave_Data> loaded = Wave_Data::Load(waveTemplate, error);
    if (!loaded) {
        eng::Log::Error(error + "; the wave is skipped");
        return nullptr;
    }
    return Build(*loaded, waveParent);
}

Wave* Wave::Build(const Wave_Data& waveData, eng::Node* waveParent) {
    eng::Node& target = eng::Node::Create(waveData.name.empty() ? "Wave" : waveData.name);
    Wave* wave = GameUltis::AddWaveToGO(target, waveData.type);
    if (wave == nullptr) {
        eng::Log::Error("Wave \"" + waveData.name + "\" is of kind " + std::to_string(static_cast<int>(waveData.type)) +
                        ", which no wave behaviour serves; the wave is skipped");
        // The object was created before its kind was known to be served, so it is removed again
        // here.
        eng::Destroy(target);
        return nullptr;
    }
    wave->SettingWave(waveData, waveParent);
    wave->OnFinishSetup();
    return wave;
}

void Wave::SettingWave(const Wave_Data& waveData, eng::Node* waveParent) {
    // Init reads this copy later, so the caller's record need not outlive the call.
    data = waveData;
    parent = waveParent;
    node().setName(data.name);
    node().SetParent(waveParent);
}

void Wave::OnFinishSetup() { node().SetActive(false); }

void Wave::StartWave() {
    node().SetActive(true);
    isStart = true;
}

eng::Routine Wave::Init() {
    dropTimeCount = 0;
    // Overwrites any dropTime set before Init; a kind that wants another interval has to set it
    // afterwards, for example in its Setup.
    dropTime = 25;
    AttachExtensions();
    co_await Setup(data, parent.get());
}

void Wave::AttachExtensions() {
    if (data.exts.empty()) return;
    for (W_Ext_Type type : data.exts) eng::Instantiate("Wave_Ext/" + std::string(W_Ext_TypeName(type)), &node());
    isStart = false;
    std::vector<W_Ext*> found;
    node().GetComponentsInChildren<W_Ext>(found, true);
    for (W_Ext* ext : found) {
        // One extension is registered per kind. A second one is left out of extDic, but its object
        // stays under the wave.
        if (extDic.count(ext->GetExtType()) != 0) {
            eng::Log::Error("Wave \"" + node().name() + "\" has a second " +
                            std::string(W_Ext_TypeName(ext->GetExtType())) + " extension; the first is kept");
            continue;
        }
        extDic[ext->GetExtType()] = ext;
    }
}

// Drops only references whose object is gone; an enemy that exists but is marked dead stays in the
// list.
std::vector<EnemyBase*> Wave::LiveEnemies(const std::vector<eng::Ref<EnemyBase>>& list) {
    std::vector<EnemyBase*> out;
    out.reserve(list.size());
    for (const eng::Ref<EnemyBase>& enemy : list)
        if (enemy) out.push_back(enemy.get());
    return out;
}

void Wave::Drop() {
    // With the default weights 500, 100 and 400 out of 1000, half the draws give an upgrade, a
    // tenth a buff and the rest a ship change.
    const int index = QCoreExt::RandomDrop(lootTable, 1000);
    PickupPool& pickups = PickupPool::ins();
    TK_Local_Pool<Pickup>* pool = index == 0 ? &pickups.upgrade : index == 1 ? &pickups.buff
                                : index == 2 ? &pickups.changeShip : nullptr;
    if (pool == nullptr) return;
    const QCameraExt& view = QCameraExt::ins();
    // For a view from -4 to 4 across and a top edge at 5, x falls between -2 and 2 and y is 5.5.
    const float x = GameConstant::rnd.Range(0.5f * view.Left(), 0.5f * view.Right());
    PickupPool::SpawnFrom(*pool, {x, 1.1f * view.Up()});
}

void Wave::OnLateUpdate() {
    if (!isStart) return;
    dropTimeCount += eng::Time::deltaTime();
    if (dropTimeCount < dropTime) return;
    // Starts again from zero, so the time beyond dropTime is not carried over.
    dropTimeCount = 0;
    Drop();
}

}  // namespace orbitwing
