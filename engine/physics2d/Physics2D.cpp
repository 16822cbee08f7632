#include "engine/physics2d/Physics2D.h"

#include "engine/app/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/CollisionWorld.h"

namespace eng {
namespace {

CollisionWorld& Collisions() { return Engine::Current().collisions(); }

// A collider destroyed this frame stays in the collision world until its teardown at the end of the
// frame, but no query may see it: a query that lands on one takes it out and asks again.
bool Gone(Collider2D* c) {
    if (c->alive()) return false;
    c->LeaveCollisionWorld();
    return true;
}

template <class Query>
Collider2D* FirstLive(Query&& query) {
    for (;;) {
        auto* c = static_cast<Collider2D*>(query());
        if (c == nullptr || !Gone(c)) return c;
    }
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    for (;;) {
        CollisionWorld::Hit h = Collisions().Raycast(origin, direction, distance, mask);
        auto* c = static_cast<Collider2D*>(h.owner);
        if (c != nullptr && Gone(c)) continue;
        RaycastHit2D out;
        if (c == nullptr) return out;
        out.collider = c;
        out.point = h.point;
        out.normal = h.normal;
        out.distance = h.distance;
        out.fraction = h.fraction;
        return out;
    }
}

Collider2D* Physics2D::OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    return FirstLive([&] { return Collisions().OverlapCircle(centre, radius, mask); });
}

int Physics2D::OverlapCircleAll(Vec2 centre, float radius, LayerMask mask, std::vector<Collider2D*>& out) {
    out.clear();
    Collisions().ForEachOverlapCircle(centre, radius, mask, [&](void* owner) { out.push_back(static_cast<Collider2D*>(owner)); });
    // Destroyed colliders are dropped after the walk: the world's lists must not change during it.
    size_t w = 0;
    for (Collider2D* c : out)
        if (!Gone(c)) out[w++] = c;
    out.resize(w);
    return static_cast<int>(out.size());
}

Collider2D* Physics2D::OverlapBox(Vec2 centre, Vec2 size, float angleDegrees, LayerMask mask) {
    return FirstLive([&] { return Collisions().OverlapBox(centre, size, angleDegrees, mask); });
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) {
    return FirstLive([&] { return Collisions().OverlapPoint(point, mask); });
}

}  // namespace eng
