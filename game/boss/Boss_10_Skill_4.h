#pragma once
// Boss 10's rotating spread: every 0.15 s the aim turns 20 degrees and 4 orbs spread over 360 degrees
// about it leave the muzzle (two of them share the direction opposite the aim); one full turn, 18 volleys.
#include <cstdint>

#include "game/boss/Boss_10_Skill.h"

namespace orbitwing {

class Boss_10_Skill_4 : public Boss_10_Skill {
public:
    float curAngle = 0;
    float angle = 360;
    float increaseAngle = 20;
    eng::Vec2 dir;
    float angleShoot = 360;
    int32_t shoot = 4;

    Boss_10_Skill_4() { rof = 0.15f; }
    const char* Name() const override { return "Boss_10_Skill_4"; }

protected:
    void OnEntry() override;
    void Fire() override;
    bool IsOver() const override { return curAngle >= angle; }
    int EntityParam1() const override { return 41; }
    int EntityParam2() const override { return 42; }
    void ReflectMore(eng::Reflector& r) override {
        r("angle", angle);
        r("increaseAngle", increaseAngle);
        r("angleShoot", angleShoot);
        r("shoot", shoot);
    }
};

}  // namespace orbitwing
