// Image geometry: filled bars and sweeps cover what their amount says, sliced borders keep their size,
// preserved aspect fits the rectangle, native size follows the sprite's pixels per unit.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/object/Node.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/render/RenderTestSprites.h"
#include "UiTestKit.h"

namespace {

using eng::FillMethod;
using eng::UiQuad;
using eng::Vec2;

// Area of the quads (each a convex quad or a triangle with its last corner repeated).
float Area(const std::vector<UiQuad>& quads) {
    float a = 0;
    for (const UiQuad& q : quads)
        for (int i = 0; i < 4; ++i) a += 0.5f * Vec2::Cross(q.pos[i], q.pos[(i + 1) % 4]);
    return a;
}

// Whether a point lies in one of the quads.
bool Covers(const std::vector<UiQuad>& quads, Vec2 p) {
    for (const UiQuad& q : quads) {
        bool inside = true;
        for (int i = 0; i < 4 && inside; ++i) {
            Vec2 a = q.pos[i], b = q.pos[(i + 1) % 4];
            if ((b - a).SqrLength() < 1e-12f) continue;
            inside = Vec2::Cross(b - a, p - a) >= -1e-4f;
        }
        if (inside) return true;
    }
    return false;
}

const eng::UiSpriteFrame kFrame{};  // 100 x 100, no border, whole texture
const eng::Rect kRect{-100, -50, 200, 100};

TEST(ImageGeometry, BarsFillFromTheirOriginWithMatchingTextureCoordinates) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Vec2 filled, empty;  // a point inside the fill and one outside it
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {-60, 0}, {-40, 0}},
        {FillMethod::Horizontal, 1, 0.25f, {60, 0}, {40, 0}},
        {FillMethod::Vertical, 0, 0.5f, {0, -10}, {0, 10}},
        {FillMethod::Vertical, 1, 0.5f, {0, 10}, {0, -10}},
    };
    for (const Case& c : cases) {
        std::vector<UiQuad> q;
        eng::ImageGeometry::Filled(kFrame, kRect, c.method, c.origin, c.amount, true, q);
        ASSERT_EQ(q.size(), 1u);
        EXPECT_NEAR(Area(q), 200 * 100 * c.amount, 1e-2);
        EXPECT_TRUE(Covers(q, c.filled));
        EXPECT_FALSE(Covers(q, c.empty));
    }
    std::vector<UiQuad> q;
    eng::ImageGeometry::Filled(kFrame, kRect, FillMethod::Horizontal, 0, 0.25f, true, q);
    EXPECT_FLOAT_EQ(q[0].uv[1].x, 0.25f);  // the bar shows the left quarter of the picture, not a squeezed whole
    eng::ImageGeometry::Filled(kFrame, kRect, FillMethod::Horizontal, 0, 0, true, q = {});
    EXPECT_TRUE(q.empty());
}

TEST(ImageGeometry, RadialFillSweepsFromItsEdgeInTheChosenDirection) {
    struct Case {
        int origin;
        bool clockwise;
        float amount;
        Vec2 filled, empty;
    };
    const eng::Rect square{-50, -50, 100, 100};
    const Case cases[] = {
        {2, true, 0.25f, {20, 30}, {-20, 30}},    // from the top, clockwise: the top-right quarter
        {2, false, 0.25f, {-20, 30}, {20, 30}},   // counter-clockwise: the top-left quarter
        {0, true, 0.5f, {-30, 10}, {30, 10}},     // from the bottom, clockwise: the left half
        {1, true, 0.125f, {40, -10}, {40, 10}},   // from the right, clockwise: an eighth below it
        {3, true, 0.625f, {40, -10}, {10, -40}},  // from the left, five eighths round through the top
        {2, true, 0.999f, {-1, 40}, {-0.2f, 49}},  // all but a sliver left of the top
    };
    for (const Case& c : cases) {
        std::vector<UiQuad> q;
        eng::ImageGeometry::Filled(kFrame, square, FillMethod::Radial360, c.origin, c.amount, c.clockwise, q);
        // Whole eighths end on a corner or an edge middle, where the covered area is exactly the amount.
        if (c.amount * 8 == std::floor(c.amount * 8)) {
            EXPECT_NEAR(Area(q), 100 * 100 * c.amount, 1e-1) << c.origin;
        }
        EXPECT_TRUE(Covers(q, c.filled)) << c.origin << " " << c.amount;
        EXPECT_FALSE(Covers(q, c.empty)) << c.origin << " " << c.amount;
    }
    std::vector<UiQuad> full;
    eng::ImageGeometry::Filled(kFrame, square, FillMethod::Radial360, 0, 1, true, full);
    EXPECT_NEAR(Area(full), 100 * 100, 1e-2);
}

TEST(ImageGeometry, SlicedBordersKeepTheirSizeAndShrinkEvenlyWhenTooBig) {
    eng::UiSpriteFrame f;
    f.size = {60, 60};
    f.borderLeft = f.borderRight = f.borderTop = f.borderBottom = 20;
    std::vector<UiQuad> q;
    eng::ImageGeometry::Sliced(f, {0, 0, 300, 100}, q);
    ASSERT_EQ(q.size(), 9u);
    EXPECT_FLOAT_EQ(q[0].pos[2].x, 20);  // the bottom-left corner piece stays 20 x 20
    EXPECT_FLOAT_EQ(q[0].pos[2].y, 20);
    EXPECT_NEAR(q[0].uv[2].x, 1.0f / 3, 1e-6);
    EXPECT_FLOAT_EQ(q[8].pos[0].x, 280);
    EXPECT_NEAR(Area(q), 300 * 100, 1e-2);
    // A rect 20 wide: the side borders shrink to 10 each and the middle column vanishes.
    eng::ImageGeometry::Sliced(f, {0, 0, 20, 100}, q = {});
    EXPECT_EQ(q.size(), 6u);
    EXPECT_FLOAT_EQ(q[0].pos[1].x, 10);
}

TEST(ImageGeometry, PreservedAspectFitsInsideThePivotSide) {
    eng::UiSpriteFrame wide;
    wide.size = {200, 100};
    eng::Rect r = eng::ImageGeometry::DrawRect(wide, {0, 0, 100, 100}, true, {0.5f, 0.5f});
    EXPECT_FLOAT_EQ(r.h, 50);
    EXPECT_FLOAT_EQ(r.y, 25);
    r = eng::ImageGeometry::DrawRect(wide, {0, 0, 100, 100}, true, {0.5f, 0});
    EXPECT_FLOAT_EQ(r.y, 0);
    r = eng::ImageGeometry::DrawRect(wide, {0, 0, 400, 100}, true, {1, 0.5f});
    EXPECT_FLOAT_EQ(r.w, 200);
    EXPECT_FLOAT_EQ(r.x, 200);
}

TEST(UiImage, NativeSizeIsThePixelSizeTimesOneHundredOverPixelsPerUnit) {
    eng::test::Host host;
    auto sprite = eng::test::SolidSprite(host.engine().renderSystem().sprites(), "ship_card", 256, 128, {0.5f, 0.5f}, 128,
                                         eng::SliceBorder{16, 16, 16, 16});
    eng::Canvas& canvas = uitest::MakeCanvas("UI");
    eng::UiRect& r = uitest::MakeRect("Card", canvas.node(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& img = r.node().AddComponent<eng::UiImage>();
    img.SetSprite(sprite);
    img.SetNativeSize();
    EXPECT_FLOAT_EQ(r.size().x, 200);
    EXPECT_FLOAT_EQ(r.size().y, 100);
    EXPECT_FLOAT_EQ(img.frame().borderLeft, 12.5f);
    canvas.referencePixelsPerUnit = 128;
    img.SetNativeSize();
    EXPECT_FLOAT_EQ(r.size().x, 256);
}

}  // namespace
