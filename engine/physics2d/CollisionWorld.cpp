/*
 * Stores collider shapes in reusable slots, listed by layer, and answers ray, overlap and point
 * queries against them. Add returns a handle made of slot index and generation, and the methods
 * that take a handle look it up through Find, so a stale one has no effect or gives an empty
 * result. Shape and pose changes only mark an entry dirty; Rebuild later turns the local shape and
 * pose into the world geometry that the per-entry tests read. Query callbacks return true to end
 * the search and false to go on.
 */
#include "engine/physics2d/CollisionWorld.h"

#include <algorithm>
#include <type_traits>

#include "engine/physics2d/ShapeOverlap.h"

namespace eng {

CollisionWorld::Entry* CollisionWorld::Find(Handle h) {
    if (h.index >= entries_.size()) return nullptr;
    Entry& e = entries_[h.index];
    // A freed slot has layer -1, and a reused one has a newer generation: handle {3, 5} stops
    // matching once Remove raises slot 3 to generation 6.
    return e.layer >= 0 && e.generation == h.generation ? &e : nullptr;
}

const CollisionWorld::Entry* CollisionWorld::Find(Handle h) const {
    return const_cast<CollisionWorld*>(this)->Find(h);
}

CollisionWorld::Handle CollisionWorld::Add(void* owner, int layer, ColliderShape shape, PoseSource source) {
    if (owner == nullptr || layer < 0 || layer >= kLayerCount) return {};
    // A pose source needs both callbacks or neither; half a source is refused with a default
    // handle.
    if ((source.version == nullptr) != (source.pose == nullptr)) return {};
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[index];
    e.owner = owner;
    e.source = source;
    e.shape = std::move(shape);
    e.pose = Affine2{};
    e.bounds = Aabb::Empty();
    e.version = 0;
    e.layer = layer;
    e.enabled = true;
    // Without a source the identity pose counts as valid until SetPose; with one, the pose is
    // still to be read.
    e.posed = source.version == nullptr;
    e.dirty = true;
    ReserveShapeStorage(e);
    layers_[layer].push_back(index);
    ++liveCount_;
    return {index, e.generation};
}

// The index must be in this layer's list, because erasing at end() is undefined. Erasing in place
// keeps the order of the others, which decides ties between hits.
void CollisionWorld::Unlink(uint32_t index, int layer) {
    auto& list = layers_[layer];
    list.erase(std::find(list.begin(), list.end(), index));
}

bool CollisionWorld::Remove(Handle h) {
    Entry* e = Find(h);
    if (e == nullptr) return false;
    Unlink(h.index, e->layer);
    e->layer = -1;
    e->owner = nullptr;
    e->shape = CircleShape{};  // lets go of a shared outline
    ++e->generation;
    freeSlots_.push_back(h.index);
    --liveCount_;
    return true;
}

// The entry keeps its slot and its place in the layer list, unlike a Remove followed by an Add.
void CollisionWorld::SetEnabled(Handle h, bool enabled) {
    if (Entry* e = Find(h)) e->enabled = enabled;
}

bool CollisionWorld::IsEnabled(Handle h) const {
    const Entry* e = Find(h);
    return e != nullptr && e->enabled;
}

void CollisionWorld::SetLayer(Handle h, int layer) {
    Entry* e = Find(h);
    // Setting the same layer again returns here, so the entry isn't moved to the back of its list.
    if (e == nullptr || layer < 0 || layer >= kLayerCount || layer == e->layer) return;
    Unlink(h.index, e->layer);
    e->layer = layer;
    layers_[layer].push_back(h.index);
}

int CollisionWorld::Layer(Handle h) const {
    const Entry* e = Find(h);
    return e != nullptr ? e->layer : -1;
}

void* CollisionWorld::Owner(Handle h) const {
    const Entry* e = Find(h);
    return e != nullptr ? e->owner : nullptr;
}

void CollisionWorld::SetShape(Handle h, ColliderShape shape) {
    if (Entry* e = Find(h)) {
        e->shape = std::move(shape);
        e->dirty = true;
        ReserveShapeStorage(*e);
    }
}

void CollisionWorld::SetPose(Handle h, const Affine2& pose) {
    if (Entry* e = Find(h)) {
        e->pose = pose;
        e->posed = true;
        e->dirty = true;
    }
}

void CollisionWorld::MarkDirty(Handle h) {
    if (Entry* e = Find(h)) {
        // Only an entry with a source can fetch its pose again; one placed by SetPose keeps the
        // pose it has.
        if (e->source.version != nullptr) e->posed = false;
        e->dirty = true;
    }
}

Aabb CollisionWorld::WorldBounds(Handle h) {
    Entry* e = Find(h);
    if (e == nullptr) return Aabb::Empty();
    // SetShape and SetPose leave the old bounds in place, so they have to be refreshed before
    // being read.
    Refresh(*e);
    return e->bounds;
}

void CollisionWorld::ReserveShapeStorage(Entry& e) {
    // Placing the pieces then never allocates inside a query.
    if (const auto* p = std::get_if<PolygonRef>(&e.shape); p != nullptr && p->shape != nullptr) {
        e.pieces.reserve(p->shape->pieces().size());
    }
}

void CollisionWorld::Rebuild(Entry& e) {
    e.dirty = false;
    if (const auto* c = std::get_if<CircleShape>(&e.shape)) {
        e.circle = WorldCircle::FromLocal(e.pose, c->offset, c->radius);
        e.bounds = e.circle.Bounds();
    } else if (const auto* b = std::get_if<BoxShape>(&e.shape)) {
        e.box = WorldBox::FromLocal(e.pose, b->offset, b->size);
        e.bounds = e.box.Bounds();
    } else if (const auto* p = std::get_if<PolygonRef>(&e.shape); p != nullptr && p->shape != nullptr) {
        // The offset is applied inside the node's pose, so it turns and scales too: under a scale
        // of 2, an offset of (1, 0) moves the outline by 2 along the node's x axis.
        e.bounds = p->shape->PlaceInto(e.pose * Affine2::Translation(p->offset), e.pieces);
    } else {
        // A polygon without an outline must drop its old pieces, or the per-piece tests would
        // still hit them.
        e.pieces.clear();
        e.bounds = Aabb::Empty();
    }
}

namespace {
// These match the order of alternatives in ColliderShape, and the asserts stop the build if it
// changes. Polygons take the default branch of each switch.
constexpr size_t kCircle = 0, kBox = 1;
static_assert(std::is_same_v<std::variant_alternative_t<kCircle, ColliderShape>, CircleShape>);
static_assert(std::is_same_v<std::variant_alternative_t<kBox, ColliderShape>, BoxShape>);
}  // namespace

bool CollisionWorld::OverlapsEntry(const Entry& e, const WorldCircle& q) {
    switch (e.shape.index()) {
        case kCircle: return Overlaps(q, e.circle);
        case kBox: return Overlaps(q, e.box);
        default:
            for (const ConvexPolygon& piece : e.pieces) {
                if (Overlaps(q, piece)) return true;
            }
            return false;
    }
}

bool CollisionWorld::OverlapsEntry(const Entry& e, const WorldBox& q) {
    switch (e.shape.index()) {
        // The circle goes first whichever side is the query, so both directions share one
        // circle-box test.
        case kCircle: return Overlaps(e.circle, q);
        case kBox: return Overlaps(q, e.box);
        default:
            for (const ConvexPolygon& piece : e.pieces) {
                if (Overlaps(q, piece)) return true;
            }
            return false;
    }
}

bool CollisionWorld::ContainsPoint(const Entry& e, Vec2 p) {
    switch (e.shape.index()) {
        case kCircle: return e.circle.Contains(p);
        case kBox: return e.box.Contains(p);
        default:
            for (const ConvexPolygon& piece : e.pieces) {
                if (piece.Contains(p)) return true;
            }
            return false;
    }
}

bool CollisionWorld::RaycastEntry(const Entry& e, Vec2 origin, Vec2 dir, float maxDistance, ShapeHit& hit) {
    switch (e.shape.index()) {
        case kCircle: return e.circle.Raycast(origin, dir, maxDistance, hit);
        case kBox: return e.box.Raycast(origin, dir, maxDistance, hit);
        default: {
            bool any = false;
            ShapeHit h;
            for (const ConvexPolygon& piece : e.pieces) {
                if (!piece.Raycast(origin, dir, maxDistance, h)) continue;
                // Pieces may come in any order, so the nearest is kept: hits at 7 and then 3 leave
                // 3. On a tie the earlier piece stays.
                if (!any || h.distance < hit.distance) hit = h;
                any = true;
                if (h.distance == 0) break;
                maxDistance = hit.distance;
            }
            return any;
        }
    }
}

CollisionWorld::Hit CollisionWorld::Raycast(Vec2 origin, Vec2 dir, float distance, LayerMask mask) {
    Hit best;
    // Written as a negation so that NaN is turned away along with negative lengths; zero and
    // infinity go on.
    if (!(distance >= 0)) return best;
    Vec2 d = dir.Normalized();
    float reachDistance = distance;
    Aabb reach = Aabb::OfSegment(origin, d, distance);
    ForEachCandidate(mask, reach, [&](Entry& e, uint32_t index) {
        ShapeHit h;
        // Shapes are cast only as far as the nearest hit so far; an equal distance keeps the earlier entry.
        if (!RaycastEntry(e, origin, d, reachDistance, h)) return false;
        // The owner test lets the first hit in even at the very end of the ray: for a cast of 10
        // and a hit at 10, the distance comparison alone would reject it.
        if (best.owner != nullptr && h.distance >= reachDistance) return false;
        static_cast<ShapeHit&>(best) = h;
        best.owner = e.owner;
        best.collider = {index, e.generation};
        reachDistance = h.distance;
        reach = Aabb::OfSegment(origin, d, reachDistance);
        return reachDistance == 0;  // nothing can come before a hit at the origin
    });
    if (best.owner != nullptr) {
        // A hit at 2.5 on a cast of 10 gives 0.25. A zero length would divide by zero, and an
        // infinite one has no meaningful fraction, so both give 0.
        best.fraction = (distance > 0 && std::isfinite(distance)) ? best.distance / distance : 0.0f;
    }
    return best;
}

void* CollisionWorld::OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    // A negative radius counts as its magnitude, so -2 searches the same circle as 2.
    WorldCircle q{centre, std::fabs(radius)};
    void* found = nullptr;
    ForEachCandidate(mask, q.Bounds(), [&](Entry& e, uint32_t) {
        if (!OverlapsEntry(e, q)) return false;
        found = e.owner;
        return true;
    });
    return found;
}

int CollisionWorld::OverlapCircleAll(Vec2 centre, float radius, LayerMask mask, std::vector<void*>& out) {
    // Earlier contents are dropped even when nothing is found, while the vector's capacity stays
    // for reuse.
    out.clear();
    return ForEachOverlapCircle(centre, radius, mask, [&](void* owner) { out.push_back(owner); });
}

void* CollisionWorld::OverlapBox(Vec2 centre, Vec2 size, float angleDegrees, LayerMask mask) {
    WorldBox q = WorldBox::FromCentre(centre, size, angleDegrees);
    void* found = nullptr;
    ForEachCandidate(mask, q.Bounds(), [&](Entry& e, uint32_t) {
        if (!OverlapsEntry(e, q)) return false;
        found = e.owner;
        return true;
    });
    return found;
}

void* CollisionWorld::OverlapPoint(Vec2 point, LayerMask mask) {
    void* found = nullptr;
    // Bounds of zero size still work here, since Aabb overlap counts touching edges.
    ForEachCandidate(mask, Aabb{point, point}, [&](Entry& e, uint32_t) {
        if (!ContainsPoint(e, point)) return false;
        found = e.owner;
        return true;
    });
    return found;
}

}  // namespace eng
