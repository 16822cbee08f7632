#pragma once
// A circle collider: `radius` in the node's local units around the offset; the world radius grows with
// the larger of the node's axis scales, so a squashed circle stays a circle.
#include "engine/physics2d/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }  // local units
    void setRadius(float radius);  // takes effect for the next query

protected:
    ColliderShape LocalShape() const override { return CircleShape{offset(), radius_}; }
    void ReflectShape(Reflector& r) override;  // "radius"

private:
    float radius_ = 0.5f;
};

}  // namespace eng
