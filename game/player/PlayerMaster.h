#pragma once
// The single player controller: it owns one instance of every ship, the components that steer, shoot,
// shield, sweep for contacts and count lives, and the state machine of a battle's life cycle (fly-in,
// free play, death with the revive offer, revive fly-in, win fly-out, rest). The level controller
// starts a battle through it and tells it when the level is won; enemies add to its score and aim at
// its position; the HUD follows the stat events it raises.
#include <map>

#include "game/core/DamageInfor.h"
#include "game/core/IDamageable.h"
#include "game/core/SingletonFSM.h"
#include "game/player/IPickupReceiver.h"
#include "game/player/IPlayerMaster.h"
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

class PlayerMaster : public SingletonFSM<PlayerMaster>,
                     public IDamageable,
                     public IPlayerMaster,
                     public IPickupReceiver {
public:
    PlayerShoot* shoot = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerDetect* detect = nullptr;
    PlayerShield* shield = nullptr;
    PlayerRocketLauncher* rocket = nullptr;
    PlayerRocketLauncher* rocketLauncher = nullptr;  // the same component as `rocket`
    BoosterProcessor* booster = nullptr;
    PlayerStat stat;
    ShipAnimSys* animSys = nullptr;
    std::map<int, Ship*> shipDic;  // every ship the player can fly, by ship id
    DamageInfor lastestDmgInfor;   // what last killed the player

    const DamageInfor& LastestDmgInfor() const { return lastestDmgInfor; }

    // Reset, then the fly-in; the level controller calls it when the battle scene starts.
    void StartGame();
    // Everything off and reset, every ship hidden.
    void OnReset();
    void DisableAllShip();
    // The level is won: the won flag, then the win fly-out (longer after a boss).
    void Win(bool isBoss);
    void ToBuffer();
    void ToEmpty();

    // The ship in use, or none.
    Ship* CurrentShip();

    // IDamageable: a contact or an enemy shot hit the ship.
    void OnDamage(const DamageInfor& infor) override;
    int32_t MaxDamageReceive() override { return 1; }

    // IPlayerMaster
    PlayerShoot* GetPlayerShoot() override { return shoot; }
    BoosterProcessor* GetBoosterProcessor() override { return booster; }

    // IPickupReceiver
    void OnUpgrade() override;
    void BuffMaxUpgrade() override;
    void OnChangeShip(int id) override;
    PlayerStat& Stat() override { return stat; }

protected:
    void OnAwake() override;
};

}  // namespace orbitwing
