/*
 * Pushes a changed circle radius to the collision world, skipping an equal value so the entry
 * isn't rebuilt needlessly.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace eng {

ENG_COMPONENT(CircleCollider2D);

void CircleCollider2D::setRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::ReflectShape(Reflector& r) { r("radius", radius_); }

}  // namespace eng
