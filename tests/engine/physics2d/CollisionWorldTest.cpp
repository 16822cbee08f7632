// The collision world's bookkeeping: walk order across layers and within a list, ties, the start-inside
// rule among several colliders, following owners by transform version, and stale handles.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics2d/CollisionWorld.h"

namespace {

using eng::Affine2;
using eng::BoxShape;
using eng::CircleShape;
using eng::CollisionWorld;
using eng::LayerMask;
using eng::PolygonRef;
using eng::PolygonShape;
using eng::Vec2;

constexpr LayerMask kMask640{640};  // layers 7 and 9
constexpr CircleShape kUnitCircle{{0, 0}, 0.5f};

TEST(CollisionWorld, Mask640FindsLayers7And9InLayerOrder) {
    CollisionWorld world;
    int nineA = 0, eight = 0, seven = 0, six = 0, ten = 0, nineB = 0;
    world.Add(&nineA, 9, kUnitCircle);
    world.Add(&eight, 8, kUnitCircle);
    world.Add(&seven, 7, kUnitCircle);
    world.Add(&six, 6, kUnitCircle);
    world.Add(&ten, 10, kUnitCircle);
    world.Add(&nineB, 9, kUnitCircle);

    std::vector<void*> all;
    ASSERT_EQ(world.OverlapCircleAll({0, 0}, 0.2f, kMask640, all), 3);
    EXPECT_EQ(all, (std::vector<void*>{&seven, &nineA, &nineB}));
    // Lower layers come first even when added later.
    EXPECT_EQ(world.OverlapCircle({0, 0}, 0.2f, kMask640), &seven);
    EXPECT_EQ(world.OverlapPoint({0, 0}, kMask640), &seven);
    EXPECT_EQ(world.Raycast({0, -2}, {0, 1}, 5, kMask640).owner, &seven);
}

TEST(CollisionWorld, FirstFollowsAddOrderAndDisablingKeepsThePlace) {
    CollisionWorld world;
    int a = 0, b = 0, c = 0;
    auto ha = world.Add(&a, 7, kUnitCircle);
    auto hb = world.Add(&b, 7, kUnitCircle);
    world.Add(&c, 7, kUnitCircle);
    std::vector<void*> all;
    EXPECT_EQ(world.OverlapCircle({0, 0}, 0.1f, LayerMask::Of(7)), &a);

    // Removed and added again (disabled then enabled as a component): now last.
    world.Remove(ha);
    ha = world.Add(&a, 7, kUnitCircle);
    world.OverlapCircleAll({0, 0}, 0.1f, LayerMask::Of(7), all);
    EXPECT_EQ(all, (std::vector<void*>{&b, &c, &a}));

    // The enabled flag hides an entry without moving it.
    world.SetEnabled(hb, false);
    EXPECT_EQ(world.OverlapCircle({0, 0}, 0.1f, LayerMask::Of(7)), &c);
    world.SetEnabled(hb, true);
    EXPECT_EQ(world.OverlapCircle({0, 0}, 0.1f, LayerMask::Of(7)), &b);

    // A change of layer moves it to the end of the new list.
    world.SetLayer(hb, 9);
    world.SetLayer(hb, 7);
    world.OverlapCircleAll({0, 0}, 0.1f, LayerMask::Of(7), all);
    EXPECT_EQ(all, (std::vector<void*>{&c, &a, &b}));
}

TEST(CollisionWorld, RayTiesGoToTheEarlierEntryAndNearerWins) {
    CollisionWorld world;
    int onNine = 0, onSevenFirst = 0, onSevenSecond = 0, nearer = 0;
    // Three boxes with the same near face at x = 1.
    world.Add(&onNine, 9, BoxShape{{1.5f, 0}, {1, 1}});
    world.Add(&onSevenFirst, 7, BoxShape{{1.5f, 0}, {1, 1}});
    world.Add(&onSevenSecond, 7, BoxShape{{1.5f, 0}, {1, 2}});
    CollisionWorld::Hit hit = world.Raycast({0, 0}, {1, 0}, 10, kMask640);
    EXPECT_EQ(hit.owner, &onSevenFirst);
    EXPECT_FLOAT_EQ(hit.distance, 1);
    EXPECT_FLOAT_EQ(hit.fraction, 0.1f);

    // Added last, on the last layer walked, but nearer.
    world.Add(&nearer, 9, CircleShape{{0.8f, 0}, 0.1f});
    hit = world.Raycast({0, 0}, {1, 0}, 10, kMask640);
    EXPECT_EQ(hit.owner, &nearer);
    EXPECT_NEAR(hit.distance, 0.7f, 1e-6f);
}

TEST(CollisionWorld, RayStartingInsideATargetFindsItBeforeAnythingAhead) {
    // A bullet tests only now and then with a short ray, so it is usually already inside its target.
    CollisionWorld world;
    int ahead = 0, around = 0;
    world.Add(&ahead, 7, BoxShape{{0, 0.05f}, {1, 0.01f}});
    world.Add(&around, 9, CircleShape{{0, 0}, 0.3f});
    CollisionWorld::Hit hit = world.Raycast({0.1f, 0}, {0, 1}, 0.1f, kMask640);
    EXPECT_EQ(hit.owner, &around);
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.point, (Vec2{0.1f, 0}));
}

// An owner as a future collider component sees it: a transform with a version counter.
struct MovingOwner {
    Affine2 pose;
    uint32_t version = 1;
    mutable int poseReads = 0;
    void MoveTo(Vec2 p) {
        pose.t = p;
        ++version;
    }
    static uint32_t Version(const void* self) { return static_cast<const MovingOwner*>(self)->version; }
    static Affine2 Pose(const void* self) {
        auto* o = static_cast<const MovingOwner*>(self);
        ++o->poseReads;
        return o->pose;
    }
};
constexpr CollisionWorld::PoseSource kMovingSource{&MovingOwner::Version, &MovingOwner::Pose};

TEST(CollisionWorld, EntriesFollowTheirOwnersByTransformVersion) {
    CollisionWorld world;
    MovingOwner owner;
    owner.pose = Affine2::FromTRS({3, 0}, 0, {1, 1});
    auto h = world.Add(&owner, 7, kUnitCircle, kMovingSource);
    EXPECT_EQ(owner.poseReads, 0);  // nothing is read until a query needs it

    EXPECT_EQ(world.OverlapPoint({3, 0}, LayerMask::Of(7)), &owner);
    EXPECT_EQ(world.OverlapPoint({3.2f, 0}, LayerMask::Of(7)), &owner);
    EXPECT_EQ(owner.poseReads, 1);  // an unchanged version is not read again

    owner.MoveTo({-3, 0});
    EXPECT_EQ(world.OverlapPoint({3, 0}, LayerMask::Of(7)), nullptr);
    EXPECT_EQ(world.OverlapPoint({-3, 0}, LayerMask::Of(7)), &owner);
    EXPECT_EQ(owner.poseReads, 2);
    EXPECT_FLOAT_EQ(world.WorldBounds(h).min.x, -3.5f);

    // A new local shape is picked up without a transform change.
    world.SetShape(h, CircleShape{{0, 0}, 2});
    EXPECT_EQ(world.OverlapPoint({-1.2f, 0}, LayerMask::Of(7)), &owner);

    // The version is the cache key: a pose written without a bump is seen only after MarkDirty.
    owner.pose.t = {10, 0};
    EXPECT_EQ(world.OverlapPoint({10, 0}, LayerMask::Of(7)), nullptr);
    world.MarkDirty(h);
    EXPECT_EQ(world.OverlapPoint({10, 0}, LayerMask::Of(7)), &owner);
    EXPECT_EQ(owner.poseReads, 3);
}

TEST(CollisionWorld, StaleHandlesAndBadEntriesAreRefused) {
    CollisionWorld world;
    int a = 0, b = 0;
    EXPECT_FALSE(world.Add(nullptr, 7, kUnitCircle).valid());
    EXPECT_FALSE(world.Add(&a, 32, kUnitCircle).valid());
    EXPECT_FALSE(world.Add(&a, -1, kUnitCircle).valid());
    EXPECT_FALSE(world.Add(&a, 7, kUnitCircle, {&MovingOwner::Version, nullptr}).valid());
    EXPECT_EQ(world.Count(), 0);

    auto ha = world.Add(&a, 7, kUnitCircle);
    EXPECT_TRUE(world.Remove(ha));
    EXPECT_FALSE(world.Remove(ha));
    auto hb = world.Add(&b, 7, kUnitCircle);  // takes the freed slot
    EXPECT_EQ(hb.index, ha.index);
    world.SetEnabled(ha, false);
    world.SetPose(ha, Affine2::Translation({5, 5}));
    EXPECT_EQ(world.Owner(ha), nullptr);
    EXPECT_TRUE(world.IsEnabled(hb));
    EXPECT_EQ(world.OverlapPoint({0, 0}, LayerMask::Of(7)), &b);
    EXPECT_EQ(world.Count(), 1);
}

TEST(CollisionWorld, OverlapCircleAllReusesTheCallersStorage) {
    CollisionWorld world;
    int owners[3] = {};
    for (int& o : owners) world.Add(&o, 8, kUnitCircle);
    std::vector<void*> out;
    out.reserve(8);
    out.push_back(nullptr);  // earlier contents are replaced, not appended to
    void* const storage = out.data();
    EXPECT_EQ(world.OverlapCircleAll({0, 0}, 0.5f, LayerMask::Of(8), out), 3);
    EXPECT_EQ(out.data(), storage);
    EXPECT_EQ(out, (std::vector<void*>{&owners[0], &owners[1], &owners[2]}));
}

TEST(CollisionWorld, OneOutlineServesManyCollidersAtTheirOwnPlaces) {
    // Rocks drawn from one sprite share its outline, each with its own scale and turn.
    auto triangle = std::make_shared<const PolygonShape>(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}});
    CollisionWorld world;
    int small = 0, big = 0;
    auto hs = world.Add(&small, 7, PolygonRef{{0, 0}, triangle});
    auto hb = world.Add(&big, 7, PolygonRef{{0, 0}, triangle});
    world.SetPose(hs, Affine2::FromTRS({-5, 0}, 0, {0.5f, 0.5f}));
    world.SetPose(hb, Affine2::FromTRS({5, 0}, 180, {3, 3}));
    EXPECT_EQ(world.OverlapPoint({-4.8f, 0.1f}, LayerMask::Of(7)), &small);
    EXPECT_EQ(world.OverlapPoint({-4.4f, 0.1f}, LayerMask::Of(7)), nullptr);
    EXPECT_EQ(world.OverlapPoint({3, -0.5f}, LayerMask::Of(7)), &big);
    EXPECT_EQ(world.OverlapPoint({6, -0.5f}, LayerMask::Of(7)), nullptr);
}

}  // namespace
