#pragma once
// What the ship's gear asks of the player controller: its weapon and the boosters of the battle.
namespace orbitwing {

class PlayerShoot;
class BoosterProcessor;

class IPlayerMaster {
public:
    virtual ~IPlayerMaster() = default;
    virtual PlayerShoot* GetPlayerShoot() = 0;           // the weapon of the player's ship
    virtual BoosterProcessor* GetBoosterProcessor() = 0;  // the boosters in use this battle
};

}  // namespace orbitwing
