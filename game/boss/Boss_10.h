#pragma once
// Boss 10, the black-gold dreadnought: one great cannon and four attacks in turn: a spray, a sweeping
// stream, fans and a rotating spread.
#include "engine/object/Ref.h"
#include "game/boss/BossBase.h"
#include "game/boss/BossTwinRecords.h"
#include "game/boss/Boss_10_Anim.h"
#include "game/boss/Boss_10_Skill_1.h"
#include "game/boss/Boss_10_Skill_2.h"
#include "game/boss/Boss_10_Skill_3.h"
#include "game/boss/Boss_10_Skill_4.h"

namespace orbitwing {

class Boss_10 : public BossBase {
public:
    Boss_10_Skill_1 skill1;
    Boss_10_Skill_2 skill2;
    Boss_10_Skill_3 skill3;
    Boss_10_Skill_4 skill4;
    eng::Ref<Boss_10_Anim> anim;
    eng::Ref<eng::Node> muzzle;
    BossTwinRecords records;  // sprite1/param1 orbs (speed 2.5), sprite2/param2 needles (speed 3)

    // The muzzle's position, or the boss's without one.
    eng::Vec2 MuzzlePosition() const;
    void Reflect(eng::Reflector& r) override;

protected:
    void OnSetup() override;  // the four skills, the animation, both records
};

}  // namespace orbitwing
