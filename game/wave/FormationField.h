#pragma once
// What the formation waves and their enemies read of the battle field: the battle camera's visible size
// and side edges, and where the player is (the PlayerDumo marker on the ship).
#include "engine/base/Math.h"

namespace orbitwing {

struct FormationField {
    // Visible height and width in world units; the authored 10 x 5.625 before a battle camera exists.
    static float Height();
    static float Width();
    // The view's left and right edges in world x.
    static float Left();
    static float Right();
    // The player's marker in world space; without a live marker, the point the ship flies in to
    // (the view's centre, a fifth of its height down).
    static eng::Vec3 PlayerPosition();
};

}  // namespace orbitwing
