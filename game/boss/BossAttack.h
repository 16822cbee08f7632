#pragma once
// One boss attack: a state whose entry starts the attack's routine on the boss and whose exit ends it,
// so the attack reads as its sequence. The routine fires through Shot and Fan (the enemy-bullet pool,
// counted in `log`) and ends with Done, which returns the boss to idle.
//
//   eng::Routine Boss_X_Skill::Run() {
//       while (true) {
//           co_await eng::wait::NextFrame{};
//           ...timers on Dt()...; Fan(40, 3, kDown, sys->muzzle->position().xy(), sys->param1);
//       }
//       Done(); co_return;
//   }
#include <memory>

#include "engine/base/Math.h"
#include "engine/routine/Routine.h"
#include "game/boss/AttackLog.h"
#include "game/core/FSMState.h"
#include "game/player/BulletParam.h"

namespace orbitwing {

class BossBase;

class BossAttack : public FSMState {
public:
    AttackLog log;

    virtual const char* Name() const = 0;  // the attack's name, as the duel reports it

    void OnEnter() override;  // counts the run and starts Run() on the boss
    void OnExit() override;   // ends the routine (the boss died, or the attack is done)

protected:
    static constexpr eng::Vec2 kDown{0, -1};
    static constexpr eng::Vec2 kRight{1, 0};

    BossBase* owner = nullptr;  // set by the concrete attack's Bind

    virtual eng::Routine Run() = 0;  // the attack, from its entry to Done()

    // One bullet along forward from pos.
    void Shot(eng::Vec2 forward, eng::Vec2 pos, const std::shared_ptr<BulletParam>& param);
    // A fan of count bullets over totalAngle degrees centred on forward (both ends included).
    void Fan(float totalAngle, int count, eng::Vec2 forward, eng::Vec2 pos, const std::shared_ptr<BulletParam>& param);
    // Several single bullets fired together count as one volley: Volley() opens it, Shot adds to it.
    void Volley();
    void EndVolley();
    // The attack is over: its run is logged as finished and the boss returns to idle.
    void Done();
    static float Dt();  // this frame's scaled time

private:
    void Fire(eng::Vec2 forward, eng::Vec2 pos, const std::shared_ptr<BulletParam>& param);
    eng::RoutineHandle routine_;
    bool inVolley_ = false;
};

// The attack of one boss kind: `sys` is the boss, typed.
template <class B>
class BossAttackOf : public BossAttack {
public:
    B* sys = nullptr;
    void Bind(B& boss) {
        sys = &boss;
        owner = &boss;
    }
};

}  // namespace orbitwing
