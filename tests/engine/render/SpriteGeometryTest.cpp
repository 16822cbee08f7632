// Sprite quads in local space: pivots, texture rectangles, 9-slice cuts and flips about the pivot.
#include "engine/render/SpriteGeometry.h"

#include <gtest/gtest.h>

#include <memory>

namespace eng {
namespace {

Sprite MakeSprite(int texW, int texH, Rect rect, Vec2 pivot, float ppu, SliceBorder border = {}) {
    Sprite s;
    s.name = "test";
    s.texture = std::make_shared<Texture>(1, texW, texH, "test");
    s.rect = rect;
    s.pivot = pivot;
    s.pixelsPerUnit = ppu;
    s.border = border;
    return s;
}

void ExpectVec3(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST(SpriteGeometry, SimpleQuadSitsOnThePivotWithCornersCounterClockwise) {
    Sprite s = MakeSprite(128, 64, {0, 0, 128, 64}, {0.25f, 0}, 128);
    std::vector<Quad> quads;
    SpriteGeometry::Build(s, SpriteDrawMode::Simple, {}, false, false, Color::White(), quads);
    ASSERT_EQ(quads.size(), 1u);
    const Quad& q = quads[0];
    ExpectVec3(q.v[0].pos, {-0.25f, 0, 0});
    ExpectVec3(q.v[1].pos, {0.75f, 0, 0});
    ExpectVec3(q.v[2].pos, {0.75f, 0.5f, 0});
    ExpectVec3(q.v[3].pos, {-0.25f, 0.5f, 0});
    EXPECT_EQ(q.v[0].uv, (Vec2{0, 0}));
    EXPECT_EQ(q.v[2].uv, (Vec2{1, 1}));
}

TEST(SpriteGeometry, RectOfALargerTextureMapsToItsPartOfTheTexture) {
    // The right half of a 256 x 128 texture, its upper half (origin bottom-left).
    Sprite s = MakeSprite(256, 128, {128, 64, 128, 64}, {0.5f, 0.5f}, 64);
    std::vector<Quad> quads;
    SpriteGeometry::Build(s, SpriteDrawMode::Simple, {}, false, false, Color::White(), quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].v[0].uv, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(quads[0].v[2].uv, (Vec2{1, 1}));
    ExpectVec3(quads[0].v[0].pos, {-1, -0.5f, 0});
}

TEST(SpriteGeometry, SlicedSpriteKeepsItsBordersAndStretchesTheMiddle) {
    // 64 px at 64 px per unit: borders of 8, 16, 24 and 32 px are 1/8, 1/4, 3/8 and 1/2 unit at any size.
    Sprite s = MakeSprite(64, 64, {0, 0, 64, 64}, {0.5f, 0.5f}, 64, {.left = 8, .top = 16, .right = 24, .bottom = 32});
    std::vector<Quad> quads;
    SpriteGeometry::Build(s, SpriteDrawMode::Sliced, {3, 2}, false, false, Color::White(), quads);
    ASSERT_EQ(quads.size(), 9u);
    const float xs[4] = {-1.5f, -1.375f, 1.125f, 1.5f};
    const float ys[4] = {-1, -0.5f, 0.75f, 1};
    const float us[4] = {0, 0.125f, 0.625f, 1};
    const float vs[4] = {0, 0.5f, 0.75f, 1};  // v = 0 is the bottom row: the bottom border comes first
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Quad& q = quads[static_cast<size_t>(row * 3 + col)];
            SCOPED_TRACE(testing::Message() << "row " << row << " col " << col);
            ExpectVec3(q.v[0].pos, {xs[col], ys[row], 0});
            ExpectVec3(q.v[2].pos, {xs[col + 1], ys[row + 1], 0});
            EXPECT_FLOAT_EQ(q.v[0].uv.x, us[col]);
            EXPECT_FLOAT_EQ(q.v[0].uv.y, vs[row]);
            EXPECT_FLOAT_EQ(q.v[2].uv.x, us[col + 1]);
            EXPECT_FLOAT_EQ(q.v[2].uv.y, vs[row + 1]);
        }
}

TEST(SpriteGeometry, SlicedNarrowerThanItsBordersShrinksThemEvenly) {
    // Borders of a quarter unit each side on a bar a quarter unit wide: each shrinks to an eighth, and
    // the empty middle column is left out.
    Sprite s = MakeSprite(64, 64, {0, 0, 64, 64}, {0, 0}, 64, {16, 16, 16, 16});
    std::vector<Quad> quads;
    SpriteGeometry::Build(s, SpriteDrawMode::Sliced, {0.25f, 2}, false, false, Color::White(), quads);
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_NEAR(quads[0].v[1].pos.x, 0.125f, 1e-6f);
    EXPECT_NEAR(quads[1].v[0].pos.x, 0.125f, 1e-6f);
    EXPECT_NEAR(quads[1].v[1].pos.x, 0.25f, 1e-6f);
}

TEST(SpriteGeometry, SlicedWithoutBorderStretchesToItsSize) {
    Sprite s = MakeSprite(64, 64, {0, 0, 64, 64}, {0.5f, 0.5f}, 64);
    std::vector<Quad> quads;
    SpriteGeometry::Build(s, SpriteDrawMode::Sliced, {4, 1}, false, false, Color::White(), quads);
    ASSERT_EQ(quads.size(), 1u);
    ExpectVec3(quads[0].v[0].pos, {-2, -0.5f, 0});
    ExpectVec3(quads[0].v[2].pos, {2, 0.5f, 0});
}

TEST(SpriteGeometry, FlipsMirrorAboutThePivotAndKeepTheTexture) {
    struct Case {
        bool flipX, flipY;
        Vec3 bottomLeftTexel;  // where the corner with uv (0, 0) ends up
        Vec3 topRightTexel;    // where uv (1, 1) ends up
    };
    // Pivot a quarter in from the left, at the bottom: the sprite spans x -0.25..0.75, y 0..0.5.
    const Case cases[] = {
        {false, false, {-0.25f, 0, 0}, {0.75f, 0.5f, 0}},
        {true, false, {0.25f, 0, 0}, {-0.75f, 0.5f, 0}},
        {false, true, {-0.25f, 0, 0}, {0.75f, -0.5f, 0}},
        {true, true, {0.25f, 0, 0}, {-0.75f, -0.5f, 0}},
    };
    Sprite s = MakeSprite(128, 64, {0, 0, 128, 64}, {0.25f, 0}, 128);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        std::vector<Quad> quads;
        SpriteGeometry::Build(s, SpriteDrawMode::Simple, {}, c.flipX, c.flipY, Color::White(), quads);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].v[0].uv, (Vec2{0, 0}));
        ExpectVec3(quads[0].v[0].pos, c.bottomLeftTexel);
        EXPECT_EQ(quads[0].v[2].uv, (Vec2{1, 1}));
        ExpectVec3(quads[0].v[2].pos, c.topRightTexel);
    }
}

}  // namespace
}  // namespace eng
