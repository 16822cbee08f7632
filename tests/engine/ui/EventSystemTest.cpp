// Taps through the event system, headless: which graphic a press hits (drawing order, canvas order,
// raycast targets, canvas groups, masks), buttons that are not interactable, click against drag, and
// releases away from the pressed element.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRaycaster.h"
#include "UiTestKit.h"

namespace {

using eng::Vec2;

// An overlay canvas at the reference size (one unit = one pixel, centre at 540, 960) with an event system.
struct EventFixture : ::testing::Test {
    eng::test::Host host;
    eng::Canvas& canvas = uitest::MakeCanvas("UI");
    eng::EventSystem& events = eng::Node::Create("EventSystem").AddComponent<eng::EventSystem>();
    std::vector<std::string> log;

    // A button whose events are written to the log under its name.
    eng::Button& MakeButton(const std::string& name, eng::Node& parent, Vec2 pos, Vec2 size) {
        eng::Graphic& g = uitest::MakeBox(name, parent, {0.5f, 0.5f}, pos, size);
        auto& b = g.node().AddComponent<eng::Button>();
        b.onClick.Subscribe([this, name] { log.push_back(name + " click"); });
        b.onPointerDown.Subscribe([this, name](Vec2) { log.push_back(name + " down"); });
        b.onPointerUp.Subscribe([this, name](Vec2) { log.push_back(name + " up"); });
        return b;
    }
    std::string HitName(Vec2 screen) {
        eng::UiRaycaster::Hit h = eng::UiRaycaster::Raycast(screen);
        return h ? h.graphic->node().name() : std::string("none");
    }
    static Vec2 Screen(Vec2 canvasPos) { return canvasPos + Vec2{540, 960}; }
};

TEST_F(EventFixture, TheTopmostGraphicInDrawingAndCanvasOrderTakesThePress) {
    eng::Node& root = canvas.node();
    uitest::MakeBox("Back", root, {0.5f, 0.5f}, {0, 0}, {600, 600});
    uitest::MakeBox("Front", root, {0.5f, 0.5f}, {100, 0}, {200, 200});
    eng::Graphic& glass = uitest::MakeBox("Glass", root, {0.5f, 0.5f}, {-100, 0}, {200, 200});
    glass.raycastTarget = false;
    uitest::MakeBox("Child", glass.node(), {0.5f, 0.5f}, {0, 150}, {50, 50});
    eng::Graphic& ghost = uitest::MakeBox("Ghost", root, {0.5f, 0.5f}, {0, -200}, {100, 100});
    ghost.node().AddComponent<eng::CanvasGroup>().blocksRaycasts = false;
    uitest::MakeBox("Hidden", root, {0.5f, 0.5f}, {0, 250}, {100, 100}).node().SetActive(false);

    // A second canvas on top of the first by its sorting order, though enabled later or not.
    eng::Canvas& popup = uitest::MakeCanvas("Popup");
    popup.sortingOrder = 5;
    uitest::MakeBox("Dialog", popup.node(), {0.5f, 0.5f}, {0, 600}, {200, 200});
    canvas.sortingOrder = 1;

    struct Case {
        Vec2 at;
        const char* hit;
    };
    const Case cases[] = {
        {{100, 0}, "Front"},     // later sibling over earlier
        {{-100, 0}, "Back"},     // a graphic that is no raycast target lets the press through
        {{-100, 150}, "Child"},  // ... but its children still take it, outside their parent's bounds too
        {{0, -200}, "Back"},     // a group that blocks no raycasts hides its graphics from taps
        {{0, 250}, "Back"},      // inactive nodes take nothing
        {{0, 600}, "Dialog"},
        {{450, 900}, "none"},
    };
    for (const Case& c : cases) EXPECT_EQ(HitName(Screen(c.at)), c.hit) << c.at.x << ", " << c.at.y;

    popup.sortingOrder = 0;
    uitest::MakeBox("Cover", root, {0.5f, 0.5f}, {0, 600}, {300, 300});
    EXPECT_EQ(HitName(Screen({0, 600})), "Cover");
}

TEST_F(EventFixture, AMaskHidesRowsOutsideItsRectangleFromTaps) {
    eng::UiRect& view = uitest::MakeRect("Viewport", canvas.node(), {0.5f, 0.5f}, {0, 0}, {400, 200});
    view.node().AddComponent<eng::RectMask>();
    uitest::MakeBox("Row", view.node(), {0.5f, 0.5f}, {0, 100}, {400, 100});  // half outside: 50..150
    EXPECT_EQ(HitName(Screen({0, 60})), "Row");
    EXPECT_EQ(HitName(Screen({0, 120})), "none");
}

TEST_F(EventFixture, TapClicksAButtonWithDownUpThenClick) {
    MakeButton("Play", canvas.node(), {0, 0}, {300, 120});
    host.Tap(Screen({20, 10}));
    EXPECT_EQ(log, (std::vector<std::string>{"Play down", "Play up", "Play click"}));
}

TEST_F(EventFixture, TheMouseAndASecondFingerFollowThePrimaryPointerRules) {
    MakeButton("Play", canvas.node(), {0, 0}, {300, 120});
    host.input().MouseDown(Screen({10, 0}));
    host.Frame();
    host.input().MouseUp();
    host.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Play down", "Play up", "Play click"}));
    log.clear();
    // A second finger touching elsewhere is no new press; when the first lifts, the pointer follows the
    // second, and the gesture ends where that one lifts: off the button, so no click.
    host.input().TouchBegin(1, Screen({0, 0}));
    host.Frame();
    host.input().TouchBegin(2, Screen({0, 600}));
    host.Frame();
    host.input().TouchEnd(1);
    host.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Play down"}));
    host.input().TouchEnd(2);
    host.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Play down", "Play up"}));
}

TEST_F(EventFixture, ANonInteractableButtonIgnoresThePressAndStillBlocksIt) {
    eng::Button& under = MakeButton("Under", canvas.node(), {0, 0}, {300, 300});
    eng::Node& panel = eng::Node::Create("Panel", &canvas.node());
    panel.AddComponent<eng::UiRect>().SetSizeDelta({1080, 1920});
    eng::CanvasGroup& group = panel.AddComponent<eng::CanvasGroup>();
    eng::Button& over = MakeButton("Over", panel, {0, 0}, {200, 200});
    over.interactable = false;
    host.Tap(Screen({0, 0}));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(over.graphic()->tint(), over.disabledColor);

    over.interactable = true;
    group.interactable = false;  // the panel fading in: every button in it waits
    host.Tap(Screen({0, 0}));
    EXPECT_TRUE(log.empty());
    group.interactable = true;
    host.Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"Over down", "Over up", "Over click"}));
    (void)under;
}

TEST_F(EventFixture, PointerUpReachesThePressedButtonWhereverTheReleaseIs) {
    MakeButton("A", canvas.node(), {-200, 0}, {200, 200});
    MakeButton("B", canvas.node(), {200, 0}, {200, 200});
    Vec2 released;
    eng::Button* a = canvas.node().FindChild("A")->GetComponent<eng::Button>();
    a->onPointerUp.Subscribe([&](Vec2 p) { released = p; });
    // Pressed on A, released over B: A hears the release, nobody clicks.
    host.Drag(Screen({-200, 0}), Screen({200, 0}), 4);
    EXPECT_EQ(log, (std::vector<std::string>{"A down", "A up"}));
    EXPECT_NEAR(released.x, Screen({200, 0}).x, 1e-3);
    log.clear();
    // Pressed on A, wandering off and back without a drag handler: still a click.
    host.input().TouchBegin(1, Screen({-200, 0}));
    host.Frame();
    host.input().TouchMove(1, Screen({0, 300}));
    host.Frame();
    host.input().TouchMove(1, Screen({-150, 20}));
    host.Frame();
    host.input().TouchEnd(1);
    host.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A down", "A up", "A click"}));
}

TEST_F(EventFixture, MovingTenPixelsHandsTheGestureToTheScrollViewAndCancelsTheClick) {
    eng::UiRect& scrollRect = uitest::MakeRect("Scroll", canvas.node(), {0.5f, 0.5f}, {0, 0}, {600, 400});
    auto& scroll = scrollRect.node().AddComponent<eng::ScrollView>();
    eng::UiRect& view = uitest::MakeRect("Viewport", scrollRect.node(), {0.5f, 0.5f}, {0, 0}, {600, 400});
    view.node().AddComponent<eng::RectMask>();
    eng::UiRect& content = uitest::MakeRect("Content", view.node(), {0.5f, 1}, {0, 0}, {600, 1200});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    scroll.viewport = &view;
    scroll.content = &content;
    scroll.inertia = false;
    MakeButton("Row", content.node(), {0, 0}, {600, 120}).node().GetComponent<eng::UiRect>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    eng::UiRect* row = content.node().FindChild("Row")->GetComponent<eng::UiRect>();
    row->SetAnchoredPosition({0, -100});
    Vec2 onRow = Screen({0, 100});  // the row's middle on screen

    host.Drag(onRow, onRow + Vec2{0, 9}, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"Row down", "Row up", "Row click"}));
    EXPECT_FALSE(scroll.isDragging());
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0);
    log.clear();

    host.Drag(onRow, onRow + Vec2{0, 60}, 6);
    EXPECT_EQ(log, (std::vector<std::string>{"Row down", "Row up"}));
    // The content follows the pointer from where the drag began (10 px in), not from the press.
    EXPECT_NEAR(content.anchoredPosition().y, 50, 1.0);
}

TEST_F(EventFixture, ASecondEventSystemDoesNotDeliverTheSameTapAgain) {
    MakeButton("Play", canvas.node(), {0, 0}, {300, 120});
    eng::EventSystem& second = eng::Node::Create("SceneEventSystem").AddComponent<eng::EventSystem>();
    host.Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"Play down", "Play up", "Play click"}));
    events.node().SetActive(false);  // the other takes over
    log.clear();
    host.Tap(Screen({0, 0}));
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(eng::EventSystem::Current(), &second);
}

TEST_F(EventFixture, AGestureWhoseHandlerIsDestroyedEndsQuietly) {
    eng::Button& b = MakeButton("Gone", canvas.node(), {0, 0}, {200, 200});
    host.input().TouchBegin(1, Screen({0, 0}));
    host.Frame();
    eng::Destroy(b.node());
    host.Frame();
    host.input().TouchEnd(1);
    host.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Gone down"}));
    EXPECT_FALSE(events.gestureActive());
}

}  // namespace
