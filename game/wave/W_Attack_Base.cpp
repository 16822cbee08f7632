/*
 * Keeps the list of enemies fit for sorties and the timer that launches them. OnToIdle fills the
 * list, OnSwayUpdate calls Attack when the wait is up, and the derived kinds use the two helpers
 * to prune and pick.
 */
#include "game/wave/W_Attack_Base.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/core/GameConstant.h"

namespace orbitwing {

void W_Attack_Base::OnToIdle() {
    aliveEnemies.clear();
    for (const eng::Ref<EnemyBase>& enemy : enemies) {
        auto* normal = dynamic_cast<NormalEnemyBase*>(enemy.get());
        if (normal && normal->controlled) aliveEnemies.emplace_back(normal);
    }
    order_.reserve(aliveEnemies.size());
    // Starting half full brings the first sortie early: after 2.75 s with a wait of 5.5.
    timeCountWait = waitForAttack * 0.5f;
}

void W_Attack_Base::OnSwayUpdate() {
    timeCountWait += eng::Time::deltaTime();
    if (timeCountWait < waitForAttack) return;
    timeCountWait = 0;
    Attack();
}

void W_Attack_Base::RemoveDeadEnemies() {
    // Call this before PickRandom, which copies entries without checking them for destroyed
    // enemies.
    aliveEnemies.erase(std::remove_if(aliveEnemies.begin(), aliveEnemies.end(),
                                      [](const eng::Ref<NormalEnemyBase>& e) { return !e || e->isDeath; }),
                       aliveEnemies.end());
}

void W_Attack_Base::PickRandom(size_t k, std::vector<eng::Ref<NormalEnemyBase>>& out) {
    order_.clear();
    // One draw is made per listed enemy whatever k is, so the stream advances by the list's size.
    for (size_t i = 0; i < aliveEnemies.size(); ++i) order_.emplace_back(GameConstant::rnd.NextUInt32(), i);
    // Equal draws keep the list's order, so the pick is the same on every platform.
    std::sort(order_.begin(), order_.end());
    out.clear();
    for (size_t i = 0; i < order_.size() && i < k; ++i) out.push_back(aliveEnemies[order_[i].second]);
}

}  // namespace orbitwing
