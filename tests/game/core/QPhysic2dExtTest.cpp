// The multi-ray probe: rays side by side across the size with the uncentred offsets, tried in order.
#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/TestHost.h"
#include "game/core/QPhysic2dExt.h"

namespace {

eng::BoxCollider2D& Post(const char* name, eng::Vec2 at, int layer = 7) {
    auto& n = eng::Node::Create(name);
    n.setLayer(layer);
    n.transform().SetPosition({at.x, at.y, 0});
    auto& box = n.AddComponent<eng::BoxCollider2D>();
    box.setSize({0.1f, 0.1f});
    return box;
}

const char* NameOf(eng::Collider2D* c) { return c ? c->node().name().c_str() : ""; }

TEST(QPhysic2dExt, MultiRaycastCastsTheUncentredFanInOrder) {
    eng::test::Host host;
    // Four rays up across a width of 2: offsets -1, -0.5, 0, 0.5 along (-1, 0), i.e. x = 1, 0.5, 0, -0.5.
    Post("far right", {1, 8});
    Post("near centre", {0, 1});
    Post("left edge", {-1, 0.5f});
    EXPECT_STREQ(NameOf(orbitwing::QPhysic2dExt::MultiRaycast(4, {0, 0}, {0, 1}, 2, {1u << 7}, 10)), "far right");
    // A shorter reach misses the far post; the next ray in order wins, though a later one is nearer still.
    Post("near left", {-0.5f, 0.2f});
    EXPECT_STREQ(NameOf(orbitwing::QPhysic2dExt::MultiRaycast(4, {0, 0}, {0, 1}, 2, {1u << 7}, 5)), "near centre");
}

TEST(QPhysic2dExt, TheLastOffsetStopsShortOfTheFarSide) {
    eng::test::Host host;
    Post("left edge", {-1, 0.5f});  // where a fan spanning the whole size would end
    Post("other layer", {0, 1}, 9);
    EXPECT_EQ(orbitwing::QPhysic2dExt::MultiRaycast(4, {0, 0}, {0, 1}, 2, {1u << 7}, 10), nullptr);
    EXPECT_STREQ(NameOf(orbitwing::QPhysic2dExt::MultiRaycast(1, {0, 0}, {0, 1}, 0, {1u << 9}, 10)), "other layer");
}

}  // namespace
