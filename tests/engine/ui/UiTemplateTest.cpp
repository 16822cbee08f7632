// Screens are layout data: the sample panel template builds every UI component from its file, works
// when instantiated (taps, scrolling list, greyed row), and writes back to the same data.
#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorEffect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/render/RenderTestSprites.h"
#include "UiTestKit.h"

namespace {

// Builds the sample panel from its layout data under an overlay canvas and checks it in three
// ways: the components and values read from the file, its behaviour under frames and taps, and a
// round trip through Write and Build. The constructor registers the sprites first and instantiates
// the panel last, so the sprites are in the library when the panel is built. The tests then reach
// components by node path through At.
struct PanelFixture : ::testing::Test {
    // The options are filled in by a lambda called on the spot, because the host takes them in its
    // constructor, ahead of the fixture's other members.
    eng::test::Host host{[] {
        eng::test::HostOptions o;
        o.assetRoot = ORBITWING_ASSET_ROOT;
        return o;
    }()};
    eng::Canvas& canvas = uitest::MakeCanvas("UI");
    eng::Node* panel = nullptr;

    PanelFixture() {
        eng::SpriteLibrary& lib = host.engine().renderSystem().sprites();
        eng::test::SolidSprite(lib, "ui_panel", 96, 96, {0.5f, 0.5f}, 128, eng::SliceBorder{32, 32, 32, 32});
        for (const char* b : {"ui_button_blue", "ui_button_green", "ui_button_red"})
            eng::test::SolidSprite(lib, b, 64, 64, {0.5f, 0.5f}, 128, eng::SliceBorder{20, 20, 20, 20});
        panel = eng::Instantiate("ui/SamplePanel", &canvas.node());
    }
    template <class T>
    T* At(const char* path) {
        // Needs a built panel. A wrong path and a node without the component both give null, so a
        // caller that wants a readable failure asserts on the result before using it.
        eng::Node* n = panel->FindChild(path);
        return n ? n->GetComponent<T>() : nullptr;
    }
};

TEST_F(PanelFixture, BuildsEveryComponentFromTheFile) {
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->GetComponent<eng::CanvasGroup>(), nullptr);
    eng::UiImage* window = At<eng::UiImage>("Window");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->sprite, nullptr);
    EXPECT_EQ(window->type, eng::ImageType::Sliced);
    EXPECT_FLOAT_EQ(window->frame().borderLeft, 25);
    EXPECT_EQ(At<eng::Text>("Window/Subtitle")->text, "Nhận thưởng hằng ngày");
    eng::UiImage* timer = At<eng::UiImage>("Window/Timer");
    EXPECT_EQ(timer->fillMethod, eng::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(timer->fillAmount, 0.7f);
    eng::ScrollView* list = At<eng::ScrollView>("Window/List");
    ASSERT_NE(list, nullptr);
    // Compares addresses: the reference named in the file must resolve to the very rectangle
    // inside this panel.
    EXPECT_EQ(list->content.get(), At<eng::UiRect>("Window/List/Viewport/Content"));
    EXPECT_EQ(list->movementType, eng::ScrollView::MovementType::Elastic);
    EXPECT_FALSE(At<eng::Button>("Window/List/Viewport/Content/Row2")->interactable);
    EXPECT_FLOAT_EQ(At<eng::ColorEffect>("Window/List/Viewport/Content/Row2")->greyFactor, 1);
    EXPECT_TRUE(At<eng::ShineEffect>("Window/List/Viewport/Content/Row3")->loop);
    // The window sits 40 units above the middle of the 1080 x 1920 screen.
    EXPECT_NEAR(At<eng::UiRect>("Window")->transform().position().y, 960 + 40, 1e-3);
}

TEST_F(PanelFixture, WorksOnceInstantiated) {
    eng::Node::Create("EventSystem").AddComponent<eng::EventSystem>();
    host.Frame();  // the list lays its rows out
    eng::UiRect* content = At<eng::UiRect>("Window/List/Viewport/Content");
    // Four rows of 140, three gaps of 16 and 10 of padding at each end make 628.
    EXPECT_FLOAT_EQ(content->size().y, 10 + 4 * 140 + 3 * 16 + 10);
    int claims = 0;
    // The handler holds a reference to a local, so the button must not be clicked after this test
    // body has ended.
    At<eng::Button>("Window/Claim")->onClick.Subscribe([&] { ++claims; });
    eng::Vec3 c[4];
    At<eng::UiRect>("Window/Claim")->GetWorldCorners(c);
    // The midpoint of two opposite corners is the button's centre.
    host.Tap({(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f});
    EXPECT_EQ(claims, 1);
    // Only the group's flag changes. The button's own flag is left alone, so the unchanged count
    // shows that the group governs the buttons beneath it.
    panel->GetComponent<eng::CanvasGroup>()->interactable = false;
    host.Tap({(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f});
    EXPECT_EQ(claims, 1);
}

TEST_F(PanelFixture, WritesBackToTheSameLayout) {
    eng::Json first = eng::ObjectBuilder::Write(*panel);
    // The copy stands beside the original under the same canvas, so the lookups below start from
    // copy and not from panel.
    eng::Node* copy = eng::ObjectBuilder::Build(first, &canvas.node());
    ASSERT_NE(copy, nullptr);
    eng::Json second = eng::ObjectBuilder::Write(*copy);
    EXPECT_EQ(first.dump(), second.dump());
    // The copy's references point into the copy.
    eng::ScrollView* list = copy->FindChild("Window/List")->GetComponent<eng::ScrollView>();
    // The text comparison alone could miss a reference that still leads to the original panel,
    // hence the check by address.
    EXPECT_EQ(list->content.get(), copy->FindChild("Window/List/Viewport/Content")->GetComponent<eng::UiRect>());
    EXPECT_EQ(copy->FindChild("Window/Title")->GetComponent<eng::Text>()->fontSize, 72);
}

}  // namespace
