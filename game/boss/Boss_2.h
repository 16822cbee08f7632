#pragma once
// Boss 2, the crimson missile bomber: a lock-on burst, then two missile volleys, in turn.
#include "engine/object/Ref.h"
#include "game/boss/BossBase.h"
#include "game/boss/Boss_2_Anim.h"
#include "game/boss/Boss_2_Skill_1.h"
#include "game/boss/Boss_2_Skill_2.h"

namespace orbitwing {

class Boss_2 : public BossBase {
public:
    Boss_2_Skill_1 skill1;
    Boss_2_Skill_2 skill2;
    eng::Ref<Boss_2_Anim> anim;  // on the same object

    void Reflect(eng::Reflector& r) override;  // the frame's fields, skill1, skill2

protected:
    void OnSetup() override;  // skill1, skill2, their set-up, the animation
};

}  // namespace orbitwing
