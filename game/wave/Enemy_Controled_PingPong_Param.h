#pragma once
// The band a lunging enemy of a ping-pong formation climbs to before its lunge, and its formation.
#include "engine/object/Node.h"
#include "engine/object/Ref.h"

namespace orbitwing {

struct Enemy_Controled_PingPong_Param {
    float minX = 0;              // the band's ends in world x (within the view)
    float maxX = 0;
    float startY = 0;            // the band's height in world y
    eng::Ref<eng::Node> parent;  // the wave object the enemy leaves and rejoins
};

}  // namespace orbitwing
