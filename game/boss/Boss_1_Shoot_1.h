#pragma once
// Boss 1's spray: single bullets from the boss, each straight down turned by a random angle within
// `angle`, every 0.1 s for 2 s.
#include "game/boss/BossRepeatingFire.h"

namespace orbitwing {

class Boss_1;

class Boss_1_Shoot_1 : public BossRepeatingFire<Boss_1> {
public:
    Boss_1_Shoot_1() {
        timePerformShot = 2;
        rof = 0.1f;
        angle = 80;
    }
    const char* Name() const override { return "Boss_1_Shoot_1"; }

protected:
    std::shared_ptr<BulletParam> MakeRecord() override;
    void FireOnce() override;
    void OnEntry() override;  // its animation
};

}  // namespace orbitwing
