#pragma once
// Ship 6: a heavy main gun and twin side guns that fire twice as often for a quarter of the damage.
#include <memory>
#include <string>
#include <vector>

#include "game/player/Ship.h"

namespace orbitwing {

class S_06 : public Ship {
public:
    std::string subBullet;  // sprite name of the side bullets
    eng::Ref<eng::Node> muzzleSub1, muzzleSub2;
    eng::Ref<eng::ParticleSystem> shootEffectSub1, shootEffectSub2;
    std::shared_ptr<BulletParam> subParam;  // the side bullets
    float rofSub = 0;    // seconds between side salvos: half the main interval
    float subCount = 0;  // seconds since the last side salvo
    std::vector<eng::Ref<eng::ParticleSystem>> subHitEffect;

    void Setup(const ShipCfR& record) override;
    void Fire(int lv) override;  // the main gun, then the side guns on their own timer

protected:
    void OnShipUpdate() override;
    void Shoot(int lv) override;
    void ExtraSetupFromUpgrade(int currentUpgrade) override;
    void ReflectShip(eng::Reflector& r) override;
};

}  // namespace orbitwing
