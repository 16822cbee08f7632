#pragma once
// Collision queries over the running engine's colliders. Only colliders enabled on active objects are
// found; the mask's bit n takes in colliders whose node is on layer n (640 = layers 7 and 9).
//
// Order is deterministic: layers from 0 upwards, and within a layer the order the colliders were enabled.
// "First" is the first match of that walk; the nearest ray hit keeps the earlier collider on a tie.
// Triggers are found like any other collider.
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace eng {

class Collider2D;

class Physics2D {
public:
    // The nearest collider along `direction` (normalised here) within `distance` (may be infinite). A ray
    // that starts inside a collider hits it at distance 0, point = origin.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
    // The first collider a circle touches, or none.
    static Collider2D* OverlapCircle(Vec2 centre, float radius, LayerMask mask);
    // Every collider a circle touches, in walk order, replacing the contents of `out`; returns how many.
    static int OverlapCircleAll(Vec2 centre, float radius, LayerMask mask, std::vector<Collider2D*>& out);
    // The first collider touched by a box of full `size` turned counter-clockwise by `angleDegrees`.
    static Collider2D* OverlapBox(Vec2 centre, Vec2 size, float angleDegrees, LayerMask mask);
    // The first collider containing a point (its boundary included).
    static Collider2D* OverlapPoint(Vec2 point, LayerMask mask);
};

}  // namespace eng
