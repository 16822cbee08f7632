#pragma once
// The base of every enemy that is not a boss: its table record, hit points scaled by the level and the
// wave, a path follower (or none, for the falling waves), and the fall straight off the screen. An enemy
// whose whole body is extraDownKill below the screen is removed silently: no drop, no score, but dead
// for its wave.
#include <memory>

#include "engine/object/Ref.h"
#include "game/config/EnemyCfR.h"
#include "game/core/DmgInforMono.h"
#include "game/enemy/EnemyBase.h"
#include "game/enemy/Enemy_Controlled_Base.h"
#include "game/wave/path/Follower.h"

namespace orbitwing {

class NormalEnemyBase : public EnemyBase {
public:
    std::unique_ptr<Enemy_Controlled_Base> controlled;  // the state its formation steers it with, if any
    eng::Ref<Follower> follower;     // taken from the same object when unset
    bool isFall = false;
    float fallSpeed = 0;             // units per second
    eng::Vec3 fallDir;
    float width = 0.5f;              // extent for the screen tests
    float height = 1;
    const EnemyCfR* cfR = nullptr;   // the enemy's table record
    float extraDownKill = 0;         // how far below the screen a falling enemy goes before it is removed
    bool isFollower = false;         // it moves by path
    eng::Ref<DmgInforMono> dmgInforMono;  // its contact record, found on first use

    // Follower set-up (when the follower is in use; the render is then hidden until the first move),
    // the record (the follower's enemy id, else the wave's bossId), scaled hit points, ExtraSetup.
    void Setup(const MP_Follower_Data* data, const PathDic* pathDic, const Wave_Data* wave_Data) override;
    // The same from a record directly (the falling waves, an egg's hatchling), then OnSetEnemyConfig.
    void SetEnemyConfig(const EnemyCfR& record);
    // Starts falling along dir at downSpeed.
    virtual void Fall(float downSpeed, eng::Vec3 dir);
    int32_t MaxDamageReceive() override { return maxHp; }

    // ceil(levelScale x hp x waveScale), with float noise below a thousandth ignored, so 1.2 x 10 x 1
    // gives 12 and 1.2 x 10 x 1.05 gives 13; clamped to 1..2^31-1.
    static int32_t ScaledHp(float levelScale, int recordHp, float waveScale);

    void Reflect(eng::Reflector& r) override;

protected:
    virtual void ExtraSetup(const MP_Follower_Data* /*data*/, const PathDic* /*pathDic*/, const Wave_Data* /*wave_Data*/) {}
    virtual void OnSetEnemyConfig() {}
    virtual void ExtraUpdate() {}
    void OnSystemUpdate() override;  // the fall, then ExtraUpdate

    // Points the enemy's own spawn, idle and dead states at it (self) and installs them as its states.
    template <class T, class Spawn, class Idle, class Dead>
    void InstallStates(T* self, Spawn& spawn, Idle& idle, Dead& dead) {
        spawn.sys = self;
        idle.sys = self;
        dead.sys = self;
        spawnState = &spawn;
        idleState = &idle;
        deadState = &dead;
    }

private:
    void ApplyRecord(const EnemyCfR& record);  // the record, the scaled hit points, the contact record
};

}  // namespace orbitwing
