#pragma once
// The base of every enemy and boss: a state machine with hit points that shots and the atom rocket can
// hurt. Hits are ignored while invulnerable or dead; every accepted hit asks the death gate, so an enemy
// can veto or defer its own death; at 0 hit points or fewer it dies: the kill is reported to the
// missions and to the battle, and it enters its dead state.
#include <any>
#include <cstdint>
#include <map>

#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "game/core/FSMSystem.h"
#include "game/core/IDamageable.h"
#include "game/wave/path/MP_Follower_Data.h"
#include "game/wave/path/MP_Path_Data.h"
#include "game/wave/path/Wave_Data.h"

namespace orbitwing {

// A wave's segments by id, as its followers name them.
using PathDic = std::map<int, MP_Path_Data>;

class EnemyBase : public FSMSystem, public IDamageable {
public:
    int32_t hp = 100;     // hit points left; never below the 32-bit range however hard it is hit
    int32_t maxHp = 0;    // hit points at set-up
    bool isDeath = false;
    FSMState* spawnState = nullptr;  // filled by each concrete enemy at set-up
    FSMState* deadState = nullptr;
    FSMState* idleState = nullptr;
    eng::Ref<eng::Node> render;      // the visual child, hidden until the enemy first moves

    bool IsDeath() const { return isDeath; }
    bool Invulnerable() const { return invulnerable; }  // hits are ignored while set
    void SetInvulnerable(bool value) { invulnerable = value; }

    // Takes a hit: the gates, the hit points, the death gate, then death.
    void OnDamage(const DamageInfor& infor) override;
    // The most one area hit may take from it.
    int32_t MaxDamageReceive() override = 0;
    // Configures it for a wave: its follower record and the wave's segments (a path wave), or the wave
    // data alone (a boss, a falling wave); any of them may be none.
    virtual void Setup(const MP_Follower_Data* data, const PathDic* pathDic, const Wave_Data* wave_Data);

    // Alive again, entering the spawn state as a path follower (data true); raises onEnemiesSpawn.
    void SpawnFollow();
    // Alive again, entering the spawn state without data; raises onEnemiesSpawn.
    void SpawnNothing();
    // Enters the idle state unless dead.
    virtual void ToIdle();
    // Enters `state` with `param` unless dead (a formation takes the enemy over).
    void ToCustomStage(FSMState* state, const std::any& param);

protected:
    // The death gate, asked on every accepted hit before the hit-point test; false defers death.
    virtual bool OnDamage() { return true; }
    // After the hit points changed (a bar, a flash).
    virtual void OnDamageUI() {}

private:
    void Spawn(bool follow);

    bool invulnerable = false;
};

}  // namespace orbitwing
