#pragma once
// Boss 9's triple snipe: every 0.4 s for 2 s, a needle from each muzzle straight at the player.
#include "game/boss/Boss_9_Skill.h"

namespace orbitwing {

class Boss_9_Skill_3 : public Boss_9_Skill {
public:
    Boss_9_Skill_3() {
        performTime = 2;
        rof = 0.4f;
    }
    const char* Name() const override { return "Boss_9_Skill_3"; }

protected:
    void Fire() override;
    int EntityParam1() const override { return 31; }
    int EntityParam2() const override { return 32; }
};

}  // namespace orbitwing
