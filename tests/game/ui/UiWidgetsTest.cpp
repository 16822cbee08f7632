// The shared widgets: a press told from a drag, the progress bars, the resource top bar and the
// attention pulse of a button.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/BtnFocus.h"
#include "game/ui/ImgFocus.h"
#include "game/ui/TextColorFocus.h"
#include "game/ui/ImgProgressBar.h"
#include "game/ui/QButton.h"
#include "game/ui/ResourceTopBar.h"
#include "game/ui/SpriteProgressBar.h"
#include "tests/game/ui/UiTestWorld.h"

namespace orbitwing {
namespace {

// The button is 800 by 800 and the longest move is 90 across and 120 down, so a missing pointer-up
// comes from the length of the move, not from leaving a small target. Host, canvas and button are
// rebuilt per distance, which keeps one case's press out of the next.
TEST(QButton, AReleaseFarFromThePressIsADragAndFiresNoPointerUp) {
    // The limit lies above 100 and at or below 150: a release 100 away still fires, one 150 away
    // does not.
    for (auto [distance, fires] : {std::pair{150.0f, false}, std::pair{100.0f, true}, std::pair{0.0f, true}}) {
        SCOPED_TRACE(distance);
        eng::test::Host host;
        eng::Node::Create("EventSystem").AddComponent<eng::EventSystem>();
        eng::Node& ui = eng::Node::Create("UI");
        ui.AddComponent<eng::UiRect>();
        ui.AddComponent<eng::Canvas>();
        eng::Node& b = eng::Node::Create("Button", &ui);
        b.AddComponent<eng::UiRect>().SetSizeDelta({800, 800});
        b.AddComponent<eng::Graphic>();
        auto& q = b.AddComponent<QButton>();
        int downs = 0, ups = 0;
        q.onPointerDown.Subscribe([&] { ++downs; });
        q.onPointerUp.Subscribe([&] { ++ups; });
        host.Frame();
        const eng::Vec2 at{540, 960};
        host.input().TouchBegin(0, at);
        host.Frame();
        // The factors 0.6 and 0.8 make the move exactly as long as distance: 150 gives (90, 120),
        // whose length is 150.
        host.input().TouchMove(0, {at.x + distance * 0.6f, at.y + distance * 0.8f});
        // A frame runs after the press, the move and the release, so the event system meets them
        // one at a time.
        host.Frame();
        host.input().TouchEnd(0);
        host.Frame();
        // A drag still counts its press; it loses the pointer-up alone.
        EXPECT_EQ(downs, 1);
        EXPECT_EQ(ups, fires ? 1 : 0);
    }
}

TEST(ImgProgressBar, ShowsTheFillAndThePercentInTheDefaultFloatForm) {
    eng::test::Host host;
    eng::Node& n = eng::Node::Create("Bar");
    auto& fg = eng::Node::Create("Fill", &n).AddComponent<eng::UiImage>();
    auto& txt = eng::Node::Create("Percent", &n).AddComponent<eng::Text>();
    auto& bar = n.AddComponent<ImgProgressBar>();
    bar.fg = &fg;
    bar.txtProgress = &txt;
    // The image takes the raw fraction while the text takes it times a hundred. Whole results
    // carry no decimals, and 0.3333 keeps its two as 33.33%.
    for (auto [p, shown] : {std::pair{0.5f, "50%"}, std::pair{1.0f, "100%"}, std::pair{0.0f, "0%"}, std::pair{0.3333f, "33.33%"}}) {
        bar.SetProgress(p);
        EXPECT_FLOAT_EQ(fg.fillAmount, p);
        EXPECT_EQ(txt.text, shown);
    }
}

TEST(SpriteProgressBar, KeepsItsWidthInsideTheBar) {
    eng::test::Host host;
    eng::Node& n = eng::Node::Create("HpBar");
    auto& fg = eng::Node::Create("Fg", &n).AddComponent<eng::SpriteRenderer>();
    // The height of 0.2 is a witness: an update may change the width and nothing else.
    fg.size = {1, 0.2f};
    auto& bar = n.AddComponent<SpriteProgressBar>();
    bar.fg = &fg;
    struct Case {
        float current, capacity, width;
    };
    // The width is current over capacity held within 0 and 1: -20 of 100 gives 0, and 150 of 100
    // gives 1 rather than 1.5. A capacity of zero or less gives an empty bar, where dividing 10 by
    // 0 would have no usable width.
    for (const Case& c : {Case{50, 100, 0.5f}, Case{-20, 100, 0}, Case{150, 100, 1}, Case{10, 0, 0}, Case{10, -5, 0}}) {
        bar.UpdateProgress(c.current, c.capacity);
        EXPECT_FLOAT_EQ(fg.size.x, c.width) << c.current << " of " << c.capacity;
        EXPECT_FLOAT_EQ(fg.size.y, 0.2f);
    }
}

TEST(ResourceTopBar, ShowRefreshesOnlyAClosedBarAndOffersAdvertsOnlyWhenOneIsReady) {
    test::UiTestWorld w;
    ResourceTopBar& bar = ResourceTopBar::ins();
    eng::Text* gold = bar.goldBar->Txt();
    eng::Node& plus = bar.goldBar->Btn()->node();
    w.api().UpdateGold(250);  // the counter follows the data while closed
    EXPECT_EQ(gold->text, std::to_string(w.api().GetGold()));
    // No advert has been made ready at this point, so opening leaves both plus buttons off.
    bar.Show();
    EXPECT_FALSE(plus.activeSelf());
    EXPECT_FALSE(bar.crystalBar->Btn()->node().activeSelf());
    // A marker that a refresh would overwrite. It is planted, and an advert made ready, while the
    // bar is open, so the second Show would betray a refresh by changing the text or lighting the
    // plus button.
    gold->text = "stale";
    w.orvo->videoReady = true;
    bar.Show();  // open already: nothing refreshes
    EXPECT_EQ(gold->text, "stale");
    EXPECT_FALSE(plus.activeSelf());
    // Two seconds let the slide end, so the position can be compared exactly with the open resting
    // place.
    w.Seconds(2);
    EXPECT_EQ(bar.rect->anchoredPosition().y, bar.downPos.y);
    bar.Hide();
    w.Seconds(2);
    EXPECT_EQ(bar.rect->anchoredPosition().y, 300);
    // Now the bar is closed, so Show replaces the marker with the real gold and offers the advert
    // that became ready earlier.
    bar.Show();
    EXPECT_TRUE(plus.activeSelf());
    EXPECT_EQ(gold->text, std::to_string(w.api().GetGold()));
}

TEST(ResourceTopBar, ThePlusButtonAsksForTheGoldAdvert) {
    test::UiTestWorld w;
    // Readiness is set before Show because an open bar does not look at it again; set later, the
    // plus button would stay off and the tap would have no live target.
    w.orvo->videoReady = true;
    ResourceTopBar::ins().Show();
    // The tap lands on the button's screen centre, so the slide has to finish first.
    w.Seconds(2);
    ASSERT_TRUE(w.Tap("Bar/Gold/Plus"));
    EXPECT_TRUE(w.dialogs().IsShowing(DialogIndex::CONFIRM));
}

TEST(BtnFocus, RestsWhileItsButtonIsLockedAndResumesWhereItsClockStood) {
    eng::test::Host host;
    eng::Node& n = eng::Node::Create("Button");
    auto& button = n.AddComponent<eng::Button>();
    auto& focus = n.AddComponent<BtnFocus>();
    host.Seconds(0.5);
    EXPECT_GT(n.transform().localScale().x, 1.05f);
    // The clock is kept while the pulse is under way, to tell a paused clock from one that was
    // reset.
    const float clock = focus.timeCount;
    button.interactable = false;
    // While locked the scale is back at exactly 1, yet timeCount neither advances nor returns to
    // zero.
    host.Seconds(0.3);
    EXPECT_FLOAT_EQ(n.transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(focus.timeCount, clock);
    button.interactable = true;
    host.Frame();
    EXPECT_GT(focus.timeCount, clock);
    // Without a wrap the clock would stand near 0.5 + 0.02 + 1.2 = 1.72, so a value below 1.5
    // shows that the cycle began again.
    host.Seconds(1.2);  // past the cycle: starts again from the base scale
    EXPECT_LT(focus.timeCount, 1.5f);
}

TEST(ImgFocus, SyncedGlowsBlinkInStepOnOneClockHoweverManyThereAre) {
    eng::test::Host host;
    std::vector<eng::UiImage*> images;
    for (int i = 0; i < 3; ++i) {
        eng::Node& n = eng::Node::Create("Glow");
        n.AddComponent<eng::UiRect>();
        images.push_back(&n.AddComponent<eng::UiImage>());
        // Three synced images are needed to catch a clock that every image advances for itself:
        // after 15 steps it would stand at 1.5 instead of 0.5, and the opacity would be wrong.
        n.AddComponent<ImgFocus>().isSync = true;
    }
    host.Frame(16);  // the shared clock runs at 2 a second, once a frame: 15 steps of 2/60 = 0.5
    for (eng::UiImage* img : images) EXPECT_NEAR(img->color.a, 0.5f, 1e-3);
    host.Frame(45);  // 2.0 on the clock: 0.5 of the way back down from 1.5, so glowing at 1.0 opacity
    for (eng::UiImage* img : images) EXPECT_NEAR(img->color.a, 1.0f, 1e-3);
}

TEST(TextColorFocus, BlinksItsOpacityKeepingItsColour) {
    eng::test::Host host;
    eng::Node& n = eng::Node::Create("Hint");
    n.AddComponent<eng::UiRect>();
    auto& text = n.AddComponent<eng::Text>();
    // Green is neither 0 nor 1, so a blink that rewrote the whole colour would show up in the last
    // check.
    text.color = {1, 0.5f, 0, 1};
    n.AddComponent<TextColorFocus>();
    host.Seconds(0.5);
    // The opacity passes 0.5 while rising at 0.5 s and again while falling at 1.5 s. The tolerance
    // of 0.02 is a little over one frame of 1/60 s.
    EXPECT_NEAR(text.color.a, 0.5f, 0.02f);
    host.Seconds(1.0);
    EXPECT_NEAR(text.color.a, 0.5f, 0.02f);  // on the way down
    EXPECT_FLOAT_EQ(text.color.g, 0.5f);
}

}  // namespace
}  // namespace orbitwing
