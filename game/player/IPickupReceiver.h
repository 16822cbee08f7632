#pragma once
// What a collected pickup asks of the player: the player controller implements it, so pickups need
// nothing above the player module.
namespace orbitwing {

class PlayerStat;

class IPickupReceiver {
public:
    virtual ~IPickupReceiver() = default;
    virtual void OnUpgrade() = 0;             // one power level more
    virtual void BuffMaxUpgrade() = 0;        // the maximum-power buff
    virtual void OnChangeShip(int id) = 0;    // fly that ship (the ship in use: one power level more)
    virtual PlayerStat& Stat() = 0;           // the battle's lives, score and coins
};

}  // namespace orbitwing
