/*
 * Exercises the blur and glow filters on small white or coloured squares and checks chosen pixels
 * around their edges. BoxBlur and AddGlowBehind change the image they are given, while Glow
 * returns the halo as a separate image. Colour is stored straight, not multiplied by alpha, so a
 * softened edge should lose alpha but keep its hue.
 */
#include <gtest/gtest.h>

#include "engine/gfx/ImageFilters.h"
#include "engine/gfx/Painter.h"

namespace {

using eng::Color;
using eng::Image;
using eng::ImageFilters;

// Alpha is every fourth byte, starting at 3. The sum is in units of solid pixels: a solid 16 by 16
// square gives 256.
float AlphaSum(const Image& img) {
    float sum = 0;
    for (size_t i = 3; i < img.Pixels().size(); i += 4) sum += img.Pixels()[i] / 255.0f;
    return sum;
}

// The same range is used on both axes, and the end is exclusive: 24 to 40 fills pixels 24 through
// 39.
Image Square(int size, int x0, int x1, Color c) {
    Image img(size, size);
    eng::Painter(img).Fill(eng::Path().Rect({static_cast<float>(x0), static_cast<float>(x0)},
                                            {static_cast<float>(x1), static_cast<float>(x1)}),
                           c);
    return img;
}

TEST(ImageFilters, BoxBlurSpreadsAlphaWithoutLosingIt) {
    Image img = Square(64, 24, 40, Color::White());
    float before = AlphaSum(img);
    // Pixel 21 lies three outside the edge and is reached; pixel 32 is over six from either side
    // and is not. The 24-pixel margin keeps the blur inside the image, so the alpha total can be
    // compared.
    ImageFilters::BoxBlur(img, 2);  // three passes: reaches 6 pixels
    EXPECT_NEAR(AlphaSum(img), before, before * 0.01f);
    EXPECT_GT(img.At(21, 32).a, 0);   // spread beyond the edge
    EXPECT_LT(img.At(24, 32).a, 250); // the edge softened
    EXPECT_EQ(img.At(32, 32).a, 255); // the middle stays solid
}

// 0.2 and 0.8 of 255 are 51 and 204. Averaging the colour without weighting it by alpha would pull
// the fringe towards that of the clear pixels.
TEST(ImageFilters, BlurredEdgesKeepTheirColour) {
    Image img = Square(32, 10, 22, Color{0.2f, 0.8f, 1.0f, 1.0f});
    ImageFilters::BoxBlur(img, 2);
    eng::Rgba8 fringe = img.At(9, 16);
    ASSERT_GT(fringe.a, 10);
    ASSERT_LT(fringe.a, 200);
    EXPECT_NEAR(fringe.r, 51, 2);
    EXPECT_NEAR(fringe.g, 204, 2);
    EXPECT_NEAR(fringe.b, 255, 2);
}

TEST(ImageFilters, WrapYCarriesTheBlurAcrossTheSeam) {
    for (auto edge : {eng::BlurEdge::Transparent, eng::BlurEdge::WrapY}) {
        Image img(8, 32);
        for (int x = 0; x < 8; ++x) img.Set(x, 0, {255, 255, 255, 255});
        // A single pass of radius 2 from row 0 reaches rows -1 and -2, which are rows 31 and 30
        // when wrapped.
        ImageFilters::BoxBlur(img, 2, 1, edge);
        bool wraps = img.At(4, 31).a > 0;
        EXPECT_EQ(wraps, edge == eng::BlurEdge::WrapY);
    }
}

TEST(ImageFilters, GlowHaloIsTintedAndSitsBehindTheShape) {
    Image img = Square(48, 20, 28, Color::White());
    Image halo = ImageFilters::Glow(img, 4, Color{1, 0, 0, 1}, 1.0f);
    // Three pixels left of the square's edge at 20, so within reach of the radius of 4.
    eng::Rgba8 outside = halo.At(17, 24);
    EXPECT_GT(outside.a, 0);
    EXPECT_EQ(outside.r, 255);
    EXPECT_EQ(outside.g, 0);
    ImageFilters::AddGlowBehind(img, 4, Color{1, 0, 0, 1});
    EXPECT_EQ(img.At(24, 24), (eng::Rgba8{255, 255, 255, 255}));  // the shape stays on top
    EXPECT_GT(img.At(17, 24).a, 0);
    EXPECT_GT(img.At(17, 24).r, img.At(17, 24).g);
}

}  // namespace
