#pragma once
// Boss 9's triple fans: at once and then every 2 s, three volleys in all, a fan of 4 orbs over 120
// degrees straight down from each of the three muzzles; idle at 6 s.
#include <cstdint>

#include "game/boss/Boss_9_Skill.h"

namespace orbitwing {

class Boss_9_Skill_1 : public Boss_9_Skill {
public:
    int32_t shootCount = 4;
    float angle = 120;
    int32_t shootTime = 3;  // volleys
    int32_t curShootTime = 0;

    Boss_9_Skill_1() {
        performTime = 6;
        rof = 2;
    }
    const char* Name() const override { return "Boss_9_Skill_1"; }

protected:
    void OnEntry() override;
    void Fire() override;
    int EntityParam1() const override { return 11; }
    int EntityParam2() const override { return 12; }
    void ReflectMore(eng::Reflector& r) override;
};

}  // namespace orbitwing
