#pragma once
// Boss 10's skeleton: "idle" and three attacks (the spray, the sweeping cannon, the spread).
#include <string_view>

#include "game/boss/BossAnim.h"

namespace orbitwing {

class Boss_10_Anim : public BossAnim {
public:
    static constexpr std::string_view ATK_1 = "attack1";
    static constexpr std::string_view ATK_2 = "attack2";
    static constexpr std::string_view ATK_3 = "attack3";
    void PlayAttack1() { PlayThenIdle(ATK_1); }  // each: once, then "idle"
    void PlayAttack2() { PlayThenIdle(ATK_2); }
    void PlayAttack3() { PlayThenIdle(ATK_3); }
};

}  // namespace orbitwing
