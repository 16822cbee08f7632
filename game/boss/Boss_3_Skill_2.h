#pragma once
// Boss 3's sweep and snipe: for 8 s a stream from the muzzle swings 0, 40, 80, 40, 0, -40, -80 ...
// degrees off straight down, one bullet every 0.2 s; from 7 s aimed needles at the player join it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/reflect/Reflector.h"
#include "game/boss/BossAttack.h"

namespace orbitwing {

class Boss_3;

class Boss_3_Skill_2 : public BossAttackOf<Boss_3> {
public:
    std::shared_ptr<BulletParam> param1;  // the sweep's orbs
    std::shared_ptr<BulletParam> param2;  // the aimed needles
    std::string sprite1;
    std::string sprite2;
    float timeCount = 0;
    float shoot2StartCount = 7;
    float idleTime = 8;
    float curAngle = 0;
    float maxAngle = 80;
    float increaseAngle = 40;
    float angleDir = 1;
    float rof1 = 0.2f;
    float rof1Count = 0;
    float rof2 = 0.3f;
    float rof2Count = 0;
    int32_t sweepShots = 0;  // this run's sweep bullets
    int32_t aimedShots = 0;  // this run's aimed bullets

    const char* Name() const override { return "Boss_3_Skill_2"; }
    void Setup();  // both records, made with the boss
    void Reflect(eng::Reflector& r);

protected:
    eng::Routine Run() override;
};

}  // namespace orbitwing
