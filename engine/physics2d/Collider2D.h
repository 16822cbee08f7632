#pragma once
// The base of the collider components: a local shape on its node that the engine's CollisionWorld holds
// while the collider is enabled on an active object, on the layer of its node.
//
// Taking part: the entry is added on enable (so "first" in a query means first enabled) and removed on
// disable, on deactivation of the object or an ancestor, and on destroy (queries skip a destroyed
// collider at once, before its end-of-frame teardown). The world shape follows the node's full world
// transform (position, z turn, scale including mirroring, parents): the entry reads the transform's
// version counter on every visit, so a node moved by game code is queried at its new place in the same
// frame. Shape parameters are changed through setters, which update the entry at once.
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Aabb.h"
#include "engine/physics2d/Affine2.h"
#include "engine/physics2d/ColliderShape.h"
#include "engine/physics2d/CollisionWorld.h"

namespace eng {

class Collider2D : public Behaviour {
public:
    // Queries see triggers too; the flag is kept for game code and templates that ask.
    bool isTrigger = false;

    // The shape's centre relative to the node's origin, in the node's local units.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);  // takes effect for the next query

    // The world bounds of the shape where it is now; empty while the collider takes no part.
    Aabb worldBounds() const;
    // Whether queries can find it now (enabled, on an active object, not destroyed).
    bool InCollisionWorld() const { return handle_.valid(); }

    // "offset", "isTrigger", then the subclass's shape fields; a read updates the world entry.
    void Reflect(Reflector& r) final;

    void OnEnable() override;   // joins the collision world, at the end of its layer's list
    void OnDisable() override;  // leaves it
    void OnDestroy() override;  // leaves it, if a destroy while enabled got here first

    // Takes the entry out of the world; the facade calls it for a collider destroyed earlier this frame.
    void LeaveCollisionWorld();
    // The node's world pose as the collision world reads it.
    static Affine2 WorldPoseOf(const Transform& transform);

protected:
    // The shape in the node's local space, offset included.
    virtual ColliderShape LocalShape() const = 0;
    // The subclass's serialised shape fields.
    virtual void ReflectShape(Reflector& r) = 0;
    // Hands a changed local shape to the world entry, if there is one.
    void ShapeChanged();
    void OnLayerChanged() override;  // moves the entry to the node's new layer

private:
    static uint32_t VersionOf(const void* owner);  // the node transform's change counter
    static Affine2 PoseOf(const void* owner);      // the node's world pose

    Vec2 offset_;
    CollisionWorld::Handle handle_;
    const Transform* transform_ = nullptr;  // its node's, read on every visit of a query
};

}  // namespace eng
