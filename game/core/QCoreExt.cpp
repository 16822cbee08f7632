#include "game/core/QCoreExt.h"

#include <cmath>

namespace orbitwing {

bool QCoreExt::PlaneYCast(const eng::Ray& ray, eng::Vec3& intersectPoint) {
    constexpr float kParallel = 1e-6f;  // |direction . up| below this counts as parallel
    float facing = ray.direction.y;
    float distance = 0;
    bool hit = false;
    if (std::fabs(facing) >= kParallel) {
        distance = -ray.origin.y / facing;
        hit = distance > 0;
    }
    intersectPoint = ray.origin + ray.direction * distance;
    return hit;
}

}  // namespace orbitwing
