#pragma once
// Boss 9's skeleton: "idle" and one "attack" that opens its three gun decks.
#include <string_view>

#include "game/boss/BossAnim.h"

namespace orbitwing {

class Boss_9_Anim : public BossAnim {
public:
    static constexpr std::string_view ATK = "attack";
    void PlayAttack() { PlayThenIdle(ATK); }  // "attack" once, then "idle"
};

}  // namespace orbitwing
