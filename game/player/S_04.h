#pragma once
// Ship 4: a plasma ball that grows with the level, and a salvo of homing side rockets with each ball
// (two, or all four above level 4).
#include <memory>
#include <string>
#include <vector>

#include "game/player/Ship.h"

namespace orbitwing {

class S_04 : public Ship {
public:
    std::string rocket;  // sprite name of the side rockets
    eng::Ref<eng::Node> rocketMuzzle1, rocketMuzzle2, rocketMuzzle3, rocketMuzzle4;
    std::shared_ptr<BulletParam> rocketParam;  // the side rockets
    eng::Ref<eng::ParticleSystem> sub1, sub2;  // salvo flashes
    std::vector<eng::Ref<eng::ParticleSystem>> rocketHitEffect;  // impacts of the rockets
    float subScaleTomain = 0.03f;    // rocket damage as a share of the ball's
    float mainScaleBase = 0.5f;      // the ball's scale at no growth
    float mainColliderBase = 0.2f;   // the ball's hit radius at no growth
    float scalePerUpgrade = 0.05f;   // growth per level, up to level 15

    void Setup(const ShipCfR& record) override;

protected:
    void Shoot(int lv) override;
    void ExtraSetupFromUpgrade(int currentUpgrade) override;
    void ReflectShip(eng::Reflector& r) override;

private:
    void FireRocket(const eng::Ref<eng::Node>& at);
};

}  // namespace orbitwing
