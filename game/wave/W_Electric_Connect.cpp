#include "game/wave/W_Electric_Connect.h"

#include "engine/object/Node.h"
#include "engine/time/Time.h"
#include "game/core/GameGlobalEvent.h"
#include "game/core/GameUltis.h"
#include "game/wave/W_Exit_Electric_Param.h"

namespace orbitwing {

namespace {
const bool kElectricConnectJoined = GameUltis::RegisterWaveKind<W_Electric_Connect>(WaveType::CLEAR_OUT_ELECTRIC);
}  // namespace

void W_Electric_Connect::ExtraSetup() {
    (void)kElectricConnectJoined;
    if (auto it = extDic.find(W_Ext_Type::ELECTRIC); it != extDic.end()) {
        electric = dynamic_cast<W_Ext_Electric*>(it->second.get());
        if (electric) {
            W_Exit_Electric_Param param;
            param.count = static_cast<int>(enemies.size());
            electric->Setup(param);
        }
    }
    aliveCount = static_cast<int32_t>(enemies.size());
    StopListening();
    // Tied to the wave's object as well, so a wave that is gone is never called.
    onDeath = GameGlobalEvent::onEnemiesDeath.Subscribe(*this, [this](EnemyBase*) { --aliveCount; });
}

void W_Electric_Connect::OnUpdate() {
    if (!isStart || isWait) return;
    timeCount += eng::Time::deltaTime();
    if (timeCount < waitTime) return;
    isWait = true;
    aliveEnemy.clear();
    for (const eng::Ref<EnemyBase>& enemy : enemies) {
        auto* normal = dynamic_cast<NormalEnemyBase*>(enemy.get());
        if (normal && !normal->isDeath) aliveEnemy.emplace_back(normal);
    }
    // Counted from the enemies themselves: deaths heard from other waves (or an egg and then its
    // hatchling) must not leave a live chain unlinked.
    if (aliveEnemy.size() >= 2) Connect();
    for (const eng::Ref<EnemyBase>& enemy : enemies)
        if (enemy) enemy->ToIdle();
}

void W_Electric_Connect::Connect() {
    if (!electric) return;
    for (size_t i = 0; i + 1 < aliveEnemy.size(); ++i) {
        LineParExt* line = electric->pool.Spawn();
        if (!line) return;
        line->SetAB(&aliveEnemy[i]->node(), &aliveEnemy[i + 1]->node());
        line->CalUpdate();
    }
}

void W_Electric_Connect::StopListening() {
    if (onDeath) GameGlobalEvent::onEnemiesDeath.Unsubscribe(onDeath);
    onDeath = {};
}

void W_Electric_Connect::OnOver() {
    StopListening();
    if (W_Ext_Electric* links = electric.get()) eng::Destroy(links->node());
    W_MoveTo::OnOver();
}

void W_Electric_Connect::OnDestroy() { StopListening(); }

}  // namespace orbitwing
