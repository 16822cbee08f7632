#pragma once
// Every collider that queries can see, kept in 32 per-layer lists, and the queries over them.
//
// Order: each layer list keeps its entries in the order they were added. A collider adds itself when it
// is enabled and removes itself when disabled or destroyed, so that is enable order. A query walks the
// layers of its mask from 0 upwards and each list front to back: "first" is the first match of that walk,
// and the nearest ray hit keeps the earlier entry on a tie. Nothing depends on addresses or hashing.
//
// Poses: an entry's world shape is rebuilt lazily, by the first query that reaches it after a change.
// An entry with a PoseSource asks its owner for the current transform version on each such visit (one
// indirect call, so it must be cheap: return a stored counter) and asks for the world pose only when the
// version differs from the one its shape was built from. An entry without a source is placed by SetPose.
//
// A collider component is meant to drive it like this (its offset and size live in the shape, so the
// pose is the node's world pose alone):
//   on enable:             handle = world.Add(this, node layer, MyShape(), {&VersionOf, &WorldPoseOf});
//   on disable or destroy: world.Remove(handle);
//   radius, size, offset or outline changed: world.SetShape(handle, MyShape());
//   node layer changed:    world.SetLayer(handle, layer);
// with VersionOf returning the transform's version counter and WorldPoseOf its world 2D pose.
//
// Costs: the broad test is the entry's world bounds; queries allocate nothing (OverlapCircleAll only
// when `out` lacks capacity). Entries must not be added or removed from inside a ForEach callback.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics2d/Aabb.h"
#include "engine/physics2d/Affine2.h"
#include "engine/physics2d/ColliderShape.h"
#include "engine/physics2d/ConvexPolygon.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/ShapeHit.h"
#include "engine/physics2d/WorldBox.h"
#include "engine/physics2d/WorldCircle.h"

namespace eng {

class CollisionWorld {
public:
    static constexpr int kLayerCount = 32;  // object layers 0..31

    // Names one entry; every call ignores a handle whose entry was removed.
    struct Handle {
        uint32_t index = 0xFFFFFFFFu;  // slot in the entry table
        uint32_t generation = 0;        // bumped when the slot is freed, so old handles stop matching
        // False only for the handle of a refused Add (or a default one).
        constexpr bool valid() const { return index != 0xFFFFFFFFu; }
        constexpr bool operator==(const Handle& o) const { return index == o.index && generation == o.generation; }
    };
    // The owner's transform version: changes whenever its world pose may have changed.
    using VersionFn = uint32_t (*)(const void* owner);
    // The owner's current world pose.
    using PoseFn = Affine2 (*)(const void* owner);
    // How an entry follows its owner's transform; leave both empty for an entry placed by SetPose.
    struct PoseSource {
        VersionFn version = nullptr;  // asked on every visit
        PoseFn pose = nullptr;        // asked only after the version changed
    };
    // The nearest entry a ray met; converts to false on a miss.
    struct Hit : ShapeHit {
        void* owner = nullptr;  // the collider that was hit
        Handle collider;        // its entry
        // True for a hit.
        explicit operator bool() const { return owner != nullptr; }
    };

    // Appends an enabled entry to the end of `layer`'s list. Refused (invalid handle) for a null owner,
    // a layer outside 0..31, or a source with only one of its two functions.
    Handle Add(void* owner, int layer, ColliderShape shape, PoseSource source);
    // An entry placed by SetPose (identity until then).
    Handle Add(void* owner, int layer, ColliderShape shape) { return Add(owner, layer, std::move(shape), PoseSource{}); }
    // Takes the entry out of its list; false when the handle was already stale.
    bool Remove(Handle h);
    // Whether the handle still names an added entry.
    bool Contains(Handle h) const { return Find(h) != nullptr; }
    // A disabled entry keeps its place in its list but no query sees it.
    void SetEnabled(Handle h, bool enabled);
    bool IsEnabled(Handle h) const;  // false for a stale handle
    // Moves the entry to the end of another layer's list (a node changed layer).
    void SetLayer(Handle h, int layer);
    int Layer(Handle h) const;       // -1 for a stale handle
    void* Owner(Handle h) const;     // null for a stale handle
    // Replaces the local shape (new radius, size, offset or outline).
    void SetShape(Handle h, ColliderShape shape);
    // Places an entry that has no pose source.
    void SetPose(Handle h, const Affine2& pose);
    // Forgets the cached shape and pose: the next visit asks the owner again whatever its version.
    void MarkDirty(Handle h);
    // The entry's world bounds, brought up to date first.
    Aabb WorldBounds(Handle h);
    // Entries currently added, enabled or not.
    int Count() const { return liveCount_; }

    // The nearest hit of a ray from `origin` along `dir` (normalised here) over `distance` (may be
    // infinite); a start inside a collider hits it at distance 0. A zero `dir` finds only such starts.
    Hit Raycast(Vec2 origin, Vec2 dir, float distance, LayerMask mask);
    // The first collider that a circle touches, or null.
    void* OverlapCircle(Vec2 centre, float radius, LayerMask mask);
    // Every collider a circle touches, in walk order, replacing the contents of `out`; returns how many.
    int OverlapCircleAll(Vec2 centre, float radius, LayerMask mask, std::vector<void*>& out);
    // Calls `visit(void* owner)` for every collider a circle touches, in walk order; returns how many.
    template <class Visit>
    int ForEachOverlapCircle(Vec2 centre, float radius, LayerMask mask, Visit&& visit);
    // The first collider touched by a box of full `size` turned counter-clockwise by `angleDegrees`.
    void* OverlapBox(Vec2 centre, Vec2 size, float angleDegrees, LayerMask mask);
    // The first collider containing a point (its boundary included).
    void* OverlapPoint(Vec2 point, LayerMask mask);

private:
    // One collider: what it is locally, where it was last placed, and its world shape from then.
    struct Entry {
        void* owner = nullptr;
        PoseSource source;
        ColliderShape shape;                // local
        Affine2 pose;                       // the owner's world pose the shape was built from
        Aabb bounds = Aabb::Empty();        // of the world shape
        WorldCircle circle;                 // world shape when `shape` is a circle
        WorldBox box;                       // world shape when `shape` is a box
        std::vector<ConvexPolygon> pieces;  // storage kept across rebuilds
        uint32_t version = 0;               // the owner's version the shape was built from
        uint32_t generation = 0;
        int layer = -1;                     // -1 for a free slot
        bool enabled = true;
        bool posed = false;                 // the pose was read from the source at least once
        bool dirty = true;                  // the world shape must be rebuilt before use
    };

    Entry* Find(Handle h);                      // null for a stale handle
    const Entry* Find(Handle h) const;          // null for a stale handle
    void Unlink(uint32_t index, int layer);     // drops the index from the layer list, keeping the order
    static void ReserveShapeStorage(Entry& e);  // sizes the piece storage when the shape is set
    static void Rebuild(Entry& e);              // world shape and bounds from shape and pose
    // Exact tests of a query shape against the entry's world shape.
    static bool OverlapsEntry(const Entry& e, const WorldCircle& q);
    static bool OverlapsEntry(const Entry& e, const WorldBox& q);
    static bool ContainsPoint(const Entry& e, Vec2 p);
    static bool RaycastEntry(const Entry& e, Vec2 origin, Vec2 dir, float maxDistance, ShapeHit& hit);

    // Brings the world shape up to date with the owner; inline, since every visited entry passes here.
    static void Refresh(Entry& e) {
        if (e.source.version != nullptr) {
            uint32_t v = e.source.version(e.owner);
            if (!e.posed || v != e.version) {
                e.version = v;
                e.pose = e.source.pose(e.owner);
                e.posed = true;
                e.dirty = true;
            }
        }
        if (e.dirty) Rebuild(e);
    }

    // Walks the enabled, up-to-date entries of the mask's layers whose bounds meet `reach`, in walk order,
    // until `visit(entry, index)` returns true. `reach` is read again for every entry, so it may shrink.
    template <class Visit>
    void ForEachCandidate(LayerMask mask, const Aabb& reach, Visit&& visit) {
        uint32_t bits = mask.bits;
        while (bits != 0) {
            int layer = __builtin_ctz(bits);
            bits &= bits - 1;
            for (uint32_t index : layers_[layer]) {
                Entry& e = entries_[index];
                if (!e.enabled) continue;
                Refresh(e);
                if (!e.bounds.Overlaps(reach)) continue;
                if (visit(e, index)) return;
            }
        }
    }

    std::vector<Entry> entries_;                 // slots, reused after removal
    std::vector<uint32_t> freeSlots_;            // reused last-freed first
    std::vector<uint32_t> layers_[kLayerCount];  // entry indices in the order they were added
    int liveCount_ = 0;                          // entries added and not removed
};

template <class Visit>
int CollisionWorld::ForEachOverlapCircle(Vec2 centre, float radius, LayerMask mask, Visit&& visit) {
    WorldCircle q{centre, std::fabs(radius)};
    int found = 0;
    ForEachCandidate(mask, q.Bounds(), [&](Entry& e, uint32_t) {
        if (OverlapsEntry(e, q)) {
            ++found;
            visit(e.owner);
        }
        return false;
    });
    return found;
}

}  // namespace eng
