#pragma once
// The frame shared by the bosses that drift: a spawn descent, an idle that runs the boss's attacks in a
// fixed rotation, the drift about the upper screen with its edge rules, the hit-point bar and the death.
// Each boss adds its attack states to `shootBehaviors` in OnSetup.
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/boss/BossBase_Dead.h"
#include "game/boss/BossBase_Idle.h"
#include "game/boss/BossBase_Spawn.h"
#include "game/enemy/EnemyBase.h"
#include "game/ui/SpriteProgressBar.h"
#include "game/wave/W_Boss.h"
#include "game/wave/path/Wave_Data.h"

namespace orbitwing {

class BossBase : public EnemyBase, public W_Boss::ISetup {
public:
    BossBase_Spawn spawn;
    BossBase_Idle idle;
    BossBase_Dead dead;
    std::vector<FSMState*> shootBehaviors;  // the attacks, in the order they are taken
    eng::Ref<eng::BoxCollider2D> col;       // its size is the boss's extent
    eng::Ref<SpriteProgressBar> hpBar;      // among the children
    bool isMoveAround = false;
    float downLimit = 1;   // lowest height above the camera centre the drifting bottom edge may reach
    float angle = 60;      // degrees of random deviation of each new drift direction
    eng::Vec2 moveDir;     // drift velocity, units per second
    int bossId = 0;        // the boss record it was set up from

    bool IsMoveAround() const { return isMoveAround; }
    // True: a new random drift direction, then drifting; false: the drift stops.
    void SetIsMoveAround(bool value);

    // Points the states at this boss, takes the hit points from the boss record (times the level's HP
    // scale) and the attack pause from the boss combat scale, shows the bar, then OnSetup.
    void Setup(const Wave_Data& waveData);
    using EnemyBase::Setup;  // a path enemy's set-up stays reachable beside the boss's own
    void SetupFromWave(const Wave_Data& waveData) override { Setup(waveData); }  // the boss wave's call
    // An area hit takes at most a fifth of the boss.
    int32_t MaxDamageReceive() override;

    // Where the player is: the player controller's position, or, with none, the player's fly-in point
    // (a fixed point low in the middle of the view).
    static eng::Vec2 PlayerPosition();
    // The unit vector from `from` to `to`; zero when they are closer than 0.00001.
    static eng::Vec2 UnitToward(eng::Vec2 from, eng::Vec2 to);
    // Whether a timer has reached its limit (a hair of slack, so a sum of equal frame times lands on the
    // frame it should).
    static bool Reached(float count, float limit) { return count >= limit - 1e-4f; }

    void Reflect(eng::Reflector& r) override;  // col, hpBar, downLimit, angle, idle

protected:
    // Points each attack at `self` (this boss, typed) and appends it to the rotation, in order.
    template <class Self, class... Attacks>
    void AddAttacks(Self& self, Attacks&... attacks) {
        (attacks.Bind(self), ...);
        (shootBehaviors.push_back(&attacks), ...);
    }

    virtual void OnSetup() {}         // each boss makes its attacks here
    virtual void OnParentUpdate() {}  // every frame, after the drift
    virtual void OnEnd() {}           // on death
    friend class BossBase_Dead;

    void OnDamageUI() override;      // the bar follows every accepted hit
    void OnSystemUpdate() override;  // the drift and its edge rules, then OnParentUpdate

private:
    eng::Vec2 RandomTurn(eng::Vec2 base) const;  // base turned by a random angle in [-angle, angle]
};

}  // namespace orbitwing
