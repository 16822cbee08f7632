#pragma once
// The rectangle of a UI node: where it sits in its parent's rectangle (anchors, pivot, anchored
// position) and how big it is (size delta on top of the stretch between its anchors). It drives the
// node's Transform local position, so rotation, scale and world positions work as on any node.
//
// Layout rules, per axis, with the parent's rectangle P (its own local space) and a = anchorMin,
// b = anchorMax:
//   size          = P.size * (b - a) + sizeDelta
//   local position = P.min + P.size * lerp(a, b, pivot) + anchoredPosition    (the pivot point)
//   rect()         = (-pivot * size, size) in the node's own space
// A node whose parent has no UiRect treats the parent rectangle as a point at its origin.
//
// The local position is kept in step lazily: when anything outside moves the transform (a tween on
// the local position, a re-parent that keeps the world position) the anchored position is read back
// from it; when the parent's rectangle changes the transform follows the anchored position.
#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"

namespace eng {

class UiRect final : public Behaviour {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);          // keeps the anchored position and size delta
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);                    // keeps the anchored position: the rectangle moves

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);             // keeps the anchored z
    Vec3 anchoredPosition3D() const;              // z is the node's local z
    void SetAnchoredPosition3D(Vec3 p);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 d);

    Vec2 size() const;                            // width and height in the parent's units
    Vec2 SizeWithin(Vec2 parentSize) const;       // the same, the parent's size known already
    Rect rect() const;                            // in the node's own space, the pivot at the origin
    // Gives the rectangle this size with the current anchors (only sizeDelta changes).
    void SetSize(float width, float height);
    void SetWidth(float width);
    void SetHeight(float height);

    // Corners in world space: bottom-left, bottom-right, top-right, top-left.
    void GetWorldCorners(Vec3 (&out)[4]) const;
    // Where the pointer ray meets this rectangle's plane, in its own space; false when it misses the
    // plane (parallel, or the plane lies behind the ray's origin).
    bool RayToLocal(const Ray& ray, Vec2& local) const;
    bool Contains(const Ray& ray) const;          // the ray meets the plane inside rect()

    UiRect* parentRect() const;                   // the parent node's UiRect, if any

    // Brings the transform's local position in step with the layout (parents first).
    void Sync() const;
    // The same for this rectangle alone, its parent's being in step already (whole-tree passes).
    void SyncBelow(const UiRect* parent) const;
    // The same again, the parent's size given (a pass from the root knows it without asking upward).
    void SyncBelow(const UiRect* parent, Vec2 parentSize) const;
    // A canvas that places its root itself sets this; the rectangle then never writes the transform.
    void SetDrivenByCanvas(bool driven) { drivenByCanvas_ = driven; }

    void Reflect(Reflector& r) override;

private:
    Vec2 ReferencePoint(const UiRect* parent) const;  // the anchored position's origin in parent space
    Vec2 ReferencePoint(const UiRect* parent, Vec2 parentSize) const;
    void Write(Vec2 reference) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    // The layout source of truth; read back from the transform when something else moved it.
    mutable Vec2 anchored_{};
    mutable float anchoredZ_ = 0;
    mutable bool applied_ = false;   // the transform was written from anchored_ at least once
    mutable Vec3 written_{};         // the local position last written
    mutable Vec2 reference_{};       // the reference point it was written for
    bool drivenByCanvas_ = false;
};

}  // namespace eng
