// UI that moves by itself: clips keying rectangles, groups and colours; group fades and shines on real
// time; skeletons inside a canvas.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/object/Node.h"
#include "engine/skeleton/SkeletonDrawItem.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSkeleton.h"
#include "UiTestKit.h"

namespace {

// Checks that UI animation reaches the fields it drives and keeps running while the time scale is
// 0. Each test builds its element under a fresh overlay canvas, then either moves the animation
// directly, with Sample or Advance, to compare exact values, or stops game time and runs host
// frames to see real time carry it on.
struct UiAnimationFixture : ::testing::Test {
    eng::test::Host host;
    eng::Canvas& canvas = uitest::MakeCanvas("UI");
};

TEST_F(UiAnimationFixture, ClipsKeyAnchoredPositionSizeGroupAlphaAndGraphicColour) {
    eng::UiRect& panel = uitest::MakeRect("Panel", canvas.node(), {0.5f, 0.5f}, {0, 0}, {600, 400});
    auto& group = panel.node().AddComponent<eng::CanvasGroup>();
    eng::UiRect& bar = uitest::MakeRect("Bar", panel.node(), {0, 1}, {0, 0}, {200, 10});
    auto& img = bar.node().AddComponent<eng::UiImage>();
    auto& player = panel.node().AddComponent<eng::ClipPlayer>();
    player.clips = {"ui_slide_in"};
    // Sample poses the targets at half a second without starting playback, so the values can be
    // read without running a frame.
    player.Sample("ui_slide_in", 0.5f);
    EXPECT_FLOAT_EQ(bar.anchoredPosition().x, -150);
    EXPECT_FLOAT_EQ(bar.sizeDelta().y, 50);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FLOAT_EQ(img.color.a, 0.75f);
    // Played on real time, it finishes while the game is paused.
    player.realTime = true;
    eng::Time::setTimeScale(0);
    player.Play("ui_slide_in");
    // Play applies the clip's start at once: the alpha was 1 after the sample above and is 0 here
    // before any frame has run.
    EXPECT_FLOAT_EQ(group.alpha, 0);
    host.Seconds(1.1);
    EXPECT_FLOAT_EQ(bar.anchoredPosition().x, 0);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(UiAnimationFixture, AGroupFadesOnRealTimeAndTheFadeDiesWithIt) {
    eng::UiRect& panel = uitest::MakeRect("Panel", canvas.node(), {0.5f, 0.5f}, {0, 0}, {600, 400});
    auto& group = panel.node().AddComponent<eng::CanvasGroup>();
    group.alpha = 0;
    eng::Time::setTimeScale(0);
    eng::TweenHandle fade = group.Fade(1, 0.5f);
    host.Seconds(0.6);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    fade = group.Fade(0, 1);
    host.Frame(3);
    // Three frames into a fade of one second, so the tween is still under way when its target
    // goes. The handle outlives the group and must report the end.
    eng::Destroy(panel.node());
    host.Frame();
    EXPECT_FALSE(fade.active());
}

TEST_F(UiAnimationFixture, AShineSweepsOnceOrAgainAfterItsPause) {
    eng::UiRect& card = uitest::MakeRect("Card", canvas.node(), {0.5f, 0.5f}, {0, 0}, {300, 100});
    auto& shine = card.node().AddComponent<eng::ShineEffect>();
    EXPECT_TRUE(shine.isPlaying());  // plays when enabled
    // With a duration of 1, seconds advanced and the fraction swept are the same number.
    shine.duration = 1;
    shine.Advance(0.25f);
    EXPECT_FLOAT_EQ(shine.location(), 0.25f);
    shine.Advance(1);
    EXPECT_FALSE(shine.isPlaying());
    shine.Play();
    EXPECT_FLOAT_EQ(shine.location(), 0);
    shine.loop = true;
    shine.loopDelay = 0.5f;
    // The sweep takes 1 s and the pause lasts until 1.5 s, so 1.2 s falls in the pause, which
    // still counts as playing.
    shine.Advance(1.2f);
    EXPECT_TRUE(shine.isPlaying());
    EXPECT_FLOAT_EQ(shine.location(), 1);  // waiting past the element
    // The total of 1.6 s passes the end of the pause. The new sweep starts at exactly 0; the 0.1 s
    // left over is not carried into it.
    shine.Advance(0.4f);
    EXPECT_FLOAT_EQ(shine.location(), 0);
    // Runs on real time through the frame's updates.
    eng::Time::setTimeScale(0);
    shine.Play();
    host.Seconds(0.5);
    // The tolerance is a little more than one frame, 1/60 s being about 0.017.
    EXPECT_NEAR(shine.location(), 0.5f, 0.02f);
}

TEST_F(UiAnimationFixture, ASkeletonInACanvasIsScaledToCanvasUnitsAndCanRunOnRealTime) {
    eng::UiRect& slot = uitest::MakeRect("Preview", canvas.node(), {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto& ske = slot.node().AddComponent<eng::UiSkeleton>();
    ASSERT_TRUE(ske.SetData("test_arm"));
    EXPECT_FALSE(ske.raycastTarget);
    std::vector<eng::skel::SkeletonDrawItem> items;
    ske.CollectDrawItems(items);
    ASSERT_FALSE(items.empty());
    // Points into items, so the vector must stay alive and unchanged while body is in use.
    const eng::skel::SkeletonDrawItem* body = nullptr;
    for (const auto& it : items)
        if (*it.sprite == "t_body") body = &it;
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->corners[1].x - body->corners[0].x, 200, 1e-3);  // 2 skeleton units wide
    EXPECT_NEAR(body->corners[3].y - body->corners[0].y, 100, 1e-3);

    ske.realTime = true;
    ske.state().SetAnimation(0, "wave", true);
    eng::Time::setTimeScale(0);
    host.Seconds(0.5);
    EXPECT_NEAR(ske.state().Current(0)->trackTime, 0.5f, 0.02f);
}

}  // namespace
