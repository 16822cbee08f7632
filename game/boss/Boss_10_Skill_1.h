#pragma once
// Boss 10's spray: needles from the boss straight down turned by a random angle within 80 degrees,
// every 0.06 s until 2 s.
#include "game/boss/Boss_10_Skill.h"

namespace orbitwing {

class Boss_10_Skill_1 : public Boss_10_Skill {
public:
    float timePerformShot = 2;
    float angle = 80;

    Boss_10_Skill_1() { rof = 0.06f; }
    const char* Name() const override { return "Boss_10_Skill_1"; }

protected:
    void PlayAnim() override;
    void Fire() override;
    bool IsOver() const override;
    int EntityParam1() const override { return 11; }
    int EntityParam2() const override { return 12; }
    void ReflectMore(eng::Reflector& r) override {
        r("timePerformShot", timePerformShot);
        r("angle", angle);
    }
};

}  // namespace orbitwing
