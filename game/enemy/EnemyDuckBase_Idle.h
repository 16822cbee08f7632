#pragma once
// A duck at rest: it fires its pattern every rof seconds (timers of successive ducks staggered by
// twentieths of rof, so a formation never fires as one), and a chasing duck dashes to a point 1.1 units
// beyond the player each time it has waited waitMove after arriving.
#include "engine/base/Math.h"
#include "game/config/EnemyCfR.h"
#include "game/core/FSMState.h"

namespace orbitwing {

class EnemyDuckBase;

enum class EnemyDuckBase_Idle_Stage : int32_t { WAIT = 0, MOVE = 1 };

class EnemyDuckBase_Idle : public FSMState {
public:
    static constexpr float BASE_ROF = 60;
    static constexpr int rofPartitionCount = 20;
    static inline int rofCountIndex = 0;  // shared by all ducks: which twentieth the next one starts at

    EnemyDuckBase* sys = nullptr;
    float rofCount = 0;
    float rof = 60;        // seconds between shots
    float moveCount = 0;
    float waitMove = 1;    // seconds of rest between dashes
    float moveSpeed = 3;   // units per second of a dash
    eng::Vec2 moveToPos;
    EnemyDuckBase_Idle_Stage stage = EnemyDuckBase_Idle_Stage::WAIT;
    int shootCount = 0;    // the firing pattern, 1..5; any other never fires
    bool isChase = false;

    float Rof() const { return rof; }
    void Setup(const EnemyCfR& cfR);  // pattern and chase from the record
    void OnEnter() override;
    void OnUpdate() override;

    // Fires pattern `shootCount` from the duck's position.
    void Shoot();

private:
    void Chase(float dt);
};

}  // namespace orbitwing
