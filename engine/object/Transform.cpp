/*
 * Stores local position, rotation and scale and derives the world values from them on demand.
 * Local setters mark the subtree dirty, and world getters call UpdateWorld(), which refreshes the
 * parents first. World setters convert into the parent's space and go through the local setters.
 * SetParent() relinks the tree, writes the local values directly and then tells the node.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/object/Node.h"

namespace eng {
namespace {
uint64_t NextVersion() {
    static uint64_t v = 1;
    return ++v;
}
// An axis with a divisor of about zero gives 0 instead of infinity or NaN: {6, 4, 1} over {2, 0,
// 1} gives {3, 0, 1}.
Vec3 SafeDivide(Vec3 a, Vec3 b) {
    auto d = [](float x, float y) { return std::fabs(y) > 1e-12f ? x / y : 0.0f; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void Transform::MarkDirty() {
    dirty_ = true;
    version_ = NextVersion();
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::UpdateWorld() const {
    // A clean transform returns without looking at its parents. That relies on MarkDirty()
    // reaching every descendant, so any new code that changes local values must call it.
    if (!dirty_) return;
    if (parent_) {
        parent_->UpdateWorld();
        worldRot_ = parent_->worldRot_ * localRot_;
        worldScale_ = Vec3::Scale(parent_->worldScale_, localScale_);
        // The local position is scaled, turned, then shifted: under a parent at {10, 0, 0} with
        // scale 2, turned 90 degrees about z, {1, 0, 0} becomes {2, 0, 0}, {0, 2, 0} and at last
        // {10, 2, 0}.
        worldPos_ = parent_->worldPos_ + parent_->worldRot_.Rotate(Vec3::Scale(parent_->worldScale_, localPos_));
    } else {
        worldRot_ = localRot_;
        worldScale_ = localScale_;
        worldPos_ = localPos_;
    }
    dirty_ = false;
}

// A value set again exactly as it is (bit for bit, so -0 and NaN count as changes of their own)
// leaves the transform and its whole subtree clean: layouts write the same values every frame.
void Transform::SetLocalPosition(Vec3 p) {
    if (SameBits(localPos_, p)) return;
    localPos_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quat q) {
    if (SameBits(localRot_, q)) return;
    localRot_ = q;
    MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    if (SameBits(localScale_, s)) return;
    localScale_ = s;
    MarkDirty();
}

Vec3 Transform::position() const { UpdateWorld(); return worldPos_; }
Quat Transform::rotation() const { UpdateWorld(); return worldRot_; }
Vec3 Transform::lossyScale() const { UpdateWorld(); return worldScale_; }

void Transform::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quat world) {
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

float Transform::rotationZ() const { return rotation().ZDegrees(); }
void Transform::SetRotationZ(float degrees) { SetRotation(Quat::Z(degrees)); }
float Transform::localRotationZ() const { return localRot_.ZDegrees(); }
void Transform::SetLocalRotationZ(float degrees) { SetLocalRotation(Quat::Z(degrees)); }
void Transform::RotateZ(float degrees) { SetLocalRotation(localRot_ * Quat::Z(degrees)); }

Vec2 Transform::up() const { return rotation().Rotate({0, 1, 0}).xy(); }
Vec2 Transform::right() const { return rotation().Rotate({1, 0, 0}).xy(); }
Vec3 Transform::forward() const { return rotation().Rotate({0, 0, 1}); }

void Transform::SetUp(Vec2 dir) {
    if (dir.SqrLength() < 1e-12f) return;
    // atan2 measures from the x axis while an unturned up points along y, hence the 90: dir {1, 0}
    // gives 0 - 90 = -90 degrees.
    float angle = std::atan2(dir.y, dir.x) * kRad2Deg - 90.0f;
    SetRotationZ(angle);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    UpdateWorld();
    return worldPos_ + worldRot_.Rotate(Vec3::Scale(worldScale_, local));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    UpdateWorld();
    return SafeDivide(worldRot_.Inverse().Rotate(world - worldPos_), worldScale_);
}

Vec3 Transform::TransformDirection(Vec3 local) const { return rotation().Rotate(local); }

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) return;  // would make a cycle
    // The world values and the scene are read while the old parent is still linked; after the
    // detach they could no longer be worked out.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    Scene* oldScene = node_->scene();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        if (parent_) {
            localPos_ = parent_->InverseTransformPoint(wp);
            localRot_ = parent_->rotation().Inverse() * wr;
            localScale_ = SafeDivide(ws, parent_->lossyScale());
        } else {
            localPos_ = wp;
            localRot_ = wr;
            localScale_ = ws;
        }
    }
    // The local values were written past the setters, so the subtree is marked here. The node is
    // told last because it tests the new parent.
    MarkDirty();
    node_->OnParentChanged(oldScene);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return node_->RootIndex();
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The index counts among the siblings without this one: in [A, B, C], moving A to 1 gives [B,
    // A, C], and -1 or 3 puts it last.
    if (index < 0 || index > static_cast<int>(sib.size())) index = static_cast<int>(sib.size());
    sib.insert(sib.begin() + index, this);
}

// The first child with a matching name wins at each level, with no backtracking: if the first "A"
// has no "B", "A/B" gives nullptr even when a second "A" has one. An empty path gives this
// transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->node().name() == part) { next = c; break; }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

}  // namespace eng
