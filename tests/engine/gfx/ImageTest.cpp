/*
 * Covers the image class at pixel level: blending a colour, compositing one image onto another,
 * finding the opaque bounds and tolerating coordinates outside the image. Pixels hold straight
 * colour in 8 bits, so the expected values are the float results scaled by 255 and rounded. Calls
 * in a test often add to the same image, which makes their order part of the expectation.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Image.h"

namespace {

using eng::Color;
using eng::Image;
using eng::ImageBlend;
using eng::Rgba8;

TEST(Image, OverKeepsStraightColourAndMixesByAlpha) {
    Image img(2, 1);
    img.BlendPixel(0, 0, Color{1, 0, 0, 0.5f}, 1.0f, ImageBlend::Over);
    EXPECT_EQ(img.At(0, 0), (Rgba8{255, 0, 0, 128}));  // not darkened by the clear pixel underneath

    img.Clear(Color{0, 0, 1, 1});
    // Colour alpha 1 times coverage 0.25 puts a quarter of red over opaque blue: 0.25 * 255 gives
    // about 64, and 0.75 * 255 about 191.
    img.BlendPixel(1, 0, Color{1, 0, 0, 1}, 0.25f, ImageBlend::Over);
    Rgba8 p = img.At(1, 0);
    EXPECT_EQ(p.a, 255);
    EXPECT_NEAR(p.r, 64, 1);
    EXPECT_NEAR(p.b, 191, 1);

    img.BlendPixel(0, 0, Color{0, 1, 0, 1}, 1.0f, ImageBlend::Over);
    EXPECT_EQ(img.At(0, 0), (Rgba8{0, 255, 0, 255}));
}

// Alpha adds up along with the light, and both stop at 255 instead of wrapping.
TEST(Image, AdditiveSumsLightAndClamps) {
    Image img(1, 1);
    img.BlendPixel(0, 0, Color{1, 0.5f, 0, 0.5f}, 1.0f, ImageBlend::Additive);
    EXPECT_EQ(img.At(0, 0), (Rgba8{255, 128, 0, 128}));  // a glow on a clear pixel stays a glow
    img.BlendPixel(0, 0, Color{1, 1, 1, 1}, 1.0f, ImageBlend::Additive);
    EXPECT_EQ(img.At(0, 0), (Rgba8{255, 255, 255, 255}));
}

TEST(Image, CompositeClipsAtTheBordersAndScalesByOpacity) {
    Image dst(4, 4), src(3, 3);
    src.Clear(Color{1, 1, 1, 1});
    // The source covers columns -2 to 0 and rows 2 to 4, so only pixels (0, 2) and (0, 3) fall
    // inside.
    dst.Composite(src, -2, 2, ImageBlend::Over, 0.5f);
    EXPECT_EQ(dst.At(0, 2).a, 128);
    EXPECT_EQ(dst.At(0, 3).a, 128);
    EXPECT_EQ(dst.At(1, 2).a, 0);
    EXPECT_EQ(dst.At(0, 1).a, 0);
    dst.Composite(src, 10, 10);  // entirely outside: nothing happens
}

TEST(Image, BoundsAndOutOfRangeAccess) {
    Image img(8, 6);
    EXPECT_TRUE(img.OpaqueBounds().Empty());
    img.Set(2, 1, {1, 2, 3, 40});
    img.Set(5, 4, {1, 2, 3, 255});
    img.Set(-1, 0, {9, 9, 9, 9});
    // Has to be ignored: in a flat row-by-row buffer of width 8, this position would be pixel (0,
    // 1) and would pull the bounds to the left edge.
    img.Set(8, 0, {9, 9, 9, 9});
    eng::PixelBounds b = img.OpaqueBounds();
    EXPECT_EQ(b.x0, 2);
    EXPECT_EQ(b.y0, 1);
    // The end is exclusive, one past the last pixel at column 5.
    EXPECT_EQ(b.x1, 6);
    EXPECT_EQ(b.y1, 5);
    // A threshold of 100 leaves out the pixel with alpha 40, so only the one at (5, 4) counts.
    EXPECT_EQ(img.OpaqueBounds(100).x0, 5);
    EXPECT_EQ(img.At(-3, 2), Rgba8{});
    EXPECT_EQ(Image(-4, 3).Width(), 0);
    EXPECT_TRUE(Image(-4, 3).Empty());
}

}  // namespace
