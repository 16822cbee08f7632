#pragma once
// A coin: tossed upward at a random angle and speed, it spins, falls under gravity and bounces off the
// view's side edges; collecting it adds one coin to the battle.
#include "engine/base/Math.h"
#include "game/player/Pickup.h"

namespace orbitwing {

class Pickup_Coin : public Pickup {
public:
    float bumpRadius = 0.4f;   // how far below the view it falls before it is put away
    eng::Vec2 dir;             // velocity, units per second
    float minAngle = 60;       // the toss is straight up turned by an angle between maxAngle and minAngle
    float maxAngle = -60;      //   (degrees, counter-clockwise positive)
    float initMinSpeed = 1;    // toss speed range, units per second
    float initMaxSpeed = 2;
    float gravity = 2;         // units per second squared

    void OnPickup(const PickupData& data) override;  // one coin, sound "pickupGold"
    void OnSpawn() override;                         // the toss
    void Reflect(eng::Reflector& r) override;        // "bumpRadius", "minAngle", "maxAngle", "initMinSpeed",
                                                     // "initMaxSpeed", "gravity"
    void OnUpdate() override;                        // flight, spin, bounce

protected:
    // Adds `amount` to the battle's coins.
    static void AddCoins(const PickupData& data, int amount);
};

}  // namespace orbitwing
