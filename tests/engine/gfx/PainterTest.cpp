/*
 * Draws shapes with the painter and checks the antialiased result, either at chosen pixels or as
 * total coverage compared with the exact area. A painter writes into the image it was built on and
 * keeps its transform, opacity, blend mode and clip mask between calls, so the order of the calls
 * within a test matters. Coordinates are pixels with y down until UseUnits switches to a
 * pivot-centred frame with y up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gfx/Painter.h"

namespace {

using eng::Color;
using eng::Image;
using eng::Painter;
using eng::Paint;
using eng::Path;
using eng::Vec2;

// For white shapes on a clear image this is the covered area in pixels, which can be compared with
// a geometric formula.
float AlphaSum(const Image& img) {
    float sum = 0;
    for (size_t i = 3; i < img.Pixels().size(); i += 4) sum += img.Pixels()[i] / 255.0f;
    return sum;
}

TEST(Painter, EdgeCoverageIsProportionalToTheCoveredArea) {
    Image img(10, 10);
    Painter p(img);
    // The right edge covers half of column 6, giving 0.5 * 255, about 128. The bottom edge covers
    // a quarter of row 5, giving about 64.
    p.Fill(Path().Rect({2, 2}, {6.5f, 5.25f}), Color::White());
    EXPECT_EQ(img.At(2, 2).a, 255);
    EXPECT_EQ(img.At(5, 4).a, 255);
    EXPECT_NEAR(img.At(6, 3).a, 128, 2);  // half a pixel wide
    EXPECT_NEAR(img.At(3, 5).a, 64, 2);   // a quarter of a pixel tall
    EXPECT_EQ(img.At(7, 3).a, 0);
    EXPECT_EQ(img.At(1, 3).a, 0);
    EXPECT_EQ(img.At(3, 6).a, 0);
}

// The exact area is pi * 400, about 1257 pixels, and half a percent of that is about 6. The centre
// at 32 lies on the border between pixels 31 and 32, so column x mirrors to 63 - x.
TEST(Painter, CircleAreaAndSymmetryAreExactToAFractionOfAPixel) {
    Image img(64, 64);
    Painter p(img);
    p.FillCircle({32, 32}, 20, Color::White());
    EXPECT_NEAR(AlphaSum(img), eng::kPi * 400.0f, eng::kPi * 400.0f * 0.005f);
    for (int y = 10; y < 54; y += 3)
        for (int x = 10; x < 32; x += 3) EXPECT_NEAR(img.At(x, y).a, img.At(63 - x, y).a, 3) << x << "," << y;
}

TEST(Painter, FillRulesDecideTheCentreOfASelfCrossingStar) {
    // A pentagram: its centre is wound twice.
    std::vector<Vec2> star;
    for (int i = 0; i < 5; ++i) {
        // Steps of 144 degrees visit every second corner of a pentagon, which makes the edges
        // cross. The sine is subtracted because y runs downwards, putting the first tip at the
        // top, (50, 10).
        float a = (90.0f + 144.0f * i) * eng::kDeg2Rad;
        star.push_back({50 + 40 * std::cos(a), 50 - 40 * std::sin(a)});
    }
    struct Case { eng::FillRule rule; int centreAlpha; };
    for (Case c : {Case{eng::FillRule::NonZero, 255}, Case{eng::FillRule::EvenOdd, 0}}) {
        Image img(100, 100);
        Painter p(img);
        p.Fill(Path().Polygon(star), Color::White(), c.rule);
        EXPECT_EQ(img.At(50, 50).a, c.centreAlpha);
        EXPECT_EQ(img.At(50, 15).a, 255);  // inside the top tip either way
    }
}

TEST(Painter, ConcaveShapesKeepTheirNotch) {
    Image img(40, 40);
    Painter p(img);
    // The points run around a U whose notch spans x 15 to 25 and is open at the top, above y 25.
    p.FillPolygon({{5, 5}, {15, 5}, {15, 25}, {25, 25}, {25, 5}, {35, 5}, {35, 35}, {5, 35}}, Color::White());
    EXPECT_EQ(img.At(20, 10).a, 0);    // the notch
    EXPECT_EQ(img.At(10, 10).a, 255);  // left arm
    EXPECT_EQ(img.At(30, 10).a, 255);  // right arm
    EXPECT_EQ(img.At(20, 30).a, 255);  // base
}

TEST(Painter, RingLeavesItsHoleEmpty) {
    Image img(60, 60);
    Painter p(img);
    p.Fill(Path().Ring({30, 30}, 25, 15), Color::White());
    EXPECT_EQ(img.At(30, 30).a, 0);
    // This pixel is about 20 from the centre, in the middle of the band between radii 15 and 25.
    EXPECT_EQ(img.At(30, 10).a, 255);
    EXPECT_NEAR(AlphaSum(img), eng::kPi * (625.0f - 225.0f), 6.0f);
}

// The body is 40 long and 4 wide, so 160 pixels. Two round caps make up a full disc of radius 2,
// adding pi * 4; two square caps of 2 by 4 add 16.
TEST(Painter, StrokesCoverTheirWidthAndCaps) {
    struct Case { eng::LineCap cap; float extra; };
    for (Case c : {Case{eng::LineCap::Butt, 0.0f}, Case{eng::LineCap::Round, eng::kPi * 4.0f},
                   Case{eng::LineCap::Square, 16.0f}}) {
        Image img(60, 20);
        Painter p(img);
        p.Line({10, 10}, {50, 10}, 4, Color::White(), c.cap);
        EXPECT_NEAR(AlphaSum(img), 160.0f + c.extra, 1.5f) << static_cast<int>(c.cap);
    }
}

TEST(Painter, ClosedStrokesHaveNoGapsAtSharpCorners) {
    Image img(40, 40);
    Painter p(img);
    p.Stroke(Path().Rect({10, 10}, {30, 30}), 4, Color::White());
    // The offsets pick the pixel diagonally outside: 9 for a corner at 10, and 30 for one at 30.
    // Its middle is about 0.7 from the corner, well within the half width of 2.
    for (Vec2 corner : {Vec2{10, 10}, Vec2{30, 10}, Vec2{30, 30}, Vec2{10, 30}}) {
        // Pixels just outside the corner, along the diagonal, lie within the round join.
        int x = static_cast<int>(corner.x + (corner.x < 20 ? -0.6f : 0.2f));
        int y = static_cast<int>(corner.y + (corner.y < 20 ? -0.6f : 0.2f));
        EXPECT_GT(img.At(x, y).a, 200) << corner.x << "," << corner.y;
    }
    EXPECT_EQ(img.At(20, 20).a, 0);
    // A shallow bend (bevel join) leaves no notch either.
    Image bend(60, 30);
    Painter q(bend);
    // The outer side of the bend is at the top, about 3 pixels above y 17. Row 15 is therefore
    // solid, while row 14 lies at the stroke's edge and may be softened.
    q.Stroke(Path().Polyline({{5, 20}, {30, 17}, {55, 20}}), 6, Color::White());
    EXPECT_EQ(bend.At(30, 15).a, 255);
    EXPECT_GT(bend.At(30, 14).a, 120);
}

TEST(Painter, TransformStackAndUnitFrame) {
    Image img(40, 40);
    Painter p(img);
    p.Save();
    // The shift moves the square to columns 22 to 26. After Restore the same path lands at 2 to 6,
    // and column 14 would only be filled if half the shift were applied.
    p.Translate({20, 0});
    p.Fill(Path().Rect({2, 2}, {6, 6}), Color::White());
    p.Restore();
    p.Fill(Path().Rect({2, 2}, {6, 6}), Color::White());
    EXPECT_EQ(img.At(4, 4).a, 255);
    EXPECT_EQ(img.At(24, 4).a, 255);
    EXPECT_EQ(img.At(14, 4).a, 0);
    p.Restore();  // unmatched: ignored

    Image units(32, 32);
    Painter u(units);
    // With 8 pixels per unit and the pivot at 16, the first rectangle covers rows 4 to 8. If y
    // were not flipped it would cover rows 24 to 28, which is why (16, 26) is checked.
    u.UseUnits({16, 16}, 8);
    u.Fill(Path().Rect({-0.25f, 1.0f}, {0.25f, 1.5f}), Color::White());  // 1 unit up = 8 px above the pivot
    EXPECT_EQ(units.At(16, 5).a, 255);
    EXPECT_EQ(units.At(16, 26).a, 0);
    u.Rotate(90);  // counter-clockwise in the y-up frame: +x turns to +y (up)
    u.Fill(Path().Rect({1.0f, -0.25f}, {1.5f, 0.25f}), Color{1, 0, 0, 1});
    EXPECT_EQ(units.At(16, 5).r, 255);
}

TEST(Painter, LinearGradientSpansItsEndPointsInUserSpace) {
    Image img(100, 10);
    Painter p(img);
    p.Fill(Path().Rect({0, 0}, {100, 10}), Paint::Linear({0, 0}, {100, 0}, Color{1, 0, 0, 1}, Color{0, 0, 1, 1}));
    EXPECT_GT(img.At(0, 5).r, 245);
    EXPECT_GT(img.At(99, 5).b, 245);
    // The middle of pixel 50 is at 50.5 of 100, so both colours are close to half.
    EXPECT_NEAR(img.At(50, 5).r, 128, 4);
    EXPECT_NEAR(img.At(50, 5).b, 128, 4);

    // Defined in a y-up unit frame, "from bottom to top" stays bottom to top on screen.
    Image tall(10, 100);
    Painter u(tall);
    u.UseUnits({5, 50}, 50);
    // y = -1 maps to row 100 and y = 1 to row 0. The gradient's end points must go through the
    // same transform as the path, leaving red at the bottom and blue at the top.
    u.Fill(Path().Rect({-1, -1}, {1, 1}), Paint::Linear({0, -1}, {0, 1}, Color{1, 0, 0, 1}, Color{0, 0, 1, 1}));
    EXPECT_GT(tall.At(5, 0).b, 245);
    EXPECT_GT(tall.At(5, 99).r, 245);
}

TEST(Painter, RadialGradientAndFadesKeepStraightColour) {
    Image img(64, 64);
    Painter p(img);
    // Red fading to fully transparent: the fading edge must stay red, never darken towards black.
    p.FillCircle({32, 32}, 30, Paint::Radial({32, 32}, 30, Color{1, 0, 0, 1}, Color{1, 0, 0, 0}));
    EXPECT_GT(img.At(32, 32).a, 245);
    // The pixel's middle is about 20.5 from the centre, so alpha is 1 - 20.5 / 30, about 0.32, or
    // 81 of 255.
    eng::Rgba8 edge = img.At(32, 52);
    EXPECT_GT(edge.a, 40);
    EXPECT_LT(edge.a, 140);
    EXPECT_GT(edge.r, 250);
    EXPECT_LT(edge.g + edge.b, 4);
}

TEST(Painter, BlendOpacityAndClipMask) {
    Image img(20, 10);
    Painter p(img);
    p.SetOpacity(0.5f);
    p.Fill(Path().Rect({0, 0}, {20, 10}), Color{1, 0, 0, 1});
    EXPECT_NEAR(img.At(5, 5).a, 128, 1);
    // Opacity stays set on the painter, so it goes back to 1 before the additive fill; otherwise
    // the green would be halved once more.
    p.SetOpacity(1);
    p.SetBlend(eng::ImageBlend::Additive);
    // Half-alpha red plus half-alpha green adds up to full alpha. Each colour supplies half of the
    // light, so both channels end near 128.
    p.Fill(Path().Rect({0, 0}, {20, 10}), Color{0, 1, 0, 0.5f});
    eng::Rgba8 mixed = img.At(5, 5);
    EXPECT_EQ(mixed.a, 255);
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.g, 128, 2);

    Image mask(20, 10), clipped(20, 10);
    Painter(mask).Fill(Path().Rect({0, 0}, {10, 10}), Color::White());
    Painter c(clipped);
    // Only the left half of the mask is opaque, so the fill shows at column 5 and is hidden at
    // column 15. The painter is given a pointer, and the mask outlives the fills that use it.
    c.SetClipMask(&mask);
    c.Fill(Path().Rect({0, 0}, {20, 10}), Color::White());
    EXPECT_EQ(clipped.At(5, 5).a, 255);
    EXPECT_EQ(clipped.At(15, 5).a, 0);
    Image wrongSize(5, 5);
    c.SetClipMask(&wrongSize);
    c.Fill(Path().Rect({0, 0}, {20, 10}), Color{0, 0, 1, 1});
    EXPECT_EQ(clipped.At(15, 5).a, 0);  // a mask of another size hides everything
}

// Shapes off the image, a flat polygon, a zero-width line, a NaN radius and huge coordinates must
// all leave the image clear. NaN fails every ordered comparison, and values near 1e30 do not fit
// an int, so neither may reach a pixel index unchecked.
TEST(Painter, ShapesOutsideOrDegenerateDrawNothing) {
    Image img(10, 10);
    Painter p(img);
    p.FillCircle({-50, -50}, 5, Color::White());
    p.FillPolygon({{1, 1}, {5, 1}, {9, 1}}, Color::White());  // zero area
    p.Line({2, 2}, {8, 8}, 0, Color::White());
    p.FillCircle({5, 5}, std::nanf(""), Color::White());
    p.FillPolygon({{-1e30f, -1e30f}, {-1e30f + 1e25f, -1e30f}, {-1e30f, -1e30f + 1e25f}}, Color::White());
    EXPECT_TRUE(img.OpaqueBounds().Empty());
}

}  // namespace
