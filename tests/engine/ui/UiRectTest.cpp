// Rectangle layout: anchors, pivots and sizes against a parent, the transform kept in step both ways,
// world corners under rotation and scale.
#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiRect.h"
#include "UiTestKit.h"

namespace {

using eng::Vec2;

// Checks rectangle layout in numbers against a 400 x 200 parent. The parent has no parent of its
// own and stays at the origin, so the world corners of a child can be compared directly with
// coordinates in the parent's space. The tests go both ways: anchors, pivot and size set the
// transform, and a transform moved by a tween or by re-parenting sets the anchored position.
struct UiRectFixture : ::testing::Test {
    eng::test::Host host;
    eng::Node& parentNode = eng::Node::Create("Parent");
    eng::UiRect& parent = parentNode.AddComponent<eng::UiRect>();
    UiRectFixture() {
        parent.SetSizeDelta({400, 200});  // pivot in the middle: its rect runs -200..200, -100..100
    }
};

// The child's rectangle in the parent's space: min and max corners.
void ExpectBounds(const eng::UiRect& r, Vec2 min, Vec2 max, const char* label) {
    eng::Vec3 c[4];
    // Corner 0 is the bottom-left and corner 2 the top-right. They give the minimum and maximum
    // only while the rectangle is not rotated, which is why the rotation test reads its corners
    // itself.
    r.GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, min.x, 1e-3) << label;
    EXPECT_NEAR(c[0].y, min.y, 1e-3) << label;
    EXPECT_NEAR(c[2].x, max.x, 1e-3) << label;
    EXPECT_NEAR(c[2].y, max.y, 1e-3) << label;
}

TEST_F(UiRectFixture, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    struct Case {
        const char* label;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vec2 min, max;
    };
    // For "stretch with insets" the anchors span the whole 400 x 200, the size delta cuts that to
    // 380 x 160, and the offset moves the middle to x = 5: -185 to 195 across, -80 to 80 up.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25}, {50, 25}},
        {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -10}, {100, 50}, {-20, -35}, {80, 15}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {-190, 40}, {-90, 90}},
        {"bottom-right, pivot centre", {1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {40, 40}, {180, -120}, {220, -80}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100}, {200, 100}},
        {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}, {-185, -80}, {195, 80}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {-200, 70}, {200, 100}},
        {"right half, pivot right", {0.5f, 0}, {1, 1}, {1, 0.5f}, {-10, 0}, {0, 0}, {-10, -100}, {190, 100}},
    };
    for (const Case& c : cases) {
        // The children of earlier cases stay under the same parent. They do not disturb one
        // another, because each is placed against the parent alone.
        eng::Node& n = eng::Node::Create(c.label, &parentNode);
        auto& r = n.AddComponent<eng::UiRect>();
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetSizeDelta(c.sizeDelta);
        r.SetAnchoredPosition(c.anchored);
        ExpectBounds(r, c.min, c.max, c.label);
        EXPECT_NEAR(r.size().x, c.max.x - c.min.x, 1e-3) << c.label;
    }
}

TEST_F(UiRectFixture, StretchedChildrenFollowAParentThatResizes) {
    auto& bar = uitest::MakeRect("Bar", parentNode, {0, 1}, {0, 0}, {0, 30});
    // Spreading the anchors over the top edge turns the width delta of 0 into the parent's full
    // width, while the height stays 30.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    auto& badge = uitest::MakeRect("Badge", parentNode, {1, 1}, {-20, -20}, {20, 20});
    parent.SetSize(600, 300);
    ExpectBounds(bar, {-300, 120}, {300, 150}, "bar");
    // The parent's top-right corner is now (300, 150). The badge's middle stays 20 in from it on
    // both axes, at (280, 130), and its edges lie 10 to each side.
    ExpectBounds(badge, {270, 120}, {290, 140}, "badge");
    EXPECT_FLOAT_EQ(badge.anchoredPosition().x, -20);
}

TEST_F(UiRectFixture, SetSizeKeepsTheAnchorsAndChangesOnlyTheSizeDelta) {
    auto& r = uitest::MakeRect("Row", parentNode, {0, 0}, {0, 0}, {0, 0});
    r.SetAnchors({0, 0.5f}, {1, 0.5f});
    r.SetSize(300, 80);
    EXPECT_FLOAT_EQ(r.size().x, 300);
    EXPECT_FLOAT_EQ(r.size().y, 80);
    // The anchors span the parent's 400, and size is span plus delta, so a width of 300 needs a
    // delta of -100.
    EXPECT_FLOAT_EQ(r.sizeDelta().x, -100);
    EXPECT_EQ(r.anchorMax(), (Vec2{1, 0.5f}));
}

TEST_F(UiRectFixture, MovingTheTransformFromOutsideMovesTheAnchoredPosition) {
    auto& r = uitest::MakeRect("Arrow", parentNode, {1, 0}, {-50, 40}, {20, 20});
    // The anchor is the parent's right edge at 200, and 200 - 50 = 150.
    EXPECT_FLOAT_EQ(r.transform().localPosition().x, 150);
    // A tween on the local x, as the game's pointer and bar animations use.
    eng::Tweens::LocalMoveX(r.transform(), 170, 0.1f).ease(eng::Ease::Linear);
    // Twice the length of the tween, so it has surely finished.
    host.Seconds(0.2);
    EXPECT_NEAR(r.anchoredPosition().x, -30, 1e-3);
    // Re-parenting that keeps the world position reads the anchored position back in the new parent.
    eng::Node& other = eng::Node::Create("Other");
    auto& otherRect = other.AddComponent<eng::UiRect>();
    otherRect.SetSizeDelta({100, 100});
    other.transform().SetLocalPosition({1000, 0, 0});
    r.node().SetParent(&other, true);
    EXPECT_NEAR(r.transform().position().x, 170, 1e-3);
    EXPECT_NEAR(r.anchoredPosition().x, 170 - 1000 - 50, 1e-3);  // anchored at its new parent's right edge
}

TEST_F(UiRectFixture, WorldCornersFollowTheNodesRotationAndScaleAndZ) {
    auto& r = uitest::MakeRect("Card", parentNode, {0.5f, 0.5f}, {0, 0}, {100, 50});
    r.SetAnchoredPosition3D({10, 0, -1});
    r.transform().SetLocalRotationZ(90);
    r.transform().SetLocalScale({2, 2, 1});
    eng::Vec3 c[4];
    r.GetWorldCorners(c);
    // Bottom-left (-50, -25) turned a quarter and doubled: (50, -100), moved by (10, 0).
    EXPECT_NEAR(c[0].x, 60, 1e-3);
    EXPECT_NEAR(c[0].y, -100, 1e-3);
    EXPECT_NEAR(c[0].z, -1, 1e-5);
    // The opposite corner (50, 25) turns to (-25, 50), doubles to (-50, 100) and moves by 10 to
    // (-40, 100).
    EXPECT_NEAR(c[2].x, -40, 1e-3);
    EXPECT_NEAR(c[2].y, 100, 1e-3);
}

}  // namespace
