// The multi-ray probe: rays side by side across the size with the uncentred offsets, tried in order; and
// clips played on real time for the views.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"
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

// The real-time clip playback of the views: a panel with a title and a badge and a player holding the
// test clips ("panel_in": 1 s, once; "pulse": 0.5 s, looping).
namespace {

class View : public eng::Behaviour {};

struct PlayAnimFixture : ::testing::Test {
    eng::test::Host host;
    eng::Node& panel = eng::Node::Create("Panel");
    eng::Node& title = eng::Node::Create("Title", &panel);
    eng::Node& badge = eng::Node::Create("Badge", &panel);
    eng::ClipPlayer& player = panel.AddComponent<eng::ClipPlayer>();
    View& view = panel.AddComponent<View>();
    int completed = 0;
    PlayAnimFixture() { player.clips = {"panel_in", "pulse"}; }
    void Play(const char* clip) {
        view.StartRoutine(orbitwing::QPhysic2dExt::PlayAnim(&player, clip, [this] { ++completed; }));
    }
};

TEST_F(PlayAnimFixture, PlaysOnRealTimeWhileTheGameIsFrozenThenCompletesAFrameAfterStopping) {
    eng::Time::setTimeScale(0);
    Play("panel_in");
    EXPECT_FLOAT_EQ(title.transform().localPosition().y, -2);  // started at 0
    host.Frame(30);
    EXPECT_NEAR(title.transform().localPosition().y, -1, 1e-3);
    EXPECT_FALSE(badge.activeSelf());
    host.Frame(29);
    EXPECT_EQ(completed, 0);
    host.Frame(3);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(title.transform().localPosition().y, 0);
    EXPECT_TRUE(badge.activeSelf());
    host.Frame(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(PlayAnimFixture, ALoopingClipStartsAgainAndNeverCompletes) {
    Play("pulse");
    host.Frame(15);  // a quarter of a second: half way up
    EXPECT_NEAR(panel.transform().localScale().y, 1.5f, 1e-3);
    host.Frame(60);
    EXPECT_EQ(completed, 0);
    float lowest = 3;
    for (int i = 0; i < 40; ++i) {
        host.Frame();
        lowest = std::min(lowest, panel.transform().localScale().y);
    }
    EXPECT_LT(lowest, 1.1f);  // it went round again from the start
}

TEST_F(PlayAnimFixture, AClipThePlayerLacksCompletesAtOnce) {
    eng::LogCapture log;
    Play("no_such_clip");
    host.Frame();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.Contains("no_such_clip"));
}

}  // namespace
