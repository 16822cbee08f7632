// Scroll views: normalized positions, a fling that glides and slows, the ends held hard or by a spring.
#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "UiTestKit.h"

namespace {

using eng::Vec2;

// A vertical list 400 units high showing 1200 units of content, top-anchored (one unit = one pixel).
struct ScrollFixture : ::testing::Test {
    eng::test::Host host;
    eng::Canvas& canvas = uitest::MakeCanvas("UI");
    eng::EventSystem& events = eng::Node::Create("EventSystem").AddComponent<eng::EventSystem>();
    eng::Graphic& back = uitest::MakeBox("Scroll", canvas.node(), {0.5f, 0.5f}, {0, 0}, {600, 400});
    eng::ScrollView& scroll = back.node().AddComponent<eng::ScrollView>();
    eng::UiRect& view = uitest::MakeRect("Viewport", back.node(), {0.5f, 0.5f}, {0, 0}, {600, 400});
    eng::UiRect& content = uitest::MakeRect("Content", view.node(), {0.5f, 1}, {0, 0}, {600, 1200});
    Vec2 centre{540, 960};

    ScrollFixture() {
        view.node().AddComponent<eng::RectMask>();
        content.SetPivot({0.5f, 1});
        content.SetAnchoredPosition({0, 0});
        scroll.viewport = &view;
        scroll.content = &content;
    }
};

TEST_F(ScrollFixture, NormalizedPositionRunsFromTheBottomEndToTheTop) {
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content.anchoredPosition().y, 800, 1e-3);  // the content's bottom on the view's bottom
    scroll.SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content.anchoredPosition().y, 600, 1e-3);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.25f, 1e-5);
    // Content that fits the view has nothing to scroll: any position rests it at its pivot's end (the top).
    content.SetHeight(300);
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content.anchoredPosition().y, 0, 1e-3);
}

TEST_F(ScrollFixture, AFlingGlidesOnAndSlowsDownAfterTheRelease) {
    scroll.movementType = eng::ScrollView::MovementType::Clamped;
    host.Drag(centre, centre + Vec2{0, 150}, 5);  // 30 px a frame at 60 frames a second
    float released = content.anchoredPosition().y;
    float speedAtRelease = scroll.velocity.y;
    EXPECT_GT(speedAtRelease, 500);
    host.Frame(10);
    float later = content.anchoredPosition().y;
    EXPECT_GT(later, released + 20);
    EXPECT_LT(scroll.velocity.y, speedAtRelease);
    host.Seconds(5);
    EXPECT_FLOAT_EQ(scroll.velocity.y, 0);
    EXPECT_GT(content.anchoredPosition().y, later);
    EXPECT_LE(content.anchoredPosition().y, 800);
}

TEST_F(ScrollFixture, ClampedContentStopsAtItsEndAndElasticContentSpringsBack) {
    scroll.movementType = eng::ScrollView::MovementType::Clamped;
    host.Drag(centre, centre + Vec2{0, -300}, 10);  // pulling the top of the list down
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0);
    host.Frame(30);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0);

    scroll.movementType = eng::ScrollView::MovementType::Elastic;
    host.input().TouchBegin(1, centre);
    host.Frame();
    for (int i = 1; i <= 10; ++i) {
        host.input().TouchMove(1, centre + Vec2{0, -30.0f * static_cast<float>(i)});
        host.Frame();
    }
    float stretched = content.anchoredPosition().y;
    EXPECT_LT(stretched, -20);    // overshoots while held ...
    EXPECT_GT(stretched, -290);   // ... by less than the pointer moved
    host.input().TouchEnd(1);
    host.Frame();
    host.Seconds(2);
    EXPECT_NEAR(content.anchoredPosition().y, 0, 0.5);
}

TEST_F(ScrollFixture, GlidesAtTimeScaleZero) {
    scroll.movementType = eng::ScrollView::MovementType::Clamped;
    eng::Time::setTimeScale(0);
    host.Drag(centre, centre + Vec2{0, 150}, 5);
    float released = content.anchoredPosition().y;
    host.Frame(10);
    EXPECT_GT(content.anchoredPosition().y, released + 20);
}

}  // namespace
