#pragma once
// The firing range: one ship at a chosen power count fires at rows of stand-in ducks that sway, flinch
// when hit, burst into feathers when killed and come back a moment later. The targets are the
// scenario's own enemies (the game's enemy kinds come with the waves); everything else is the game's:
// the ship templates, the weapon, the forms, the pools, the bullets and the effects.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "game/enemy/EnemyBase.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/player/BoosterProcessor.h"
#include "game/player/IPlayerMaster.h"
#include "game/player/PlayerRocketLauncher.h"
#include "game/player/PlayerShield.h"
#include "game/player/PlayerShoot.h"
#include "game/player/ShipAnimSys.h"

namespace eng {
class Engine;
namespace skel {
class SkeletonAnimation;
}
}  // namespace eng

namespace orbitwing {

// A duck that only takes hits: it counts them, flinches, and dies into feathers.
class RangeTarget : public EnemyBase {
public:
    struct Dead : FSMState {
        RangeTarget* sys = nullptr;
        void OnEnter() override;
    };
    struct Alive : FSMState {
        RangeTarget* sys = nullptr;
        void OnEnter() override;
    };

    eng::Ref<eng::skel::SkeletonAnimation> body;
    Dead dead;
    Alive alive;
    eng::Vec2 home;          // where it sways about
    float phase = 0;         // of its sway
    float deadFor = 0;       // seconds since it died
    int64_t hits = 0;
    int64_t damage = 0;
    int kills = 0;

    void OnCreate() override;
    void OnDamage(const DamageInfor& infor) override;
    int32_t MaxDamageReceive() override { return maxHp; }

protected:
    void OnDamageUI() override;
};

class FiringRange : public IPlayerMaster {
public:
    struct Options {
        int ship = 1;       // ShipCf id
        int upgrade = 1;    // the battle's power count
        int robot = 0;      // the robot's level (0: the player has not built it)
        bool buff = false;  // the maximum-power buff from the start (and again whenever it ends)
        int targetHp = 600;
        float shieldAt = -1;  // seconds into the run the 5 s shield comes up; below 0 never
        float rocketAt = -1;  // seconds into the run the atom rocket is launched; below 0 never
        std::vector<int> enemies;  // EnemyCf ids: the game's own enemies in rows instead of stand-ins
    };

    // Builds the range in the running engine; false (with `error`) when the tables or the ship are missing.
    bool Build(eng::Engine& engine, const Options& options, std::string& error);
    // Sways the targets, brings dead ones back, keeps the buff going if asked; then counts the frame's shots.
    void Step(float dt);

    PlayerShoot* GetPlayerShoot() override { return shoot; }
    BoosterProcessor* GetBoosterProcessor() override { return boosters; }

    PlayerShoot* shoot = nullptr;
    ShipAnimSys* anim = nullptr;
    BoosterProcessor* boosters = nullptr;
    PlayerShield* shield = nullptr;
    PlayerRocketLauncher* launcher = nullptr;
    Ship* ship = nullptr;
    std::vector<RangeTarget*> targets;
    std::vector<NormalEnemyBase*> enemies;  // the game's enemies, when asked for
    int enemyKills = 0;
    int64_t shots = 0;  // bullets fired (laser: shot ticks)

    int64_t Hits() const;
    int64_t Damage() const;
    int Kills() const;

private:
    void Warm();
    void BuildEnemies();          // rows of the game's enemies from their templates, idling and firing
    void StepEnemies(float dt);   // counts their deaths and brings them back a moment later
    void WarmEnemies();           // one death and return of each before the battle
    std::vector<float> enemyDeadFor_;
    void CountShots();
    Options options_;
    std::vector<char> wasActive_;  // per player-bullet copy, last frame
    float lastLaserCount_ = 0;
    float time_ = 0;
    bool warming_ = false;  // the pools are all live for the first frame
};

}  // namespace orbitwing
