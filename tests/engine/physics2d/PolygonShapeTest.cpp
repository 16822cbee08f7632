// Splitting outlines into convex pieces: the pieces must cover exactly the outline, no more and no less.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics2d/PolygonShape.h"

namespace {

using eng::Affine2;
using eng::ConvexPolygon;
using eng::PolygonShape;
using eng::Vec2;

// Even-odd test against the outline itself, the reference the pieces are checked against.
bool InsideOutline(const std::vector<Vec2>& outline, Vec2 p) {
    // Each edge that a ray running right from p crosses flips the answer. Comparing both ends with
    // the same strict > makes a corner shared by two edges count once, and it drops horizontal
    // edges, so b.y - a.y is never zero in the division.
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        Vec2 a = outline[i], b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Projects p onto each edge, clamps the result to the edge's ends and keeps the smallest distance.
// An outline with no corners returns the starting 1e30.
float DistanceToOutline(const std::vector<Vec2>& outline, Vec2 p) {
    float best = 1e30f;
    for (size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i], e = outline[(i + 1) % outline.size()] - a;
        // Repeated corners make edges of zero length; t = 0 then measures to the corner itself
        // instead of dividing zero by zero.
        float t = e.SqrLength() > 0 ? eng::Clamp01(Vec2::Dot(p - a, e) / e.SqrLength()) : 0.0f;
        best = std::fmin(best, (a + e * t - p).Length());
    }
    return best;
}

std::vector<Vec2> Reversed(std::vector<Vec2> v) { return {v.rbegin(), v.rend()}; }

// Corners alternate between the outer and inner radius in steps of pi / points, counter-clockwise.
// Five points give ten corners 36 degrees apart, five of them reflex.
std::vector<Vec2> Star(int points, float outer, float inner) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        float a = static_cast<float>(i) * eng::kPi / static_cast<float>(points);
        v.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return v;
}

// A rock outline: a ring of 14 corners whose radius wanders by up to a quarter.
std::vector<Vec2> Rock() {
    std::vector<Vec2> v;
    for (int i = 0; i < 14; ++i) {
        float a = static_cast<float>(i) * 2 * eng::kPi / 14;
        float r = 1 + 0.25f * std::sin(static_cast<float>(i) * 2.3f) * std::cos(static_cast<float>(i) * 0.7f);
        v.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return v;
}

std::vector<Vec2> RegularPolygon(int corners) {
    std::vector<Vec2> v;
    for (int i = 0; i < corners; ++i) {
        float a = static_cast<float>(i) * 2 * eng::kPi / static_cast<float>(corners);
        v.push_back({std::cos(a), std::sin(a)});
    }
    return v;
}

struct OutlineCase {
    const char* name;
    std::vector<Vec2> outline;
    // An upper limit, not an exact count: a split into fewer pieces passes too.
    size_t maxPieces;
};

// Area 3, with one reflex corner at (1, 1), so no single convex piece can cover it. The area
// checks further down rely on that 3.
const std::vector<Vec2> kL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

// For the L, the U and the star the limit is one more than the number of reflex corners: 2, 3 and
// 6. The spike encloses no area, so only its square should remain, as one piece. kL has to be
// defined above this table, because the table copies it during static initialisation.
const OutlineCase kOutlines[] = {
    {"SquareCounterClockwise", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
    {"SquareClockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
    {"RepeatedAndCollinearPoints", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0, 1}, {0, 0}}, 1},
    {"ConvexOctagonStaysWhole", RegularPolygon(8), 1},
    {"ConvexTwelveGonSplitsForTheBudget", RegularPolygon(12), 2},
    {"LShape", kL, 2},
    {"LShapeClockwise", Reversed(kL), 2},
    {"UShape", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 3},
    {"Comb", {{0, 0}, {6, 0}, {6, 2}, {5, 1}, {4, 2}, {3, 1}, {2, 2}, {1, 1}, {0, 2}}, 5},
    {"StarClockwise", Reversed(Star(5, 1, 0.4f)), 6},
    {"Rock", Rock(), 6},
    {"SpikeBackOnItself", {{0, 0}, {2, 0}, {3, 0.5f}, {2, 0}, {2, 2}, {0, 2}}, 1},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class OutlineSplit : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineSplit, PiecesAreConvexAndCoverExactlyTheOutline) {
    const OutlineCase& c = GetParam();
    std::vector<ConvexPolygon> pieces;
    // Fatal on failure, since everything below reads the pieces.
    ASSERT_TRUE(PolygonShape::Decompose(c.outline, pieces));
    EXPECT_LE(pieces.size(), c.maxPieces);

    float area = 0;
    for (const ConvexPolygon& piece : pieces) {
        ASSERT_GE(piece.count, 3);
        ASSERT_LE(piece.count, ConvexPolygon::kMaxVertices);
        for (int i = 0; i < piece.count; ++i) {
            Vec2 a = piece.vertices[(i + piece.count - 1) % piece.count], b = piece.vertices[i],
                 d = piece.vertices[(i + 1) % piece.count];
            // Strictly greater than zero, so a piece may not keep repeated or collinear corners
            // either.
            EXPECT_GT(Vec2::Cross(b - a, d - b), 0) << "corner " << i << " is not a left turn";
        }
        area += piece.Area();
    }
    // The signed area is negative for clockwise outlines, while the pieces wind counter-clockwise,
    // hence the absolute value.
    EXPECT_NEAR(area, std::fabs(PolygonShape::SignedArea(c.outline)), 1e-4f);

    // Sum of areas alone would let an overlap hide a gap, so sample the whole bounding box too.
    eng::Aabb box = eng::Aabb::Empty();
    for (Vec2 p : c.outline) box.Include(p);
    // The uneven offsets 0.31 and 0.17 keep samples off likely cuts between pieces, where a point
    // could count for both. In the L, column 20 lies at x = 2 * 20.31 / 40 = 1.0155, not on x = 1.
    // The last row and column fall just outside the box, so points beyond the outline are tried as
    // well.
    const int n = 41;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            Vec2 p{box.min.x + (box.max.x - box.min.x) * (static_cast<float>(i) + 0.31f) / (n - 1),
                   box.min.y + (box.max.y - box.min.y) * (static_cast<float>(j) + 0.17f) / (n - 1)};
            // This close to an edge, rounding may put the point on either side, so neither answer
            // would prove anything.
            if (DistanceToOutline(c.outline, p) < 1e-3f) continue;
            int covering = 0;
            for (const ConvexPolygon& piece : pieces) covering += piece.Contains(p) ? 1 : 0;
            if (InsideOutline(c.outline, p)) {
                // Zero would be a gap between pieces, two an overlap.
                EXPECT_EQ(covering, 1) << "at " << p.x << ", " << p.y;
            } else {
                EXPECT_EQ(covering, 0) << "at " << p.x << ", " << p.y;
            }
        }
    }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Outlines, OutlineSplit, ::testing::ValuesIn(kOutlines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PolygonShape, OutlinesWithoutAreaGiveNoPieces) {
    // No corners, too few corners, corners on one line, and one corner repeated.
    const std::vector<std::vector<Vec2>> flat = {
        {},
        {{0, 0}, {1, 1}},
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
        {{1, 1}, {1, 1}, {1, 1}},
    };
    for (const auto& outline : flat) {
        std::vector<ConvexPolygon> pieces;
        EXPECT_FALSE(PolygonShape::Decompose(outline, pieces));
        EXPECT_TRUE(pieces.empty());
    }
}

TEST(PolygonShape, SeveralOutlinesAreSeparateSolids) {
    const std::vector<Vec2> square{{5, 5}, {6, 5}, {6, 6}, {5, 6}};
    PolygonShape shape(square);
    shape.SetPath(2, kL);  // outline 1 stays empty
    EXPECT_EQ(shape.pathCount(), 3);
    // The square gives 1 and the L gives 3; the empty outline between them adds nothing.
    EXPECT_NEAR(shape.Area(), 4.0f, 1e-5f);
    EXPECT_EQ(shape.Bounds().max, (Vec2{6, 6}));

    shape.SetPath(0, kL);  // replacing an outline drops its old pieces
    EXPECT_NEAR(shape.Area(), 6.0f, 1e-5f);
    // Drops outline 2 and leaves only the L now held in outline 0.
    shape.SetPathCount(1);
    EXPECT_NEAR(shape.Area(), 3.0f, 1e-5f);
}

TEST(PolygonShape, PlacedPiecesStayCounterClockwiseUnderMirroring) {
    PolygonShape shape(kL);
    std::vector<ConvexPolygon> placed;
    // The first two scales mirror and so reverse the winding; the third negates both axes, which
    // is a half turn and keeps it. The expected areas are 3, 6 and 0.75.
    for (Vec2 scale : {Vec2{-1, 1}, Vec2{1, -2}, Vec2{-0.5f, -0.5f}}) {
        eng::Aabb bounds = shape.PlaceInto(Affine2::FromTRS({1, 2}, 30, scale), placed);
        // The same vector serves every pass, so this also shows that earlier results are replaced
        // rather than added to.
        ASSERT_EQ(placed.size(), shape.pieces().size());
        float area = 0;
        for (const ConvexPolygon& piece : placed) {
            EXPECT_GT(piece.Area(), 0);
            // A weighted mean of three corners lies strictly inside a convex piece, so it must be
            // found whatever the mirroring.
            EXPECT_TRUE(piece.Contains(piece.vertices[0] * 0.5f + piece.vertices[1] * 0.25f + piece.vertices[2] * 0.25f));
            area += piece.Area();
        }
        EXPECT_NEAR(area, 3 * std::fabs(scale.x * scale.y), 1e-4f);
        EXPECT_FALSE(bounds.IsEmpty());
    }
    // A collapsed axis leaves nothing to hit.
    eng::Aabb bounds = shape.PlaceInto(Affine2::FromTRS({0, 0}, 0, {0, 1}), placed);
    // The vector still held the pieces of the last loop pass, so the call has to clear it even
    // when it places nothing.
    EXPECT_TRUE(placed.empty());
    EXPECT_TRUE(bounds.IsEmpty());
}

}  // namespace
