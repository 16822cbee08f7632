#pragma once
// The gameplay random stream and the difficulty's addition to a level's enemy HP scale.
#include "engine/base/Rng.h"

namespace orbitwing {

class GameConstant {
public:
    // The one gameplay stream; start-up seeds it (the headless runner from --seed) so a battle replays
    // draw for draw. Particles and cosmetics use streams of their own.
    static inline eng::Rng rnd{0};

    // 0.5 on HARD, 1.0 on NIGHTMARE, 0 otherwise: added to the level's HP scale in normal mode.
    static float GetModelHPScale();
};

}  // namespace orbitwing
