#pragma once
// The attack formations: a clear-out wave whose sway is interrupted by sorties. From the moment the
// sway begins every enemy with a control state is on the alive list; the first sortie comes half a
// waitForAttack into the sway, then one every waitForAttack. Each kind says what a sortie does.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/wave/W_ClearOut.h"

namespace orbitwing {

class W_Attack_Base : public W_ClearOut {
public:
    float timeCountWait = 0;                          // seconds toward the next sortie
    float waitForAttack = 5.5f;                       // seconds between sorties
    std::vector<eng::Ref<NormalEnemyBase>> aliveEnemies;  // the enemies that may still fly a sortie

    void OnToIdle() override;      // every steered enemy on the alive list; half a wait to the first sortie
    void OnSwayUpdate() override;  // counts to the next sortie

protected:
    // Gives a normal enemy the control state of type State it flies its sorties in; other enemies fly none.
    template <class State>
    static void GiveControlState(EnemyBase& enemy) {
        if (auto* normal = dynamic_cast<NormalEnemyBase*>(&enemy)) normal->controlled = std::make_unique<State>(*normal);
    }
    virtual void Attack() = 0;  // one sortie
    void RemoveDeadEnemies();   // drops the dead (and destroyed) from the alive list
    // Orders the alive list by one integer drawn from the gameplay stream per enemy and puts the first
    // k (all of them when fewer) into `out`: a uniform pick of k distinct enemies.
    void PickRandom(size_t k, std::vector<eng::Ref<NormalEnemyBase>>& out);

private:
    std::vector<std::pair<uint32_t, size_t>> order_;  // draw and index per alive enemy, reused
};

}  // namespace orbitwing
