#pragma once
// The single player controller: it owns one instance of every ship, the components that steer, shoot,
// shield, sweep for contacts and count lives, and the state machine of a battle's life cycle (fly-in,
// free play, death with the revive offer, revive fly-in, win fly-out, rest). The level controller
// starts a battle through it and tells it when the level is won; enemies add to its score and aim at
// its position; the HUD follows the stat events it raises.
//
// A battle ends exactly once: after Win() hits are ignored (a stray bullet during the fly-out cannot
// send the ship back into play), and after the loss is raised a late Win() does nothing. Everything a
// battle leaves behind (the revive wait, the HUD's pending hand-off) ends with the next StartGame or
// OnReset, so a later battle never hears from an earlier one.
#include <cstdint>
#include <map>

#include "engine/base/Math.h"
#include "engine/routine/Routine.h"
#include "game/core/DamageInfor.h"
#include "game/core/IDamageable.h"
#include "game/core/IResetable.h"
#include "game/core/SingletonFSM.h"
#include "game/player/IPickupReceiver.h"
#include "game/player/IPlayerMaster.h"
#include "game/player/PM_Dead.h"
#include "game/player/PM_Empty.h"
#include "game/player/PM_Idle.h"
#include "game/player/PM_Revive.h"
#include "game/player/PM_Start.h"
#include "game/player/PM_Win.h"
#include "game/player/PlayerStat.h"

namespace orbitwing {

class PlayerShoot;
class PlayerMovement;
class PlayerDetect;
class PlayerShield;
class PlayerRocketLauncher;
class BoosterProcessor;
class ShipAnimSys;
class Ship;
class Player_TravelEffect;

class PlayerMaster : public SingletonFSM<PlayerMaster>,
                     public IDamageable,
                     public IResetable,
                     public IPlayerMaster,
                     public IPickupReceiver {
public:
    // The battle view in world units: its centre, size and lower and upper edges.
    struct ViewArea {
        eng::Vec2 centre;
        float width = 0;
        float height = 0;
        float bottom = 0;
        float top = 0;
    };

    PlayerShoot* shoot = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerDetect* detect = nullptr;
    PlayerShield* shield = nullptr;
    PlayerRocketLauncher* rocket = nullptr;
    PlayerRocketLauncher* rocketLauncher = nullptr;  // the same component as `rocket`
    BoosterProcessor* booster = nullptr;
    PlayerStat stat;
    ShipAnimSys* animSys = nullptr;

    // The life cycle's states, made once and kept: their fields keep their values between visits.
    PM_Start startState;
    PM_Idle idleState;
    PM_Dead deadState;
    PM_Win winState;
    PM_Empty emptyState;
    PM_Revive reviveState;

    Player_TravelEffect* travelEffect = nullptr;  // the fly-in's trail and engine sound
    std::map<int, Ship*> shipDic;  // every ship the player can fly, by ship id
    DamageInfor lastestDmgInfor;   // what last killed the player

    const DamageInfor& LastestDmgInfor() const { return lastestDmgInfor; }

    // Reset, then the fly-in; the level controller calls it when the battle scene starts.
    void StartGame();
    // Everything off and reset, every ship hidden; what the last battle left running ends (also on
    // every menu entry).
    void OnReset() override;
    void DisableAllShip();
    // The level is won: the won flag, then the win fly-out (longer after a boss). Once a battle: nothing
    // when it was already won or has been lost.
    void Win(bool isBoss);
    // The home view's parade of ships; until it exists the player rests.
    void ToBuffer();
    void ToEmpty();

    // The ship in use, or none.
    Ship* CurrentShip();
    // Its ship id, 0 without one.
    int CurrentShipId();

    // IDamageable: a contact or an enemy shot hit the ship.
    void OnDamage(const DamageInfor& infor) override;
    // The same with the damage record of the contact, none when it has none.
    void OnDamage(const DamageInfor* infor);
    int32_t MaxDamageReceive() override { return 1; }

    // IPlayerMaster
    PlayerShoot* GetPlayerShoot() override { return shoot; }
    BoosterProcessor* GetBoosterProcessor() override { return booster; }

    // IPickupReceiver
    void OnUpgrade() override;
    void BuffMaxUpgrade() override;
    void OnChangeShip(int id) override;
    PlayerStat& Stat() override { return stat; }

    // Waits for the revive offer's answer at the ends of frames; see the dead state.
    eng::Routine CheckForRevive();

    // For the states: the view now, the ship's position, and one step toward a point by a fraction
    // of the remaining way (the distance left is returned).
    static ViewArea View();
    eng::Vec2 Position();
    void SetPosition(eng::Vec2 pos);
    float MoveToward(eng::Vec2 target, float fraction);
    // Whether the level is won: Win() was called, or the level controller says so.
    bool IsLevelWon() const;
    // Shows the HUD; when it is up, the level's first wave starts (only for the battle that asked).
    void ShowIngameView(const IngameViewParam& param);
    // Starts the revive wait of this battle.
    void StartReviveWait();

protected:
    void OnAwake() override;
    void OnStart() override;  // the states learn their controller

private:
    void GiveStatesTheirSystem();
    void BuildShips();
    void FindComponents();

    uint64_t battle_ = 0;            // counts StartGame calls; a hand-off of an older battle is dropped
    bool won_ = false;               // Win() was called in this battle
    bool lost_ = false;              // the loss was raised in this battle
    eng::RoutineHandle reviveWait_;  // the running CheckForRevive
};

}  // namespace orbitwing
