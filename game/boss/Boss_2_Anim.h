#pragma once
// Boss 2's skeleton: "idle", the lock-on burst "attack_1", and the missile pair "attack_2" (left rack)
// then "attack_3" (right rack), 1.34 s apart.
#include <string_view>

#include "game/boss/BossAnim.h"

namespace orbitwing {

class Boss_2_Anim : public BossAnim {
public:
    static constexpr std::string_view ATK_1 = "attack_1";
    static constexpr std::string_view ATK_2 = "attack_2";
    static constexpr std::string_view ATK_3 = "attack_3";
    static constexpr float kRackTime = 1.34f;  // each rack's animation; the next is queued after it

    // "attack_2" once, then "attack_3" once and "idle" looping, each 1.34 s after the one before.
    void Skill2();
};

}  // namespace orbitwing
