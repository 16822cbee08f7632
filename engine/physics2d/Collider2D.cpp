#include "engine/physics2d/Collider2D.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/object/Node.h"
#include "engine/reflect/Reflector.h"

namespace eng {
namespace {
// A cosine or sine this close to 0 is taken as 0, so upright and quarter-turned boxes stay exact.
constexpr float kAxisSnap = 1e-6f;

// The pose of a node turned only about z: cos and sin read straight from the quaternion.
Affine2 PlanarPose(Vec2 position, const Quat& q, Vec2 scale) {
    float c = q.w * q.w - q.z * q.z;
    float s = 2 * q.w * q.z;
    if (std::fabs(c) <= kAxisSnap) {
        c = 0;
        s = s > 0 ? 1.0f : -1.0f;
    } else if (std::fabs(s) <= kAxisSnap) {
        s = 0;
        c = c > 0 ? 1.0f : -1.0f;
    }
    return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, position};
}
}  // namespace

void Collider2D::setOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

Aabb Collider2D::worldBounds() const {
    if (!handle_.valid() || !Engine::HasCurrent()) return Aabb::Empty();
    return Engine::Current().collisions().WorldBounds(handle_);
}

void Collider2D::Reflect(Reflector& r) {
    r("offset", offset_);
    r("isTrigger", isTrigger);
    ReflectShape(r);
    if (r.IsReading()) ShapeChanged();
}

void Collider2D::OnEnable() {
    if (handle_.valid() || !Engine::HasCurrent()) return;
    transform_ = &transform();
    handle_ = Engine::Current().collisions().Add(static_cast<Collider2D*>(this), node().layer(), LocalShape(),
                                                 {&Collider2D::VersionOf, &Collider2D::PoseOf});
}

void Collider2D::OnDisable() { LeaveCollisionWorld(); }
void Collider2D::OnDestroy() { LeaveCollisionWorld(); }

void Collider2D::LeaveCollisionWorld() {
    if (!handle_.valid()) return;
    if (Engine::HasCurrent()) Engine::Current().collisions().Remove(handle_);
    handle_ = {};
}

void Collider2D::ShapeChanged() {
    if (handle_.valid()) Engine::Current().collisions().SetShape(handle_, LocalShape());
}

void Collider2D::OnLayerChanged() {
    if (handle_.valid()) Engine::Current().collisions().SetLayer(handle_, node().layer());
}

uint32_t Collider2D::VersionOf(const void* owner) {
    // The counter is process-wide and only grows, so its low half changes with every change as well.
    return static_cast<uint32_t>(static_cast<const Collider2D*>(owner)->transform_->version());
}

Affine2 Collider2D::PoseOf(const void* owner) { return WorldPoseOf(*static_cast<const Collider2D*>(owner)->transform_); }

Affine2 Collider2D::WorldPoseOf(const Transform& t) {
    Vec3 p = t.position();
    Quat q = t.rotation();
    Vec3 s = t.lossyScale();
    if (q.x == 0 && q.y == 0) return PlanarPose(p.xy(), q, s.xy());
    // A node tilted out of the plane (a flip about y) is seen from the front: its axes projected.
    return {q.Rotate({s.x, 0, 0}).xy(), q.Rotate({0, s.y, 0}).xy(), p.xy()};
}

}  // namespace eng
