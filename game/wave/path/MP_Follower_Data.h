#pragma once
// One enemy of a wave file: which enemy, and the chain of segments it travels with a wait before each.
#include <vector>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

struct MP_Follower_Data {
    int enemyId = 0;            // enemy table id
    float speed = 0;            // along the chain, world units per second
    bool loop = false;          // start the chain again when it ends
    std::vector<int> paths;     // segment ids, in travel order
    std::vector<float> delays;  // seconds of waiting before each segment; one per segment

    void Reflect(eng::Reflector& r) {
        r("enemyId", enemyId);
        r("speed", speed);
        r("loop", loop);
        r("paths", paths);
        r("delays", delays);
    }
};

}  // namespace orbitwing
