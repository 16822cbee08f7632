#pragma once
// Boss 9, the steel battleship: three gun decks (left, centre, right) and three attacks in turn:
// triple fans, a curtain and a triple snipe.
#include <array>

#include "engine/object/Ref.h"
#include "game/boss/BossBase.h"
#include "game/boss/BossTwinRecords.h"
#include "game/boss/Boss_9_Anim.h"
#include "game/boss/Boss_9_Skill_1.h"
#include "game/boss/Boss_9_Skill_2.h"
#include "game/boss/Boss_9_Skill_3.h"

namespace orbitwing {

class Boss_9 : public BossBase {
public:
    Boss_9_Skill_1 skill1;
    Boss_9_Skill_2 skill2;
    Boss_9_Skill_3 skill3;
    eng::Ref<Boss_9_Anim> anim;
    eng::Ref<eng::Node> muzzleLeft;
    eng::Ref<eng::Node> muzzleRight;
    eng::Ref<eng::Node> muzzleCenter;
    BossTwinRecords records;  // sprite1/param1 orbs (speed 3), sprite2/param2 needles (speed 3.5)

    // The three muzzles' positions: left, centre, right (the boss's position for a missing one).
    std::array<eng::Vec2, 3> Muzzles() const;
    void Reflect(eng::Reflector& r) override;

protected:
    void OnSetup() override;  // the three skills, the animation, both records
};

}  // namespace orbitwing
