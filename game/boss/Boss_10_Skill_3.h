#pragma once
// Boss 10's fans: a fan of 3 needles over 40 degrees straight down from the muzzle every 0.4 s, 5 fans.
#include <cstdint>

#include "game/boss/Boss_10_Skill.h"

namespace orbitwing {

class Boss_10_Skill_3 : public Boss_10_Skill {
public:
    float angle = 40;
    int32_t shoot = 3;       // bullets per fan
    int32_t shootTimes = 5;  // fans
    int32_t shootCount = 0;

    Boss_10_Skill_3() { rof = 0.4f; }
    const char* Name() const override { return "Boss_10_Skill_3"; }

protected:
    void OnEntry() override { shootCount = 0; }
    void Fire() override;
    bool IsOver() const override { return shootCount >= shootTimes; }
    int EntityParam1() const override { return 31; }
    int EntityParam2() const override { return 32; }
    void ReflectMore(eng::Reflector& r) override {
        r("angle", angle);
        r("shoot", shoot);
        r("shootTimes", shootTimes);
    }
};

}  // namespace orbitwing
