#pragma once
// The player's best on one normal level, created at its first win.
#include <cstdint>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

struct LevelData {
    int32_t id = 0;     // level id
    int32_t score = 0;  // best score
    int32_t star = 0;   // highest difficulty won: 0 none, 1 NORMAL, 2 HARD, 3 NIGHTMARE

    // Stored members, in document order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("score", score);
        r("star", star);
    }
    bool operator==(const LevelData&) const = default;  // same values
};

}  // namespace orbitwing
