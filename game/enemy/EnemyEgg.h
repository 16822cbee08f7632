#pragma once
// An egg that hatches: killed, it pays the normal rewards once, then its hidden hatchling (a child
// configured from the record's spawnId) appears in its place and goes idle. The egg stays alive for its
// wave, shell hidden and collider off, until the hatchling dies; then it is removed silently.
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/enemy/NormalEnemyDead.h"
#include "game/enemy/NormalEnemySpawn.h"

namespace orbitwing {

class EnemyEgg;

// Shows the shell, then the generic spawn.
class EnemyEgg_Spawn : public NormalEnemySpawn<EnemyEgg> {
protected:
    void OnEntering() override;
};

// An egg sits still.
class EnemyEgg_Idle : public FSMState {
public:
    EnemyEgg* sys = nullptr;
};

// The normal death, then the hatching.
class EnemyEgg_Dead : public NormalEnemyDead {
public:
    EnemyEgg* egg = nullptr;

protected:
    void OnRealDead() override;
};

// Alive for the wave until the hatchling dies; then the egg goes silently.
class EnemyEgg_WaitForSpawnDead : public FSMState {
public:
    EnemyEgg* sys = nullptr;
    void OnEnter() override;
    void OnUpdate() override;
};

class EnemyEgg : public NormalEnemyBase {
public:
    using NormalEnemyBase::OnDamage;  // the hit intake stays public beside the death gate below
    eng::Ref<eng::SpriteRenderer> egg;        // the shell
    eng::Ref<eng::ParticleSystem> par;        // the shell's burst
    std::vector<std::string> sprites;         // shell sprites, one picked at set-up
    std::vector<eng::Color> colors;           // burst colour of each shell
    EnemyEgg_Spawn spawn;
    EnemyEgg_Idle idle;
    EnemyEgg_Dead dead;
    EnemyEgg_WaitForSpawnDead waitForSpawnDead;
    eng::Ref<eng::BoxCollider2D> boxCol;
    eng::Ref<NormalEnemyBase> spawnEnemy;     // the hatchling

    // Idles only while alive and not waiting for its hatchling.
    void ToIdle() override;
    void Reflect(eng::Reflector& r) override;

protected:
    void ExtraSetup(const MP_Follower_Data* data, const PathDic* pathDic, const Wave_Data* wave_Data) override;
    // Configured from a record (no path), an egg is made the same way.
    void OnSetEnemyConfig() override { ExtraSetup(nullptr, nullptr, nullptr); }
    // No second death while the hatchling is out (its collider is off, but an area hit reaches it).
    bool OnDamage() override;

private:
    void WireStates();
    void MakeHatchling();
};

}  // namespace orbitwing
