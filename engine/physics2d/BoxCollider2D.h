#pragma once
// A box collider: full `size` in the node's local units, centred on the offset; it turns and scales
// with the node.
#include "engine/physics2d/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }  // full width and height, local units
    void setSize(Vec2 size);  // takes effect for the next query

protected:
    ColliderShape LocalShape() const override { return BoxShape{offset(), size_}; }
    void ReflectShape(Reflector& r) override;  // "size"

private:
    Vec2 size_{1, 1};
};

}  // namespace eng
