#pragma once
// Ship 7: a scatter gun of half a bullet per level (up to ten), each off by a small random angle, and a
// pair of homing missiles every ten main intervals.
#include <memory>
#include <string>
#include <vector>

#include "game/player/Ship.h"

namespace orbitwing {

class S_07 : public Ship {
public:
    std::string homing;  // sprite name of the missiles
    eng::Ref<eng::Node> muzzleHoming1, muzzleHoming2;
    eng::Ref<eng::ParticleSystem> shootEffect1, shootEffect2;
    float accuracyAngle = 4;     // degrees either side of straight up
    float rofHoming = 1;         // seconds between missile pairs: ten main intervals
    float timeCountHoming = 0;   // seconds since the last pair
    std::shared_ptr<BulletParam> homingParam;  // the missiles
    std::vector<eng::Ref<eng::ParticleSystem>> subHitEffect;

    // Scatter bullets of a level: ceil(min(lv, 20) / 2), none at 0 or below.
    static int CountAt(int lv);

    void Setup(const ShipCfR& record) override;
    void Fire(int lv) override;  // the scatter gun, then the missiles on their own timer

protected:
    void OnShipUpdate() override;
    void Shoot(int lv) override;
    void ExtraSetupFromUpgrade(int currentUpgrade) override;
    void ReflectShip(eng::Reflector& r) override;
};

}  // namespace orbitwing
