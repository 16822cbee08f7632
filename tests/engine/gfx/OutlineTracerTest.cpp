/*
 * Traces the alpha edge of drawn images into closed loops and checks their number, winding, area
 * and position. TracePixels gives the raw loops in pixel space, SimplifyLoop removes points within
 * a tolerance, and TraceUnits yields simplified loops around a pivot, in units with y up. The sign
 * of SignedArea tells outer loops from holes, so the winding checks rest on it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gfx/OutlineTracer.h"
#include "engine/gfx/Painter.h"

namespace {

using eng::Color;
using eng::Image;
using eng::OutlineTracer;
using eng::Path;
using eng::Vec2;

// The shape is white on a clear background, so alpha alone carries the outline.
Image Draw(int w, int h, const Path& shape, eng::FillRule rule = eng::FillRule::NonZero) {
    Image img(w, h);
    eng::Painter(img).Fill(shape, Color::White(), rule);
    return img;
}

// A radius of 32 pixels at 64 pixels per unit is 0.5 units, which gives an area of pi * 0.25.
// Points may stray from the circle by 1.2 pixels. The limits on the point count show that the
// curve is simplified without becoming a crude polygon.
TEST(OutlineTracer, DiscBecomesOneCounterClockwiseLoopInUnits) {
    Image img = Draw(100, 100, Path().Circle({50, 50}, 32));
    auto loops = OutlineTracer::TraceUnits(img, {50, 50}, 64);
    ASSERT_EQ(loops.size(), 1u);
    const auto& loop = loops[0];
    EXPECT_GT(OutlineTracer::SignedArea(loop), 0.0f);
    EXPECT_NEAR(OutlineTracer::SignedArea(loop), eng::kPi * 0.25f, eng::kPi * 0.25f * 0.05f);
    EXPECT_GE(loop.size(), 12u);
    EXPECT_LE(loop.size(), 40u);
    for (Vec2 p : loop) EXPECT_NEAR(p.Length(), 0.5f, 1.2f / 64.0f);
}

// Pixel 4 maps to (4 - 32) / 32 = -28/32 in x and pixel 20 to -12/32; y has the opposite sign
// because it is flipped. The 0.6 split below tells the far edge from the near one, and 1/32 allows
// one pixel of error.
TEST(OutlineTracer, UnitsArePivotCentredWithYUp) {
    Image img = Draw(64, 64, Path().Rect({4, 4}, {20, 20}));  // a square in the top-left corner
    auto loops = OutlineTracer::TraceUnits(img, {32, 32}, 32);
    ASSERT_EQ(loops.size(), 1u);
    for (Vec2 p : loops[0]) {
        EXPECT_LT(p.x, 0.0f);
        EXPECT_GT(p.y, 0.0f);
    }
    // A rectangle simplifies to its four corners.
    EXPECT_EQ(loops[0].size(), 4u);
    for (Vec2 p : loops[0]) {
        EXPECT_NEAR(std::fabs(p.x), p.x < -0.6f ? 28.0f / 32 : 12.0f / 32, 1.0f / 32);
        EXPECT_NEAR(std::fabs(p.y), p.y > 0.6f ? 28.0f / 32 : 12.0f / 32, 1.0f / 32);
    }
}

TEST(OutlineTracer, HolesAreKeptOnlyWhenAskedAndWoundTheOtherWay) {
    Image img = Draw(80, 80, Path().Rect({10, 10}, {70, 70}).Rect({30, 30}, {50, 50}), eng::FillRule::EvenOdd);
    auto pixelLoops = OutlineTracer::TracePixels(img, 128);
    ASSERT_EQ(pixelLoops.size(), 2u);
    // A negative product means opposite winding, without relying on which loop comes first.
    EXPECT_LT(OutlineTracer::SignedArea(pixelLoops[0]) * OutlineTracer::SignedArea(pixelLoops[1]), 0.0f);

    // With default options only the outer square is returned; the hole has to be requested.
    EXPECT_EQ(OutlineTracer::TraceUnits(img, {40, 40}, 40).size(), 1u);
    eng::OutlineOptions keep;
    keep.keepHoles = true;
    auto loops = OutlineTracer::TraceUnits(img, {40, 40}, 40, keep);
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_GT(OutlineTracer::SignedArea(loops[0]), 0.0f);  // largest first: the outer square
    EXPECT_LT(OutlineTracer::SignedArea(loops[1]), 0.0f);
}

TEST(OutlineTracer, SeparateBlobsSpecksAndBorders) {
    Image img = Draw(100, 40, Path().Circle({20, 20}, 12).Circle({70, 20}, 18).Circle({95, 5}, 1.5f));
    auto loops = OutlineTracer::TraceUnits(img, {50, 20}, 100);
    ASSERT_EQ(loops.size(), 2u);  // the speck is dropped
    // Loops come largest first, so the disc of radius 18 precedes the one of radius 12 although it
    // was drawn later.
    EXPECT_GT(OutlineTracer::SignedArea(loops[0]), OutlineTracer::SignedArea(loops[1]));

    Image full(10, 10);
    full.Clear(Color::White());  // touching every border: still one closed loop
    eng::OutlineOptions fine;
    fine.tolerancePixels = 0.2f;
    auto border = OutlineTracer::TraceUnits(full, {5, 5}, 10, fine);
    ASSERT_EQ(border.size(), 1u);
    // Ten pixels at ten per unit make a unit square. The loop can only close if the area outside
    // the image counts as clear.
    EXPECT_NEAR(OutlineTracer::SignedArea(border[0]), 1.0f, 0.05f);

    // A fully clear image and one without any pixels both give no loops.
    EXPECT_TRUE(OutlineTracer::TraceUnits(Image(8, 8), {4, 4}, 8).empty());
    EXPECT_TRUE(OutlineTracer::TraceUnits(Image(), {0, 0}, 8).empty());
}

TEST(OutlineTracer, SaddleCellsFollowTheirCentre) {
    // Two solid pixels touching at a corner: joined through the saddle when the cell's mean alpha is
    // solid, apart when it is not.
    struct Case { uint8_t offDiagonal; size_t loops; };
    // The mean of the four pixels decides: (255 + 255 + 100 + 100) / 4 = 177.5 is above the
    // threshold of 128 and joins them, while (255 + 255) / 4 = 127.5 falls just below and leaves
    // two loops. An alpha of 100 is not solid by itself, so the joining comes from the mean.
    for (Case c : {Case{100, 1u}, Case{0, 2u}}) {
        Image img(4, 4);
        img.Set(1, 1, {255, 255, 255, 255});
        img.Set(2, 2, {255, 255, 255, 255});
        img.Set(2, 1, {255, 255, 255, c.offDiagonal});
        img.Set(1, 2, {255, 255, 255, c.offDiagonal});
        EXPECT_EQ(OutlineTracer::TracePixels(img, 128).size(), c.loops) << int(c.offDiagonal);
    }
}

TEST(OutlineTracer, SimplifyKeepsCornersWithinTolerance) {
    // A 10 by 10 square of 40 points. Each side stops short of its end corner, which the next side
    // supplies, so no point is repeated. The 0.02 zigzag on the first side is far below the
    // tolerance of 0.5 and must vanish.
    std::vector<Vec2> loop;
    for (int i = 0; i < 10; ++i) loop.push_back({static_cast<float>(i), 0.02f * (i % 2)});
    for (int i = 0; i < 10; ++i) loop.push_back({10, static_cast<float>(i)});
    for (int i = 10; i > 0; --i) loop.push_back({static_cast<float>(i), 10});
    for (int i = 10; i > 0; --i) loop.push_back({0, static_cast<float>(i)});
    auto simple = OutlineTracer::SimplifyLoop(loop, 0.5f);
    EXPECT_EQ(simple.size(), 4u);
    EXPECT_NEAR(std::fabs(OutlineTracer::SignedArea(simple)), 100.0f, 1.0f);
    // The tolerance is larger than the whole triangle, yet a loop must not shrink below three
    // points.
    EXPECT_EQ(OutlineTracer::SimplifyLoop({{0, 0}, {1, 0}, {0, 1}}, 5.0f).size(), 3u);
}

}  // namespace
