/*
 * Pushes a changed box size to the collision world, skipping equal values so the entry isn't
 * rebuilt needlessly.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace eng {

ENG_COMPONENT(BoxCollider2D);

void BoxCollider2D::setSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::ReflectShape(Reflector& r) { r("size", size_); }

}  // namespace eng
