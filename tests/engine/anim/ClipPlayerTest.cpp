// Keyframed clips: curve sampling, playing on either clock, loops and binding of node properties.
#include <gtest/gtest.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"

namespace {

// A panel with a title and a hidden badge, and a player holding both test clips (1/60 s frames).
struct ClipFixture : ::testing::Test {
    // Members are built top to bottom and destroyed in reverse, so the host is there before the
    // first node is created and is the last of them to go.
    eng::test::Host host;
    eng::Node& panel = eng::Node::Create("Panel");
    eng::Node& title = eng::Node::Create("Title", &panel);
    eng::Node& badge = eng::Node::Create("Badge", &panel);
    eng::ClipPlayer& player = panel.AddComponent<eng::ClipPlayer>();
    // The names must be listed before a test calls Play, Sample or clip, which all look a clip up
    // by name.
    ClipFixture() { player.clips = {"panel_in", "pulse"}; }
};

TEST(Clip, CurvesInterpolateHoldSteppedKeysAndClampOutsideTheirKeys) {
    eng::Clip::Curve c;
    // Each key is time, value and a stepped flag. The stepped key at 1 holds 10 right up to the
    // next key, so 1.9 still gives 10, while 2.5 lies half-way from 20 to 0 and gives 10 by
    // interpolation.
    c.keys = {{0, 0, false}, {1, 10, true}, {2, 20, false}, {3, 0, false}};
    struct Case { float t, v; };
    const Case cases[] = {{-1, 0}, {0.5f, 5}, {1, 10}, {1.9f, 10}, {2, 20}, {2.5f, 10}, {3, 0}, {9, 0}};
    for (const Case& k : cases) EXPECT_FLOAT_EQ(c.Evaluate(k.t), k.v) << "t = " << k.t;
}

TEST_F(ClipFixture, LoadsSortsKeysAndTakesItsLengthFromTheLastKey) {
    const eng::Clip* pulse = player.clip("pulse");
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->loop);
    EXPECT_FLOAT_EQ(pulse->length, 0.5f);
    EXPECT_FLOAT_EQ(pulse->curves[0].keys[0].t, 0);
    // A looping clip wraps: 1.25 s is two passes of 0.5 s plus 0.25 s. The clip on the next line
    // does not loop, so 5 s is held at its end, 1 s.
    EXPECT_FLOAT_EQ(pulse->LocalTime(1.25f), 0.25f);
    EXPECT_FLOAT_EQ(player.clip("panel_in")->LocalTime(5), 1);
}

TEST_F(ClipFixture, PlayingPosesEveryBoundPropertyAndStopsAtTheEnd) {
    ASSERT_TRUE(player.Play("panel_in"));
    // No frame has run yet, so these values show that Play itself applies the pose at time zero.
    // Without that the badge would be visible for a frame.
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_FLOAT_EQ(title.transform().localPosition().y, -2);
    // 30 frames of 1/60 s are 0.5 s, half of the one-second clip, so the title's y has gone from
    // -2 half-way to 0.
    host.Frame(30);
    EXPECT_NEAR(title.transform().localPosition().y, -1, 1e-4);
    EXPECT_FLOAT_EQ(title.transform().localScale().x, 2);
    EXPECT_NEAR(panel.transform().localRotationZ(), 45, 1e-3);
    EXPECT_FALSE(badge.activeSelf());
    host.Frame(30);
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_FLOAT_EQ(title.transform().localPosition().y, 0);
    EXPECT_FLOAT_EQ(title.transform().localScale().x, 3);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipFixture, RealTimeClipKeepsRunningAtTimeScaleZeroAndAScaledOneStops) {
    // The second panel repeats the child names because the clip finds its nodes by name under the
    // player's own node.
    eng::Node& other = eng::Node::Create("Other");
    eng::Node& otherTitle = eng::Node::Create("Title", &other);
    eng::Node::Create("Badge", &other);
    auto& scaled = other.AddComponent<eng::ClipPlayer>();
    scaled.clips = {"panel_in"};
    player.realTime = true;
    player.Play("panel_in");
    scaled.Play("panel_in");
    eng::Time::setTimeScale(0);
    host.Frame(30);
    EXPECT_NEAR(title.transform().localPosition().y, -1, 1e-4);
    // The scaled player keeps the pose that Play gave it, and since its time never reaches the end
    // it still counts as playing.
    EXPECT_FLOAT_EQ(otherTitle.transform().localPosition().y, -2);
    EXPECT_TRUE(scaled.IsPlaying());
}

TEST_F(ClipFixture, LoopingClipWrapsAndPlaysOn) {
    player.Play("pulse");
    host.Frame(15);
    EXPECT_NEAR(panel.transform().localScale().y, 1.5f, 1e-4);
    // 15 and 30 frames make 0.75 s, which wraps to 0.25 s in a 0.5 s clip, the same point as the
    // first check and so the same scale.
    host.Frame(30);
    EXPECT_NEAR(panel.transform().localScale().y, 1.5f, 1e-4);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(ClipFixture, SampleDrivesTheTargetsWithoutPlaying) {
    // A quarter of the way from -2 to 0 is -1.5.
    player.Sample("panel_in", 0.25f);
    EXPECT_NEAR(title.transform().localPosition().y, -1.5f, 1e-5);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipFixture, UnknownClipOrMissingNodeIsLoggedAndHarmless) {
    eng::LogCapture log;
    EXPECT_FALSE(player.Play("nothing"));
    EXPECT_TRUE(log.Contains("Clip not found on Panel: nothing"));
    ASSERT_TRUE(player.Play("panel_in"));
    eng::Destroy(title);
    host.Frame(5);  // the title's curves are bound to a destroyed node and skip it
    auto& fresh = eng::Node::Create("Fresh").AddComponent<eng::ClipPlayer>();
    fresh.clips = {"panel_in"};
    // Play still succeeds when nodes are missing: a curve without a target is logged and left out,
    // and the clip runs to its end in the frames below.
    EXPECT_TRUE(fresh.Play("panel_in"));
    EXPECT_TRUE(log.Contains("no node \"Title\" under Fresh"));
    host.Frame(60);
}

TEST_F(ClipFixture, ExtraBindersReachPropertiesTheTransformHasNot) {
    // Both are static because the binder stays registered after this test returns. Its setter
    // writes to glow, so a local would be left dangling, and the flag keeps a repeated run in the
    // same process from adding the binder twice.
    static float glow = 0;
    static bool added = false;
    if (!added) {
        eng::ClipPlayer::AddBinder([](eng::Node& target, std::string_view property) -> eng::Clip::Setter {
            // An empty setter means that this binder does not handle the property, so it must
            // answer that for each node and property but its own.
            if (target.name() != "Glowing" || property != "glow") return {};
            return [](float v) { glow = v; };
        });
        added = true;
    }
    auto& glowing = eng::Node::Create("Glowing").AddComponent<eng::ClipPlayer>();
    glowing.clips = {"glow"};
    ASSERT_TRUE(glowing.Play("glow"));
    host.Frame(30);
    EXPECT_NEAR(glow, 2, 1e-4);
}

}  // namespace
