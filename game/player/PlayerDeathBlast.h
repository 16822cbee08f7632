#pragma once
// The blast the ship goes up in. It comes from the enemy effects' sub-boss blast pool, which lives in a
// later module: that module registers the player of the blast here at start-up.
#include "engine/base/Math.h"

namespace orbitwing {

class PlayerDeathBlast {
public:
    using Player = void (*)(eng::Vec3 pos);

    // Joins the blast's player; returns true (for a static initialiser).
    static bool Register(Player player) {
        player_ = player;
        return true;
    }
    // The blast at pos; nothing when none is registered.
    static void Play(eng::Vec3 pos) {
        if (player_) player_(pos);
    }

private:
    static inline Player player_ = nullptr;
};

}  // namespace orbitwing
