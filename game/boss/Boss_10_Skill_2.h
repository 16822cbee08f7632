#pragma once
// Boss 10's sweeping stream: one orb from the muzzle every 0.1 s along a direction that swings over the
// 120 degrees centred on straight down, from -30 to -150 degrees and back every 8 shots, 32 shots.
#include "game/boss/Boss_10_Skill.h"

namespace orbitwing {

class Boss_10_Skill_2 : public Boss_10_Skill {
public:
    float curAngle = 0;
    float startAngle = -30;
    float endAngle = -150;
    float angleOffsetCount = 0;
    float angleOffsetIncrease = 0.25f;
    float angleOffsetEnd = 8;
    eng::Vec2 dir;

    Boss_10_Skill_2() { rof = 0.1f; }
    const char* Name() const override { return "Boss_10_Skill_2"; }

protected:
    void OnEntry() override;
    void Fire() override;
    bool IsOver() const override { return angleOffsetCount >= angleOffsetEnd; }
    int EntityParam1() const override { return 21; }
    int EntityParam2() const override { return 22; }
    void ReflectMore(eng::Reflector& r) override;
};

}  // namespace orbitwing
