/*
 * Computes a UI rectangle from its parent's and keeps the node's local position in step with it.
 * Sizes are worked out on demand up the chain of parent rectangles, while positions go through
 * Sync, which either writes the transform or reads an outside move back. The layout state is
 * mutable because const getters sync too. Setters sync before changing a value, so a pending
 * outside move is taken in under the old layout.
 */
#include "engine/ui/UiRect.h"

#include <cmath>

#include "engine/object/Node.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace eng {

ENG_COMPONENT(UiRect);

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

UiRect* UiRect::parentRect() const {
    Node* p = node().parent();
    return p ? p->GetComponent<UiRect>() : nullptr;
}

Vec2 UiRect::ReferencePoint(const UiRect* parent) const {
    return parent ? ReferencePoint(parent, parent->size()) : Vec2{};
}

// Example on one axis: a parent 200 wide with pivot 0.5 starts at -100; anchors 0 and 1 with pivot
// 0.25 give t = 0.25, so the reference is -100 + 50 = -50.
Vec2 UiRect::ReferencePoint(const UiRect* parent, Vec2 parentSize) const {
    if (!parent) return {};
    const Rect pr{-parent->pivot_.x * parentSize.x, -parent->pivot_.y * parentSize.y, parentSize.x, parentSize.y};
    Vec2 t{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x), Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return Vec2{pr.x, pr.y} + Mul({pr.w, pr.h}, t);
}

void UiRect::Write(Vec2 reference) const {
    // Remembering the exact position written is what lets SyncBelow recognise a later move from
    // outside.
    written_ = Vec3{reference + anchored_, anchoredZ_};
    reference_ = reference;
    applied_ = true;
    transform().SetLocalPosition(written_);
}

void UiRect::Sync() const {
    const UiRect* parent = parentRect();
    if (parent) parent->Sync();
    SyncBelow(parent);
}

void UiRect::SyncBelow(const UiRect* parent) const {
    if (drivenByCanvas_) return;
    SyncBelow(parent, parent ? parent->size() : Vec2{});
}

void UiRect::SyncBelow(const UiRect* parent, Vec2 parentSize) const {
    if (drivenByCanvas_) return;
    Vec2 ref = ReferencePoint(parent, parentSize);
    Vec3 local = transform().localPosition();
    // The first layout overrides whatever position the transform holds. After that an outside move
    // is checked before a changed reference, so when both happened the transform stays put. With
    // reference 10 and anchored 5 the written position is 15; a tween to 40 makes anchored 30.
    if (!applied_) {
        Write(ref);
    } else if (local != written_) {
        // Moved from outside the layout: the transform wins.
        anchored_ = local.xy() - ref;
        anchoredZ_ = local.z;
        written_ = local;
        reference_ = ref;
    } else if (ref != reference_) {
        Write(ref);
    }
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    // The first Sync reads an outside move against the old anchors; the second moves the transform
    // to the new reference point.
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Sync();
}

void UiRect::SetPivot(Vec2 pivot) {
    Sync();
    pivot_ = pivot;
    Sync();
}

Vec2 UiRect::anchoredPosition() const {
    Sync();
    return anchored_;
}

Vec3 UiRect::anchoredPosition3D() const {
    Sync();
    return {anchored_, anchoredZ_};
}

void UiRect::SetAnchoredPosition(Vec2 p) {
    // Needed although anchored_ is replaced: Write also sets z, and a stale anchoredZ_ would undo
    // an outside change to it.
    Sync();
    anchored_ = p;
    if (!drivenByCanvas_) Write(ReferencePoint(parentRect()));
}

void UiRect::SetAnchoredPosition3D(Vec3 p) {
    Sync();
    anchored_ = p.xy();
    anchoredZ_ = p.z;
    if (!drivenByCanvas_) Write(ReferencePoint(parentRect()));
}

void UiRect::SetSizeDelta(Vec2 d) {
    // No write follows, because the reference point depends on the parent's size, the anchors and
    // the pivot, not on this size.
    Sync();
    sizeDelta_ = d;
}

Vec2 UiRect::size() const {
    const UiRect* parent = parentRect();
    return SizeWithin(parent ? parent->size() : Vec2{});
}

// With a parent 200 wide, anchors 0.25 and 0.75 and a delta of 10, the width is 200 * 0.5 + 10 =
// 110.
Vec2 UiRect::SizeWithin(Vec2 parentSize) const { return Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_; }

Rect UiRect::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void UiRect::SetSize(float width, float height) {
    Vec2 s = size();
    // Size grows one for one with sizeDelta_, so adding the shortfall reaches the target whatever
    // the anchors.
    SetSizeDelta(sizeDelta_ + Vec2{width - s.x, height - s.y});
}

void UiRect::SetWidth(float width) { SetSize(width, size().y); }
void UiRect::SetHeight(float height) { SetSize(size().x, height); }

void UiRect::GetWorldCorners(Vec3 (&out)[4]) const {
    Sync();
    Rect r = rect();
    const Transform& t = transform();
    out[0] = t.TransformPoint({r.x, r.y, 0});
    out[1] = t.TransformPoint({r.x + r.w, r.y, 0});
    out[2] = t.TransformPoint({r.x + r.w, r.y + r.h, 0});
    out[3] = t.TransformPoint({r.x, r.y + r.h, 0});
}

bool UiRect::RayToLocal(const Ray& ray, Vec2& local) const {
    Sync();
    const Transform& t = transform();
    Vec3 o = t.TransformPoint({0, 0, 0});
    // The normal is not unit length, but it appears in both dot products below, so its length
    // cancels out of d. A transform flattened to zero scale gives a zero normal and is rejected
    // with the parallel rays.
    Vec3 normal = Vec3::Cross(t.TransformPoint({1, 0, 0}) - o, t.TransformPoint({0, 1, 0}) - o);
    float denom = Vec3::Dot(normal, ray.direction);
    if (std::fabs(denom) < 1e-12f) return false;
    float d = Vec3::Dot(normal, o - ray.origin) / denom;
    if (d < 0) return false;
    local = t.InverseTransformPoint(ray.GetPoint(d)).xy();
    return true;
}

bool UiRect::Contains(const Ray& ray) const {
    Vec2 p;
    return RayToLocal(ray, p) && rect().Contains(p);
}

void UiRect::Reflect(Reflector& r) {
    // Saving must include outside moves not yet read back. When reading, applied_ is reset at the
    // end, so the next Sync writes the loaded position instead of reading the old one back.
    if (!r.IsReading()) Sync();
    r("anchorMin", anchorMin_);
    r("anchorMax", anchorMax_);
    r("pivot", pivot_);
    r("anchoredPosition", anchored_);
    r("anchoredZ", anchoredZ_);
    r("sizeDelta", sizeDelta_);
    // Read values are laid out on the next look.
    if (r.IsReading()) applied_ = false;
}

}  // namespace eng
