#pragma once
// Physics probes shared by the ships and bosses.
#include "engine/base/Math.h"
#include "engine/physics2d/LayerMask.h"

namespace eng {
class Collider2D;
}

namespace orbitwing {

struct QPhysic2dExt {
    // Casts `rayCount` parallel rays along `dir` over `distance`, side by side across `size`, in order
    // k = 0 .. rayCount - 1 from pos + p x o with p = (-dir.y, dir.x) and o = -size / 2 + k x size / rayCount;
    // returns the collider of the first ray that hits anything, or none. The fan is not centred: its
    // last ray is at size / 2 - size / rayCount.
    static eng::Collider2D* MultiRaycast(int rayCount, eng::Vec2 pos, eng::Vec2 dir, float size, eng::LayerMask layerMask,
                                         float distance);
};

}  // namespace orbitwing
