// The libraries of sprites and skeletons by name: held names give their asset, a name not held logs
// its key and gives none without harm.
#include "game/fx/SpriteLib.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/render/RenderSystem.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/testing/TestHost.h"
#include "game/fx/SkeletonLib.h"
#include "game/fx/SpriteRecipes.h"

namespace {

using eng::Node;
using orbitwing::SkeletonLib;
using orbitwing::SpriteLib;

// Points the host at the source tree's assets, from which the skeleton tests load by name.
eng::test::HostOptions GameAssets() {
    eng::test::HostOptions o;
    o.assetRoot = std::string(ORBITWING_SOURCE_ROOT) + "/assets";
    return o;
}

struct SpriteLibFixture : ::testing::Test {
    eng::test::Host host;
    // The recipes go into this host's own catalogue before any test makes a library, so each test
    // starts with the full art registered.
    SpriteLibFixture() { orbitwing::SpriteRecipes::RegisterAll(host.engine().renderSystem().sprites().catalogue()); }
    // The node stays inactive until both fields are set, so the library is activated with its
    // final list and flag. Activating it first would expose it to the defaults.
    SpriteLib& Make(std::vector<std::string> listed, bool whole) {
        Node& n = Node::Create("SpriteLib");
        n.SetActive(false);
        auto& lib = n.AddComponent<SpriteLib>();
        lib.sprites = std::move(listed);
        lib.wholeCatalogue = whole;
        n.SetActive(true);
        return lib;
    }
};

TEST_F(SpriteLibFixture, GivesTheSpritesItHoldsByName) {
    // The list is empty, so finding the coin here rests on the whole-catalogue flag alone.
    SpriteLib& lib = Make({}, true);
    auto coin = lib.Get("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name, "coin");
    EXPECT_EQ(lib.Get("coin"), coin);  // drawn once
    EXPECT_EQ(&SpriteLib::ins(), &lib);
}

TEST_F(SpriteLibFixture, AMissingNameLogsItsKeyAndGivesNone) {
    SpriteLib& lib = Make({"starOn"}, false);
    // Capture starts after the library is made, so the line counts below cover just the lookups.
    eng::LogCapture log;
    EXPECT_NE(lib.Get("starOn"), nullptr);
    EXPECT_EQ(lib.Get("coin"), nullptr);  // in the art, but not listed
    EXPECT_EQ(lib.Get("no_such_sprite"), nullptr);
    // Three lookups but two lines: the successful one for starOn logs nothing.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains("SPRITE LIB KEY: coin"));
    EXPECT_TRUE(log.Contains("SPRITE LIB KEY: no_such_sprite"));
    EXPECT_EQ(lib.Get("no_such_sprite"), nullptr);
    EXPECT_EQ(log.lines().size(), 3u);  // every miss is logged
}

TEST(SkeletonLib, GivesListedSkeletonsAndLogsAMissingName) {
    eng::test::Host host(GameAssets());
    Node& n = Node::Create("SkeletonLib");
    n.SetActive(false);
    auto& lib = n.AddComponent<SkeletonLib>();
    lib.skeletons = {"ske_duck", "ske_ship_3"};
    n.SetActive(true);
    // A frame runs before the dictionary is read directly; the next test covers a lookup with no
    // frame run.
    host.Frame();
    EXPECT_EQ(lib.dic.size(), 2u);
    auto duck = lib.Get("ske_duck");
    ASSERT_NE(duck, nullptr);
    EXPECT_NE(duck->FindAnimation("idle"), nullptr);
    eng::LogCapture log;
    EXPECT_EQ(lib.Get("ske_ship_9"), nullptr);
    EXPECT_TRUE(log.Contains("SKELETON LIB KEY: ske_ship_9"));
}

TEST(SkeletonLib, AGetBeforeTheFirstFrameFindsTheListedSkeletons) {
    eng::test::Host host(GameAssets());
    Node& n = Node::Create("SkeletonLib");
    n.SetActive(false);
    auto& lib = n.AddComponent<SkeletonLib>();
    lib.skeletons = {"ske_ship_1"};
    n.SetActive(true);
    // No frame has run yet, so Get can't rely on work put off until the first update.
    EXPECT_NE(lib.Get("ske_ship_1"), nullptr);
}

}  // namespace
