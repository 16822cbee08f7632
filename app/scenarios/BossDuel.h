#pragma once
// The boss duel: one boss, made by the game's boss wave from its record and template, against a ship
// that holds the fly-in point and fires. The player is the scenario's own stand-in: it takes the hits of
// the boss's bullets, missiles and hull, counts them, and in god mode never goes down (without it the
// first hit ends the duel). Everything else is the game's: the wave, the boss, its attacks, the pools,
// the death freeze with its effect camera and camera shake, the pick-ups.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/boss/BossBase.h"
#include "game/core/DamageInfor.h"
#include "game/core/IDamageable.h"
#include "game/player/BoosterProcessor.h"
#include "game/player/IPlayerMaster.h"
#include "game/player/PlayerShoot.h"
#include "game/player/ShipAnimSys.h"
#include "game/wave/Wave.h"

namespace eng {
class Engine;
}

namespace orbitwing {

// The stand-in player's body: counts what hits it.
class DuelPlayerBody : public eng::Behaviour, public IDamageable {
public:
    bool god = true;
    int hits = 0;
    DamageInfor last;  // what hit it last
    void OnDamage(const DamageInfor& infor) override {
        ++hits;
        last = infor;
    }
    int32_t MaxDamageReceive() override { return 1; }
};

// Runs the boss wave's life cycle as a level mode would: set-up, spawn, start.
class DuelDirector : public eng::Behaviour {
public:
    Wave* wave = nullptr;
    bool started = false;
    eng::Routine Run();
};

class BossDuel : public IPlayerMaster {
public:
    struct Options {
        int boss = 10;      // BossCf id
        bool god = false;   // the player never goes down
        int ship = 1;       // the player's ship
        int upgrade = 1;    // its power count
    };

    // Builds the duel; false (with `error`) when the tables, the ship or the boss are missing.
    bool Build(eng::Engine& engine, const Options& options, std::string& error);
    // After every frame: notes the boss's death and the end of the wave.
    void Step();

    PlayerShoot* GetPlayerShoot() override { return shoot; }
    BoosterProcessor* GetBoosterProcessor() override { return boosters; }

    BossBase* Boss() const;
    std::vector<FSMState*> Attacks() const;  // the boss's rotation
    int BigDrumsticks() const;               // big drumsticks in play now

    PlayerShoot* shoot = nullptr;
    BoosterProcessor* boosters = nullptr;
    DuelPlayerBody* body = nullptr;
    DuelDirector* director = nullptr;
    Wave* wave = nullptr;
    double deathTime = -1;    // real time the boss died
    bool overAtDeath = false; // the wave was over in the frame the boss died
    double resumedTime = -1;  // real time the game ran again after the freeze
    int paidDrumsticks = 0;   // big drumsticks in play in that frame
};

}  // namespace orbitwing
