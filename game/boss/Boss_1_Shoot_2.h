#pragma once
// Boss 1's fans: `shootCount` bullets over `angle` centred straight down, from the boss, every 0.3 s
// for 1 s.
#include <cstdint>

#include "game/boss/BossRepeatingFire.h"

namespace orbitwing {

class Boss_1;

class Boss_1_Shoot_2 : public BossRepeatingFire<Boss_1> {
public:
    int32_t shootCount = 8;

    Boss_1_Shoot_2() {
        timePerformShot = 1;
        rof = 0.3f;
        angle = 160;
    }
    const char* Name() const override { return "Boss_1_Shoot_2"; }

protected:
    std::shared_ptr<BulletParam> MakeRecord() override;
    void FireOnce() override;
    void OnEntry() override;  // its animation
    void ReflectMore(eng::Reflector& r) override { r("shootCount", shootCount); }
};

}  // namespace orbitwing
