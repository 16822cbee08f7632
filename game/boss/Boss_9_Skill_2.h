#pragma once
// Boss 9's curtain: every 0.3 s for 1.5 s, a needle straight down from each side muzzle and a fan of 3
// over 80 degrees from the centre one.
#include "game/boss/Boss_9_Skill.h"

namespace orbitwing {

class Boss_9_Skill_2 : public Boss_9_Skill {
public:
    Boss_9_Skill_2() {
        performTime = 1.5f;
        rof = 0.3f;
    }
    const char* Name() const override { return "Boss_9_Skill_2"; }

protected:
    void Fire() override;
    int EntityParam1() const override { return 21; }
    int EntityParam2() const override { return 22; }
};

}  // namespace orbitwing
