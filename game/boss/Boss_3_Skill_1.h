#pragma once
// Boss 3's broadside: fans of `shootCount` bullets over `angle` centred straight down, from the muzzle,
// every 0.3 s for 1 s.
#include <cstdint>

#include "game/boss/BossRepeatingFire.h"

namespace orbitwing {

class Boss_3;

class Boss_3_Skill_1 : public BossRepeatingFire<Boss_3> {
public:
    int32_t shootCount = 8;

    Boss_3_Skill_1() {
        timePerformShot = 1;
        rof = 0.3f;
        angle = 180;
    }
    const char* Name() const override { return "Boss_3_Skill_1"; }
    void Setup() { bulletParam = MakeRecord(); }  // the record is made with the boss

protected:
    std::shared_ptr<BulletParam> MakeRecord() override;
    void FireOnce() override;
    void OnEntry() override;  // its animation
    void ReflectMore(eng::Reflector& r) override { r("shootCount", shootCount); }
};

}  // namespace orbitwing
