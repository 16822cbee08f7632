// Collider components as game code uses them, through Physics2D: every shape against every query kind,
// masks, and the ways a collider's presence changes during a frame (moved, disabled, deactivated,
// destroyed, rescaled, relayered, reshaped) with no frame in between.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/object/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/testing/TestHost.h"

namespace {

using eng::BoxCollider2D;
using eng::CircleCollider2D;
using eng::Collider2D;
using eng::LayerMask;
using eng::Node;
using eng::Physics2D;
using eng::PolygonCollider2D;
using eng::Vec2;

// The position is local, so under a parent it is relative to that parent. Layer 7 is also the
// layer a Query looks at by default, so a case that sets neither still finds its collider.
Node& Body(const char* name, Vec2 position, int layer = 7, Node* parent = nullptr) {
    Node& n = Node::Create(name, parent);
    n.setLayer(layer);
    n.transform().SetLocalPosition({position.x, position.y, 0});
    return n;
}

// Returns the component so that a case can chain a further change or reach its node. The box is
// centred on the node: the default size covers -0.5 to 0.5 on both axes.
BoxCollider2D& Box(Node& n, Vec2 size = {1, 1}) {
    auto& c = n.AddComponent<BoxCollider2D>();
    c.setSize(size);
    return c;
}

CircleCollider2D& Circle(Node& n, float radius = 0.5f) {
    auto& c = n.AddComponent<CircleCollider2D>();
    c.setRadius(radius);
    return c;
}

// An L: a 2 x 1 foot and a 1 x 1 upright on its left; the notch (1..2, 1..2) is empty.
PolygonCollider2D& LShape(Node& n) {
    static const std::vector<Vec2> kL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    auto& c = n.AddComponent<PolygonCollider2D>();
    c.SetPath(0, kL);
    return c;
}

enum class Kind { Ray, Circle, Box, Point };
// One struct serves all four query kinds; the kind decides which of b and f are read, and the
// helpers below leave the others at their defaults.
struct Query {
    Kind kind;
    Vec2 a;       // ray origin, circle or box centre, point
    Vec2 b;       // ray direction, box size
    float f = 0;  // ray length, circle radius, box angle
    LayerMask mask = LayerMask::Of(7);
};
Query Ray(Vec2 origin, Vec2 dir, float length) { return {Kind::Ray, origin, dir, length}; }
Query CircleAt(Vec2 centre, float r) { return {Kind::Circle, centre, {}, r}; }
Query BoxAt(Vec2 centre, Vec2 size, float degrees) { return {Kind::Box, centre, size, degrees}; }
Query PointAt(Vec2 p) { return {Kind::Point, p}; }
// Takes the query by value and replaces the whole mask, so layer 7 is searched only if its bit is
// in the new one. For example 640 = 128 + 512 is bits 7 and 9.
Query Masked(Query q, uint32_t bits) {
    q.mask = {bits};
    return q;
}

// What a query found: node names in walk order; a ray hit adds "@distance".
std::string Found(const Query& q) {
    // No collider becomes an empty string, which is how the table writes that nothing was found.
    auto name = [](Collider2D* c) { return c ? c->node().name() : std::string(); };
    switch (q.kind) {
        case Kind::Ray: {
            eng::RaycastHit2D h = Physics2D::Raycast(q.a, q.b, q.f, q.mask);
            if (!h) return "";
            char d[32];
            // Two decimals turn the distance into text that compares exactly: 2.5 gives "@2.50",
            // and small float errors are rounded off.
            std::snprintf(d, sizeof d, "@%.2f", static_cast<double>(h.distance));
            return name(h.collider) + d;
        }
        case Kind::Circle: {
            std::vector<Collider2D*> all;
            Physics2D::OverlapCircleAll(q.a, q.f, q.mask, all);
            std::string s;
            // The names are kept in the order the query returned them, so "b a" and "a b" are
            // different results and the table can test order.
            for (Collider2D* c : all) s += (s.empty() ? "" : " ") + name(c);
            // The single-result query agrees with the first of the full list.
            EXPECT_EQ(name(Physics2D::OverlapCircle(q.a, q.f, q.mask)), all.empty() ? "" : name(all[0]));
            return s;
        }
        case Kind::Box: return name(Physics2D::OverlapBox(q.a, q.b, q.f, q.mask));
        case Kind::Point: return name(Physics2D::OverlapPoint(q.a, q.mask));
    }
    // Only reached if the kind is none of the four; no row expects this text, so such a query
    // would fail its case.
    return "?";
}

// The build step is a function pointer and not a ready-made collider because the table is filled
// before any test runs, when there is no host for nodes to live in.
struct Case {
    const char* name;
    void (*build)();  // makes the colliders; may query and change them again, all within one frame
    Query query;
    const char* found;
};
// GoogleTest finds this overload by argument type and prints the row's name instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    // Each shape against each query.
    {"box, ray from outside", [] { Box(Body("box", {0, 0})); }, Ray({-3, 0}, {1, 0}, 10), "box@2.50"},
    {"box, ray stopping short", [] { Box(Body("box", {0, 0})); }, Ray({-3, 0}, {1, 0}, 2.4f), ""},
    {"box, ray starting inside", [] { Box(Body("box", {0, 0})); }, Ray({0.2f, 0.1f}, {0, 1}, 1), "box@0.00"},
    {"box, circle touching an edge", [] { Box(Body("box", {0, 0})); }, CircleAt({1, 0}, 0.5f), "box"},
    {"box, circle near a corner but clear", [] { Box(Body("box", {0, 0})); }, CircleAt({0.9f, 0.9f}, 0.5f), ""},
    {"box, turned box reaching in", [] { Box(Body("box", {0, 0})); }, BoxAt({1.2f, 0}, {1, 1}, 45), "box"},
    {"box, point inside", [] { Box(Body("box", {0, 0}), {2, 1}); }, PointAt({0.9f, 0.4f}), "box"},
    {"box, point outside", [] { Box(Body("box", {0, 0}), {2, 1}); }, PointAt({0.9f, 0.6f}), ""},
    {"circle, ray from outside", [] { Circle(Body("ball", {0, 0})); }, Ray({0, -3}, {0, 1}, 10), "ball@2.50"},
    {"circle, ray starting inside", [] { Circle(Body("ball", {0, 0})); }, Ray({0.1f, 0}, {1, 0}, 1), "ball@0.00"},
    {"circle, circle", [] { Circle(Body("ball", {0, 0})); }, CircleAt({0.9f, 0}, 0.41f), "ball"},
    {"circle, box", [] { Circle(Body("ball", {0, 0})); }, BoxAt({0.9f, 0}, {0.79f, 0.2f}, 0), ""},
    {"circle, point", [] { Circle(Body("ball", {0, 0})); }, PointAt({0.3f, 0.3f}), "ball"},
    {"polygon, ray into the foot", [] { LShape(Body("rock", {0, 0})); }, Ray({3, 0.5f}, {-1, 0}, 10), "rock@1.00"},
    {"polygon, ray through the notch", [] { LShape(Body("rock", {0, 0})); }, Ray({3, 1.5f}, {-1, 0}, 10), "rock@2.00"},
    {"polygon, circle in the notch", [] { LShape(Body("rock", {0, 0})); }, CircleAt({1.6f, 1.6f}, 0.3f), ""},
    {"polygon, box over the upright", [] { LShape(Body("rock", {0, 0})); }, BoxAt({0.5f, 2.2f}, {0.2f, 0.5f}, 0), "rock"},
    {"polygon, point in the notch", [] { LShape(Body("rock", {0, 0})); }, PointAt({1.5f, 1.5f}), ""},
    {"polygon, point in the foot", [] { LShape(Body("rock", {0, 0})); }, PointAt({1.5f, 0.5f}), "rock"},
    {"offset moves the shape", [] { Box(Body("box", {0, 0})).setOffset({3, 0}); }, PointAt({3.2f, 0}), "box"},

    // Masks: one collider on each of the battle's layers at the same place.
    {"mask 640 finds layers 7 and 9 only",
     [] {
         // All four circles overlap the query, so the mask alone decides. The expected names also
         // fix the order: colliders come back in the order they were added.
         for (int layer = 6; layer <= 9; ++layer) Circle(Body(("l" + std::to_string(layer)).c_str(), {0, 0}, layer));
     },
     Masked(CircleAt({0, 0}, 0.5f), 640), "l7 l9"},
    {"mask 256 finds the pickup layer",
     [] {
         // 256 is bit 8 alone. The ray starts at -2 and meets the rim at -0.5, hence 1.50; the
         // other three circles at the same distance must not be reported.
         for (int layer = 6; layer <= 9; ++layer) Circle(Body(("l" + std::to_string(layer)).c_str(), {0, 0}, layer));
     },
     Masked(Ray({-2, 0}, {1, 0}, 5), 256), "l8@1.50"},
    {"an empty mask finds nothing", [] { Circle(Body("ball", {0, 0})); }, Masked(PointAt({0, 0}), 0), ""},

    // Changes made by game code in the same frame, before the query.
    {"moved after an earlier query is found at the new place",
     [] {
         Node& n = Body("ship", {0, 0});
         Circle(n);
         // Querying before the move matters: the collider has by now been looked up at its old
         // place, so a pose remembered from this query would make the case fail.
         EXPECT_EQ(Found(PointAt({0, 0})), "ship");
         n.transform().SetPosition({4, 0, 0});
     },
     PointAt({4.2f, 0}), "ship"},
    {"moved after an earlier query is gone from the old place",
     [] {
         Node& n = Body("ship", {0, 0});
         Circle(n);
         // The counterpart of the case before: being found at the new place would not show that
         // the old place has been given up.
         EXPECT_EQ(Found(PointAt({0, 0})), "ship");
         n.transform().SetPosition({4, 0, 0});
     },
     PointAt({0, 0}), ""},
    {"a moved parent carries its child's collider",
     [] {
         Node& boss = Body("boss", {0, 0});
         Box(Body("arm", {1, 0}, 7, &boss));
         EXPECT_EQ(Found(PointAt({1, 0})), "arm");
         // Only the parent is touched. Turning it 90 degrees carries the arm from (1, 0) to (0,
         // 1), so the change has to reach colliders further down the tree.
         boss.transform().SetRotationZ(90);
     },
     PointAt({0, 1}), "arm"},
    {"a disabled collider is not found", [] { Circle(Body("egg", {0, 0})).setEnabled(false); }, PointAt({0, 0}), ""},
    {"a disabled and re-enabled collider goes last",
     [] {
         auto& a = Circle(Body("a", {0, 0}));
         Circle(Body("b", {0, 0}));
         a.setEnabled(false);
         // Coming back counts as a new arrival: a was added first but now follows b. Code that
         // takes the first result of an overlap sees a different collider after such a toggle.
         a.setEnabled(true);
     },
     CircleAt({0, 0}, 0.1f), "b a"},
    {"an inactive parent hides its children",
     [] {
         Node& sub = Body("sub", {0, 0});
         Circle(Body("hull", {0, 0}, 7, &sub));
         // The hull's own node and collider stay switched on; being under an inactive parent is
         // enough to hide it.
         sub.SetActive(false);
     },
     Ray({-2, 0}, {1, 0}, 5), ""},
    {"a collider added to an inactive object is not found",
     [] {
         Node& n = Body("held", {0, 0});
         n.SetActive(false);
         // Here the node is inactive before the collider exists, so adding the component must not
         // by itself put it among the colliders that queries see.
         Box(n);
     },
     BoxAt({0, 0}, {1, 1}, 0), ""},
    {"a destroyed collider is gone before the end of the frame",
     [] {
         Node& a = Body("a", {0, 0});
         Circle(a);
         Circle(Body("b", {0, 0}));
         // No frame runs between this call and the query, so the collider has to drop out on the
         // call itself and not at some later clean-up.
         eng::Destroy(a);
     },
     CircleAt({0, 0}, 0.1f), "b"},
    {"a destroyed collider is gone for the single queries too",
     [] {
         Node& a = Body("a", {0, 0});
         Circle(a);
         Circle(Body("b", {0, 0}));
         // Destroys just the component and leaves its node alone. Asking for the base type finds
         // the circle. Both circles would be hit at 1.50, so the name shows which one was left.
         eng::Destroy(*a.GetComponent<Collider2D>());
     },
     Ray({-2, 0}, {1, 0}, 5), "b@1.50"},
    {"a scaled node scales its circle by the larger axis",
     [] { Circle(Body("rock", {0, 0})).node().transform().SetLocalScale({2, 3, 1}); },
     PointAt({1.45f, 0}), "rock"},
    {"a scaled parent scales its child's box",
     [] {
         Node& root = Body("root", {0, 0});
         // The scale sits on the parent: the unit box becomes 3 wide, its left side moves to -1.5,
         // and a ray from -5 meets it after 3.5.
         root.transform().SetLocalScale({3, 1, 1});
         Box(Body("link", {0, 0}, 7, &root));
     },
     Ray({-5, 0}, {1, 0}, 10), "link@3.50"},
    {"a mirrored polygon stays solid",
     [] { LShape(Body("rock", {0, 0})).node().transform().SetLocalScale({-1, 1, 1}); },
     PointAt({-1.5f, 0.5f}), "rock"},
    {"a node flipped about y mirrors its polygon",
     [] { LShape(Body("rock", {0, 0})).node().transform().SetLocalRotation(eng::Quat::Euler(0, 180, 0)); },
     PointAt({-1.5f, 0.5f}), "rock"},
    {"a quarter-turned box is exact at its edge",
     [] { Box(Body("gate", {0, 0}), {4, 1}).node().transform().SetRotationZ(90); }, PointAt({0.5f, 2}), "gate"},
    {"a layer change moves the collider out of the old mask",
     [] { Circle(Body("shot", {0, 0})).node().setLayer(9); }, PointAt({0, 0}), ""},
    {"a layer change moves the collider into the new mask",
     [] { Circle(Body("shot", {0, 0})).node().setLayer(9); }, Masked(PointAt({0, 0}), 1u << 9), "shot"},
    {"a new size applies to the next query",
     [] {
         auto& b = Box(Body("link", {0, 0}));
         // Shows the point is clear at first and makes the collider known at its old size, so the
         // later hit can only come from the new size, which reaches to 2.5.
         EXPECT_EQ(Found(PointAt({2, 0})), "");
         b.setSize({5, 1});
     },
     PointAt({2, 0}), "link"},
    {"a new radius applies to the next query",
     [] {
         auto& c = Circle(Body("bomb", {0, 0}));
         // With radius 0.5 the point is far outside; 2.5 then covers it. The early query plays the
         // same part as in the size case.
         EXPECT_EQ(Found(PointAt({2, 0})), "");
         c.setRadius(2.5f);
     },
     PointAt({2, 0}), "bomb"},
    {"a new outline applies to the next query",
     [] {
         auto& p = LShape(Body("rock", {0, 0}));
         EXPECT_EQ(Found(PointAt({1.5f, 1.5f})), "");
         static const std::vector<Vec2> kSquare{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
         // The tested point lies in the notch of the L, which the square fills. Replacing path 0
         // must also replace anything worked out from the old outline.
         p.SetPath(0, kSquare);
     },
     PointAt({1.5f, 1.5f}), "rock"},
};

class ColliderComponents : public ::testing::TestWithParam<Case> {};

// Runs one row: build the scene, query it, compare the text. Each row gets a host of its own, so
// colliders from one case can't turn up in another.
TEST_P(ColliderComponents, FindWhatIsThereNow) {
    eng::test::Host host;
    // The only frame runs before the build. Everything the build does must therefore show in the
    // query without a frame's update to pass it on.
    host.Frame();
    GetParam().build();
    EXPECT_EQ(Found(GetParam().query), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Table, ColliderComponents, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n;
    // GoogleTest allows only letters, digits and underscores in these names, so every other
    // character becomes an underscore; two rows that differ only in punctuation would clash. The
    // cast is needed because isalnum is undefined for negative char values.
    for (const char* c = info.param.name; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return n;
});

TEST(ColliderComponents, RayHitReportsPointNormalAndFraction) {
    eng::test::Host host;
    Box(Body("wall", {0, 0}));
    // The direction has length 2 on purpose. Distance must still be in world units, 2.5 and not
    // 1.25, and the fraction is 2.5 of the ray's length of 10.
    eng::RaycastHit2D h = Physics2D::Raycast({-3, 0.25f}, {2, 0}, 10, LayerMask::Of(7));
    ASSERT_TRUE(h);
    EXPECT_FLOAT_EQ(h.point.x, -0.5f);
    EXPECT_FLOAT_EQ(h.point.y, 0.25f);
    // The normal points out of the wall, back towards where the ray came from.
    EXPECT_FLOAT_EQ(h.normal.x, -1);
    EXPECT_FLOAT_EQ(h.normal.y, 0);
    EXPECT_FLOAT_EQ(h.distance, 2.5f);
    EXPECT_FLOAT_EQ(h.fraction, 0.25f);
}

TEST(ColliderComponents, WorldBoundsFollowTheNodeAndAreEmptyWhenAbsent) {
    eng::test::Host host;
    Node& n = Body("egg", {1, 2});
    auto& box = Box(n, {2, 4});
    // A 2 x 4 box centred on (1, 2) spans x 0 to 2 and y 0 to 4.
    eng::Aabb b = box.worldBounds();
    EXPECT_FLOAT_EQ(b.min.x, 0);
    EXPECT_FLOAT_EQ(b.max.y, 4);
    n.transform().SetLocalScale({0.5f, 0.5f, 1});
    // Halved, the box is 2 high around y = 2, so its top is at 3. The bounds are asked for again
    // because the earlier result is a copy from before the rescale.
    EXPECT_FLOAT_EQ(box.worldBounds().max.y, 3);
    box.setEnabled(false);
    // A collider outside the collision world has no place in it, so callers get empty bounds and
    // not the last known ones.
    EXPECT_TRUE(box.worldBounds().IsEmpty());
    EXPECT_FALSE(box.InCollisionWorld());
}

TEST(ColliderComponents, CollidersLeaveTheWorldWithTheirObjects) {
    eng::test::Host host;
    Node& root = Body("wave", {0, 0});
    for (int i = 0; i < 3; ++i) Circle(Body("duck", {0, 0}, 7, &root));
    EXPECT_EQ(host.engine().collisions().Count(), 3);
    // Only the root is destroyed; the three circles sit on its children and have to leave along
    // with it.
    eng::Destroy(root);
    host.Frame();
    EXPECT_EQ(host.engine().collisions().Count(), 0);
}

// Puts three colliders on one node and uses offsets to keep them apart, so a point tells which of
// them answered even though all share the name Rock.
TEST(ColliderComponents, TemplatesCarryShapesAndLiveCopiesKeepThem) {
    eng::test::Host host;
    eng::Json j = eng::Json::parse(R"({
        "name": "Rock", "layer": 7,
        "components": [
            {"type": "BoxCollider2D", "size": [2, 1], "offset": [0, 3], "isTrigger": true},
            {"type": "CircleCollider2D", "radius": 0.25, "enabled": false},
            {"type": "PolygonCollider2D", "paths": [[[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]], "offset": [10, 0]}
        ]})");
    Node* rock = eng::ObjectBuilder::Build(j);
    ASSERT_NE(rock, nullptr);
    auto* box = rock->GetComponent<BoxCollider2D>();
    auto* circle = rock->GetComponent<CircleCollider2D>();
    ASSERT_TRUE(box && circle);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_FLOAT_EQ(circle->radius(), 0.25f);
    // The template's enabled flag has to be respected while building: a collider that starts
    // disabled must not enter the world.
    EXPECT_FALSE(circle->InCollisionWorld());
    // The box spans x -1 to 1 and y 2.5 to 3.5 once its offset is added, so this point can only
    // belong to it.
    EXPECT_EQ(Found(PointAt({0.9f, 3.4f})), "Rock");
    EXPECT_EQ(Found(PointAt({11.5f, 1.5f})), "");  // the outline's notch
    EXPECT_EQ(Found(PointAt({10.5f, 1.5f})), "Rock");

    Node* copy = eng::Instantiate(*rock);
    ASSERT_NE(copy, nullptr);
    copy->transform().SetPosition({0, -20, 0});
    // The copy's box now spans y -17.5 to -16.5. The original stays 20 units above, so a hit here
    // must come from the copy.
    EXPECT_EQ(Found(PointAt({0.9f, -16.6f})), "Rock");
    EXPECT_EQ(Found(PointAt({10.5f, -18.5f})), "Rock");
    auto* copiedOutline = copy->GetComponent<PolygonCollider2D>();
    ASSERT_NE(copiedOutline, nullptr);
    EXPECT_EQ(copiedOutline->pathCount(), 1);
}

// Compares outline pointers to show sharing, then point queries to show that a change to one
// collider stays with that collider.
TEST(ColliderComponents, OneOutlineIsSharedUntilAColliderChangesItsOwn) {
    eng::test::Host host;
    static const std::vector<Vec2> kTri{{0, 0}, {1, 0}, {0, 1}};
    auto outline = std::make_shared<const eng::PolygonShape>(kTri);
    auto& a = Body("a", {0, 0}).AddComponent<PolygonCollider2D>();
    auto& b = Body("b", {5, 0}).AddComponent<PolygonCollider2D>();
    a.SetOutline(outline);
    b.SetOutline(outline);
    EXPECT_EQ(a.outline(), b.outline());
    static const std::vector<Vec2> kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Must give b an outline of its own instead of editing the shared one, or a would change shape
    // as well.
    b.SetPath(0, kSquare);
    EXPECT_EQ(a.outline(), outline);
    EXPECT_NE(b.outline(), outline);
    // Outside the triangle, as 0.8 + 0.8 is more than 1, but inside the square. The same spot
    // relative to b, five units to the right, is therefore a hit.
    EXPECT_EQ(Found(PointAt({0.8f, 0.8f})), "");
    EXPECT_EQ(Found(PointAt({5.8f, 0.8f})), "b");
}

}  // namespace
