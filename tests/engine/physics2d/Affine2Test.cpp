/*
 * Checks 2D transforms built from position, angle and scale: that a product applies its right
 * factor first, and that quarter turns come out exact.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/Affine2.h"

namespace {

using eng::Affine2;
using eng::Vec2;

TEST(Affine2, ParentTimesChildPlacesLikeApplyingChildThenParent) {
    Affine2 parent = Affine2::FromTRS({3, -1}, 35, {-2, 0.5f});
    Affine2 child = Affine2::FromTRS({0.5f, 2}, -80, {1.5f, -1});
    Affine2 world = parent * child;
    for (Vec2 p : {Vec2{0, 0}, Vec2{1, 0}, Vec2{-2.5f, 4}}) {
        Vec2 expected = parent.Point(child.Point(p));
        EXPECT_NEAR(world.Point(p).x, expected.x, 1e-5f);
        EXPECT_NEAR(world.Point(p).y, expected.y, 1e-5f);
    }
    // The determinant's sign shows mirroring: one negative scale in the parent flips it, and the
    // child's flips it back.
    EXPECT_LT(parent.Determinant(), 0);  // one mirrored axis
    EXPECT_GT(world.Determinant(), 0);   // two mirrors cancel
}

TEST(Affine2, QuarterTurnsAreExactAndCounterClockwise) {
    EXPECT_EQ(Affine2::FromTRS({}, 90, {1, 1}).Point({1, 0}), (Vec2{0, 1}));
    EXPECT_EQ(Affine2::FromTRS({}, -90, {1, 1}).Point({1, 0}), (Vec2{0, -1}));
    // Scale comes before rotation: (1, 0) becomes (2, 0), then 450 degrees, the same as 90, turns
    // it to (0, 2).
    EXPECT_EQ(Affine2::FromTRS({}, 450, {2, 1}).Point({1, 0}), (Vec2{0, 2}));
    EXPECT_EQ(Affine2::FromTRS({1, 1}, -180, {1, 1}).Point({1, 0}), (Vec2{0, 1}));
    Vec2 turned = Affine2::FromTRS({}, 30, {1, 1}).Vector({1, 0});
    EXPECT_NEAR(turned.x, 0.8660254f, 1e-6f);
    EXPECT_NEAR(turned.y, 0.5f, 1e-6f);
}

}  // namespace
