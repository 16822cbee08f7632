#pragma once
// Small stateless helpers shared across the game.
#include "engine/base/Math.h"

namespace orbitwing {

struct QCoreExt {
    // Meets `ray` with the ground plane y = 0. A ray parallel to the plane gives false and distance 0;
    // otherwise distance = -origin.y / direction.y and the result is distance > 0. `intersectPoint` is
    // origin + direction x distance either way, so a ray pointing away yields a point behind its origin.
    static bool PlaneYCast(const eng::Ray& ray, eng::Vec3& intersectPoint);
};

}  // namespace orbitwing
