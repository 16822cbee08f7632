// Lists place their rows by child order; re-ordering a child moves it on screen.
#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/ListLayout.h"
#include "UiTestKit.h"

namespace {

using eng::Vec2;

// Checks list placement against hand-worked coordinates. Each test gets a fresh 500 x 1000 list
// with three rows, sets the layout's public fields, has the rows placed by Rebuild or by a frame,
// and reads their edges back from world corners. The list has no parent and stays at the origin,
// so world coordinates are also its own.
struct ListFixture : ::testing::Test {
    eng::test::Host host;
    eng::Node& listNode = eng::Node::Create("List");
    eng::UiRect& listRect = listNode.AddComponent<eng::UiRect>();
    eng::ListLayout& list = listNode.AddComponent<eng::ListLayout>();
    eng::UiRect* rows[3];
    ListFixture() {
        listRect.SetSizeDelta({500, 1000});  // -250..250, -500..500
        list.spacing = 10;
        list.paddingTop = 20;
        list.paddingLeft = 5;
        const float heights[3] = {100, 50, 80};
        for (int i = 0; i < 3; ++i) rows[i] = &uitest::MakeRect("Row" + std::to_string(i), listNode, {0.5f, 0.5f}, {0, 0}, {200, heights[i]});
    }
    float Top(const eng::UiRect& r) {
        eng::Vec3 c[4];
        r.GetWorldCorners(c);
        return c[2].y;
    }
    float Left(const eng::UiRect& r) {
        eng::Vec3 c[4];
        r.GetWorldCorners(c);
        return c[0].x;
    }
};

TEST_F(ListFixture, RowsHangFromTheTopInChildOrderAndFollowSiblingIndexChanges) {
    list.Rebuild();
    // The top edge at 500 less 20 of padding gives 480; each later row drops by the height above
    // it and the gap, so 480 - 100 - 10 = 370.
    EXPECT_FLOAT_EQ(Top(*rows[0]), 480);
    EXPECT_FLOAT_EQ(Top(*rows[1]), 370);
    EXPECT_FLOAT_EQ(Top(*rows[2]), 310);
    EXPECT_FLOAT_EQ(Left(*rows[1]), -245);
    EXPECT_FLOAT_EQ(list.contentLength(), 20 + 100 + 10 + 50 + 10 + 80);

    rows[2]->transform().SetSiblingIndex(0);
    rows[1]->node().SetActive(false);
    host.Frame();  // laid out after the frame's updates
    EXPECT_FLOAT_EQ(Top(*rows[2]), 480);
    EXPECT_FLOAT_EQ(Top(*rows[0]), 390);
}

TEST_F(ListFixture, StretchesRowsAcrossAndFitsItsHeightToThem) {
    list.stretchCross = true;
    list.paddingRight = 15;
    list.fitContent = true;
    list.Rebuild();
    EXPECT_FLOAT_EQ(rows[0]->size().x, 480);
    EXPECT_FLOAT_EQ(Left(*rows[0]), -245);
    EXPECT_FLOAT_EQ(listRect.size().y, 270);
    // A horizontal strip, 270 high, centred across its height below the top padding.
    list.axis = eng::ListLayout::Axis::Horizontal;
    list.stretchCross = false;
    list.fitContent = false;
    list.crossAlign = eng::ListLayout::Align::Center;
    list.Rebuild();
    EXPECT_FLOAT_EQ(Left(*rows[0]), -245);
    // Row 0 is still 480 wide: turning stretchCross off does not bring back its first width of
    // 200.
    EXPECT_FLOAT_EQ(Left(*rows[1]), -245 + 480 + 10);
    // The fitted height runs from -135 to 135. Padding lowers the upper end to 115, and halfway
    // between -135 and 115 is -10.
    EXPECT_NEAR(rows[0]->transform().position().y, -10, 1e-3);  // the middle of the height inside the padding
}

}  // namespace
