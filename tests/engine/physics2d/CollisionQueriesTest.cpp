// Every query against every kind of shape, placed in a world of one collider: start-inside rays,
// grazing and short rays, masks, disabled entries, rotated boxes, scaled and mirrored polygons, and a
// concave outline whose bounds overlap where the shape does not.
#include <gtest/gtest.h>

#include <ostream>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics2d/CollisionWorld.h"

namespace {

using eng::Affine2;
using eng::BoxShape;
using eng::CircleShape;
using eng::ColliderShape;
using eng::CollisionWorld;
using eng::LayerMask;
using eng::PolygonRef;
using eng::PolygonShape;
using eng::Vec2;

std::shared_ptr<const PolygonShape> LOutline() {
    // An L: a 2 x 1 foot and a 1 x 1 upright on its left; the notch (1..2, 1..2) is empty.
    static const std::vector<Vec2> kL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // Built on the first call and then shared, so every L in the table, whatever its pose, refers
    // to the same outline object. It is const because a change would reach all of them.
    static auto shape = std::make_shared<const PolygonShape>(kL);
    return shape;
}

// All that the test needs to put one collider into the world; the helpers below fill it with a
// centred shape on layer 7, enabled.
struct Collider {
    ColliderShape shape;
    Affine2 pose;
    int layer = 7;
    bool enabled = true;
};

Collider Circle(float r, Affine2 pose = {}) { return {CircleShape{{0, 0}, r}, pose, 7, true}; }
Collider Box(Vec2 size, Affine2 pose = {}) { return {BoxShape{{0, 0}, size}, pose, 7, true}; }
Collider LShape(Affine2 pose = {}) { return {PolygonRef{{0, 0}, LOutline()}, pose, 7, true}; }
// Works on a copy, so these wrappers can be nested around any of the helpers above.
Collider OnLayer(Collider c, int layer) { c.layer = layer; return c; }
Collider Disabled(Collider c) { c.enabled = false; return c; }
Affine2 Pose(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) { return Affine2::FromTRS(position, degrees, scale); }

enum class Kind { Ray, Circle, Box, Point };
// As the kind decides which fields are used, b and f mean different things from row to row; for a
// point neither is read.
struct Query {
    Kind kind;
    Vec2 a;      // ray origin, circle or box centre, point
    Vec2 b;      // ray direction, box size
    float f = 0; // ray length, circle radius, box angle
    LayerMask mask{1u << 7};
};
Query Ray(Vec2 origin, Vec2 dir, float length) { return {Kind::Ray, origin, dir, length, LayerMask::Of(7)}; }
Query CircleAt(Vec2 centre, float r) { return {Kind::Circle, centre, {}, r, LayerMask::Of(7)}; }
Query BoxAt(Vec2 centre, Vec2 size, float degrees) { return {Kind::Box, centre, size, degrees, LayerMask::Of(7)}; }
Query PointAt(Vec2 p) { return {Kind::Point, p, {}, 0, LayerMask::Of(7)}; }
Query Masked(Query q, uint32_t bits) { q.mask = {bits}; return q; }

// What a row demands. With only hit set, the test compares who was found; checkRay asks for the
// ray's figures as well.
struct Expect {
    bool hit = false;
    bool checkRay = false;  // compare distance, point and normal too
    float distance = 0;
    Vec2 point, normal;
};
// The defaults already mean a miss.
Expect Miss() { return {}; }
Expect Hits() {
    Expect e;
    e.hit = true;
    return e;
}
// Sets both flags; the point and normal are in world space, and the fraction is worked out in the
// test from the ray's length.
Expect HitsAt(float distance, Vec2 point, Vec2 normal) { return {true, true, distance, point, normal}; }

struct Case {
    const char* name;
    Collider collider;
    Query query;
    Expect expect;
};

// Sine and cosine of 45 degrees, which is what the turned-box rows need for their normals and
// crossing points.
constexpr float kHalfRoot2 = 0.70710678f;

// The 2 x 1 box turned by 45 degrees has its long face 0.5 from the centre; along the x axis that
// is 0.5 / 0.7071 = 0.7071, so a ray from -3 travels 3 - 0.7071. A ray that starts inside reports
// distance 0, its own origin, and a normal against its direction. Scale {1, -3} uses the size 3,
// not the sign, giving radius 1.5. For the half-turned L, foot point (1.5, 0.5) shrinks to (0.75,
// 0.25), turns to (-0.75, -0.25) and moves to (0.25, 0.75).
const Case kCases[] = {
    // Circles.
    {"RayMeetsCircleFront", Circle(0.5f), Ray({-2, 0}, {1, 0}, 5), HitsAt(1.5f, {-0.5f, 0}, {-1, 0})},
    {"RayTooShortForCircle", Circle(0.5f), Ray({-2, 0}, {1, 0}, 1.4f), Miss()},
    {"RayEndingOnCircleRimHits", Circle(0.5f), Ray({-2, 0}, {1, 0}, 1.5f), HitsAt(1.5f, {-0.5f, 0}, {-1, 0})},
    {"RayStartingInsideCircleHitsAtOrigin", Circle(0.5f), Ray({0.1f, 0.2f}, {0, 1}, 0.1f), HitsAt(0, {0.1f, 0.2f}, {0, -1})},
    {"RayGrazingCircleTouchesIt", Circle(0.5f), Ray({-2, 0.5f}, {1, 0}, 5), HitsAt(2, {0, 0.5f}, {0, 1})},
    {"RayPassingJustAboveCircleMisses", Circle(0.5f), Ray({-2, 0.5001f}, {1, 0}, 5), Miss()},
    {"RayPointingAwayFromCircleMisses", Circle(0.5f), Ray({-2, 0}, {-1, 0}, 5), Miss()},
    {"EndlessRayHitsWithNoFraction", Circle(0.5f), Ray({-2, 0}, {1, 0}, std::numeric_limits<float>::infinity()),
     HitsAt(1.5f, {-0.5f, 0}, {-1, 0})},
    {"UnnormalisedDirectionIsNormalised", Circle(0.5f), Ray({-2, 0}, {4, 0}, 5), HitsAt(1.5f, {-0.5f, 0}, {-1, 0})},
    {"CircleRadiusFollowsLargerScale", Circle(0.5f, Pose({0, 0}, 0, {1, -3})), PointAt({0, 1.4f}), Hits()},
    {"CirclesTouching", Circle(0.5f, Pose({1, 0})), CircleAt({0, 0}, 0.5f), Hits()},
    {"CirclesApart", Circle(0.5f, Pose({1, 0})), CircleAt({0, 0}, 0.49f), Miss()},
    {"BoxQueryJustShortOfCircle", Circle(0.5f), BoxAt({0.8f, 0}, {0.5f, 0.5f}, 0), Miss()},
    {"TurnedBoxQueryCornerReachesCircle", Circle(0.5f), BoxAt({0.8f, 0}, {0.5f, 0.5f}, 45), Hits()},

    // Boxes, rotated and scaled.
    {"RayMeetsTurnedBoxFace", Box({2, 1}, Pose({0, 0}, 45)), Ray({-3, 0}, {1, 0}, 5),
     HitsAt(3 - kHalfRoot2, {-kHalfRoot2, 0}, {-kHalfRoot2, kHalfRoot2})},
    {"RayStartingInsideTurnedBoxHitsAtOrigin", Box({2, 1}, Pose({0, 0}, 45)), Ray({0.3f, 0.3f}, {0, -1}, 0.1f),
     HitsAt(0, {0.3f, 0.3f}, {0, 1})},
    {"RayGrazingBoxTopEdgeTouchesIt", Box({2, 1}), Ray({-3, 0.5f}, {1, 0}, 5), HitsAt(2, {-1, 0.5f}, {-1, 0})},
    {"RayJustAboveBoxTopEdgeMisses", Box({2, 1}), Ray({-3, 0.5001f}, {1, 0}, 5), Miss()},
    {"RayShortOfBoxMisses", Box({2, 1}), Ray({-3, 0}, {1, 0}, 1.99f), Miss()},
    {"BoxScaledAndQuarterTurned", Box({1, 1}, Pose({1, 1}, 90, {2, 1})), Ray({1, -3}, {0, 1}, 5),
     HitsAt(3, {1, 0}, {0, -1})},
    {"BoxMirroredStillSolid", Box({1, 1}, Pose({0, 0}, 30, {-2, 1})), PointAt({0.8f, 0.45f}), Hits()},
    {"CircleInTurnedBoxBoundsButOffItsCorner", Box({2, 1}, Pose({0, 0}, 45)), CircleAt({1, 1}, 0.1f), Miss()},
    {"CircleReachingTurnedBoxEnd", Box({2, 1}, Pose({0, 0}, 45)), CircleAt({1, 1}, 0.45f), Hits()},
    {"TurnedBoxSeparatedOnItsOwnAxis", Box({2, 1}), BoxAt({1.5f, 1.0f}, {1, 1}, 45), Miss()},
    {"TurnedBoxCornerDipsIntoBox", Box({2, 1}), BoxAt({1.2f, 0.8f}, {1, 1}, 45), Hits()},
    {"PointOnBoxCorner", Box({2, 1}), PointAt({1, 0.5f}), Hits()},

    // A concave outline: the notch lies inside its bounds but outside the shape.
    {"PointInLNotchMisses", LShape(), PointAt({1.5f, 1.5f}), Miss()},
    {"PointInLUpright", LShape(), PointAt({0.5f, 1.5f}), Hits()},
    {"CircleInLNotchMisses", LShape(), CircleAt({1.6f, 1.6f}, 0.3f), Miss()},
    {"CircleReachingLInnerCorner", LShape(), CircleAt({1.6f, 1.6f}, 0.7f), Hits()},
    {"BoxInLNotchMisses", LShape(), BoxAt({1.6f, 1.6f}, {0.6f, 0.6f}, 0), Miss()},
    {"TurnedBoxCornerReachesLUpright", LShape(), BoxAt({1.6f, 1.6f}, {1, 1}, 45), Hits()},
    {"RayDownTheNotchMeetsTheFoot", LShape(), Ray({1.5f, 3}, {0, -1}, 5), HitsAt(2, {1.5f, 1}, {0, 1})},
    {"RayThroughTheNotchMisses", LShape(), Ray({3, 1.5f}, {-1, 0}, 1.9f), Miss()},
    {"RayAcrossTheNotchMeetsTheUpright", LShape(), Ray({3, 1.5f}, {-1, 0}, 5), HitsAt(2, {1, 1.5f}, {1, 0})},
    {"RayStartingInsideLHitsAtOrigin", LShape(), Ray({0.5f, 1.5f}, {1, 0}, 0.1f), HitsAt(0, {0.5f, 1.5f}, {-1, 0})},

    // The same outline scaled, mirrored and offset.
    {"DoubledLCoversScaledFoot", LShape(Pose({0, 0}, 0, {2, 2})), PointAt({3, 1}), Hits()},
    {"DoubledLKeepsItsNotch", LShape(Pose({0, 0}, 0, {2, 2})), PointAt({3, 3}), Miss()},
    {"MirroredLCoversLeftFoot", LShape(Pose({0, 0}, 0, {-1, 1})), PointAt({-1.5f, 0.5f}), Hits()},
    {"MirroredLLeavesRightEmpty", LShape(Pose({0, 0}, 0, {-1, 1})), PointAt({1.5f, 0.5f}), Miss()},
    {"MirroredLKeepsItsNotch", LShape(Pose({0, 0}, 0, {-1, 1})), PointAt({-1.5f, 1.5f}), Miss()},
    {"MirroredLOutwardNormal", LShape(Pose({0, 0}, 0, {-1, 1})), Ray({-3, 0.5f}, {1, 0}, 5), HitsAt(1, {-2, 0.5f}, {-1, 0})},
    {"MirroredLOverlapsCircle", LShape(Pose({0, 0}, 0, {-1, 1})), CircleAt({-2.2f, 0.5f}, 0.25f), Hits()},
    {"MirroredLOverlapsBox", LShape(Pose({0, 0}, 0, {-1, 1})), BoxAt({-1.5f, 1.5f}, {1.2f, 0.2f}, 0), Hits()},
    {"FlippedUpsideDownL", LShape(Pose({0, 0}, 0, {1, -1})), PointAt({1.5f, -0.5f}), Hits()},
    {"HalfTurnedShrunkL", LShape(Pose({1, 1}, 180, {0.5f, 0.5f})), PointAt({0.25f, 0.75f}), Hits()},
    {"HalfTurnedShrunkLNotch", LShape(Pose({1, 1}, 180, {0.5f, 0.5f})), PointAt({0.25f, 0.25f}), Miss()},
    {"OffsetOutlineMovesWithIt", {PolygonRef{{5, 0}, LOutline()}, Pose({0, 0}, 90), 7, true}, PointAt({-0.5f, 5.5f}),
     Hits()},

    // Masks and the enabled flag.
    {"Mask640SeesLayer7", OnLayer(Circle(0.5f), 7), Masked(CircleAt({0, 0}, 0.1f), 640), Hits()},
    {"Mask640SeesLayer9", OnLayer(Circle(0.5f), 9), Masked(CircleAt({0, 0}, 0.1f), 640), Hits()},
    {"Mask640SkipsLayer8", OnLayer(Circle(0.5f), 8), Masked(CircleAt({0, 0}, 0.1f), 640), Miss()},
    {"Mask640SkipsLayer6", OnLayer(Circle(0.5f), 6), Masked(Ray({0, -1}, {0, 1}, 2), 640), Miss()},
    {"EmptyMaskSeesNothing", Circle(0.5f), Masked(PointAt({0, 0}), 0), Miss()},
    {"Layer31IsReachable", OnLayer(Box({1, 1}), 31), Masked(PointAt({0, 0}), 0x80000000u), Hits()},
    {"DisabledCircleIgnoredByRay", Disabled(Circle(0.5f)), Ray({0, 0}, {1, 0}, 1), Miss()},
    {"DisabledBoxIgnoredByOverlap", Disabled(Box({1, 1})), BoxAt({0, 0}, {1, 1}, 0), Miss()},
    {"DisabledOutlineIgnoredByPoint", Disabled(LShape()), PointAt({0.5f, 0.5f}), Miss()},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CollisionQuery : public ::testing::TestWithParam<Case> {};

// Each row gets a new world with a single collider, so the answer is either that collider or
// nothing, and every query kind can be judged by the same last line.
TEST_P(CollisionQuery, FindsExactlyWhatTheShapeCovers) {
    const Case& c = GetParam();
    CollisionWorld world;
    // Only the address matters: the world hands back the pointer given to Add, which lets the test
    // recognise its collider. The value is never read.
    int owner = 0;
    CollisionWorld::Handle h = world.Add(&owner, c.collider.layer, c.collider.shape);
    // The calls below need the handle, so the test stops here if Add gave none.
    ASSERT_TRUE(h.valid());
    // Add takes no pose, so it has to be set before the query or the shape would not be where the
    // row expects it.
    world.SetPose(h, c.collider.pose);
    world.SetEnabled(h, c.collider.enabled);

    const Query& q = c.query;
    void* found = nullptr;
    switch (q.kind) {
        case Kind::Ray: {
            CollisionWorld::Hit hit = world.Raycast(q.a, q.b, q.f, q.mask);
            // A miss must leave the owner null, since the final check reads it for rays just as
            // for overlaps.
            found = hit.owner;
            // The figures are compared only for a real hit. An unexpected miss is then reported
            // once, by the final check, and not as a string of wrong numbers.
            if (c.expect.checkRay && hit) {
                EXPECT_NEAR(hit.distance, c.expect.distance, 1e-4f);
                // Fraction is distance over the ray's length: 1.5 of 5 is 0.3. For the endless ray
                // 1.5 divided by infinity is 0, so that row expects a fraction of 0.
                EXPECT_NEAR(hit.fraction, c.expect.distance / q.f, 1e-4f);
                EXPECT_NEAR(hit.point.x, c.expect.point.x, 1e-4f);
                EXPECT_NEAR(hit.point.y, c.expect.point.y, 1e-4f);
                EXPECT_NEAR(hit.normal.x, c.expect.normal.x, 1e-4f);
                EXPECT_NEAR(hit.normal.y, c.expect.normal.y, 1e-4f);
                // The hit must also name the collider by the handle Add returned, not just by its
                // owner.
                EXPECT_EQ(hit.collider, h);
            }
            break;
        }
        case Kind::Circle: {
            found = world.OverlapCircle(q.a, q.f, q.mask);
            std::vector<void*> all;
            // With one collider in the world the full list holds one entry or none, and has to
            // agree with the single-result query on which it is.
            EXPECT_EQ(world.OverlapCircleAll(q.a, q.f, q.mask, all), found != nullptr ? 1 : 0);
            break;
        }
        case Kind::Box: found = world.OverlapBox(q.a, q.b, q.f, q.mask); break;
        case Kind::Point: found = world.OverlapPoint(q.a, q.mask); break;
    }
    // Passes for a hit only if the owner's own address came back, so any other non-null pointer
    // fails too.
    EXPECT_EQ(found, c.expect.hit ? &owner : nullptr);
}

// Row names go to GoogleTest unchanged, so each must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(ShapesAndMasks, CollisionQuery, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
