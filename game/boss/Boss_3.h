#pragma once
// Boss 3, the blue booster cruiser: a broadside of needles, then the sweep and snipe, in turn; its
// booster flames lengthen on the side that pushes it along.
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "game/boss/BossAnim.h"
#include "game/boss/BossBase.h"
#include "game/boss/Boss_3_Skill_1.h"
#include "game/boss/Boss_3_Skill_2.h"

namespace orbitwing {

class Boss_3 : public BossBase {
public:
    Boss_3_Skill_1 skill1;
    Boss_3_Skill_2 skill2;
    eng::Ref<BossAnim> anim;  // its rig: the broadside braces the nacelles, the sweep swings the gun
    eng::Ref<eng::ParticleSystem> leftBooster;
    eng::Ref<eng::ParticleSystem> rightBooster;
    eng::Ref<eng::Node> muzzle;

    // The muzzle's position, or the boss's without one.
    eng::Vec2 MuzzlePosition() const;
    void Reflect(eng::Reflector& r) override;  // the frame's fields, the skills, boosters, muzzle

protected:
    void OnSetup() override;         // skill1, skill2, their records, the animation
    void OnParentUpdate() override;  // the booster flames follow the drift
};

}  // namespace orbitwing
