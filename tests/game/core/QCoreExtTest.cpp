// The shared helpers: list parsing, the weighted drop, turns, short numbers and the ground-plane ray.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <cmath>

#include "engine/base/Log.h"
#include "game/core/GameConstant.h"
#include "game/core/RewardType.h"

#include "game/core/QCoreExt.h"

namespace {

using eng::Ray;
using eng::Vec3;
using orbitwing::QCoreExt;

// The point is compared for misses as well as hits, so each case has to state what the cast writes
// when it returns false.
struct PlaneCase {
    const char* name;
    Ray ray;
    bool expected;
    Vec3 point;
};

// The distance along the ray is -origin.y / direction.y. For the tilted ray that is 6 / 0.6 = 10,
// so z = -8 + 10 x 0.8 = 0. For the ray pointing away it is -5 / 0.6 = -8.33, so z = -6.67 and the
// result is false. A distance of zero is also a miss, and a parallel ray reports its own origin.
const PlaneCase kPlaneCases[] = {
    {"StraightDownHitsBelowOrigin", {{2, 10, 3}, {0, -1, 0}}, true, {2, 0, 3}},
    {"TiltedMapCameraRayMeetsGroundAhead", {{0, 6, -8}, {0, -0.6f, 0.8f}}, true, {0, 0, 0}},
    {"FromBelowLookingUpHits", {{1, -4, 0}, {0, 1, 0}}, true, {1, 0, 0}},
    // Pointing away: false, and the point lies behind the origin on the plane.
    {"PointingAwayMissesWithPointBehind", {{0, 5, 0}, {0, 0.6f, 0.8f}}, false, {0, 0, -6.6666665f}},
    {"ParallelMissesAtOrigin", {{1, 3, 2}, {1, 0, 0}}, false, {1, 3, 2}},
    {"AlmostParallelCountsAsParallel", {{1, 3, 2}, {1, 1e-8f, 0}}, false, {1, 3, 2}},
    {"OriginOnThePlaneIsNotAHit", {{4, 0, 1}, {0, -1, 0}}, false, {4, 0, 1}},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const PlaneCase& c, std::ostream* os) { *os << c.name; }

class PlaneYCast : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(PlaneYCast, IntersectsGroundPlane) {
    const PlaneCase& c = GetParam();
    // Starts far from every expected point, so a cast that left the output untouched on a miss
    // would fail the comparison.
    Vec3 point{99, 99, 99};
    EXPECT_EQ(QCoreExt::PlaneYCast(c.ray, point), c.expected);
    EXPECT_NEAR(point.x, c.point.x, 1e-5f);
    EXPECT_NEAR(point.y, c.point.y, 1e-5f);
    EXPECT_NEAR(point.z, c.point.z, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Rays, PlaneYCast, ::testing::ValuesIn(kPlaneCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QCoreExt, StringToIntListReadsTheTablesLists) {
    EXPECT_EQ(QCoreExt::StringToIntList("   "), std::vector<int>{});
    EXPECT_EQ(QCoreExt::StringToIntList(""), std::vector<int>{});
    EXPECT_EQ(QCoreExt::StringToIntList("3;4;5"), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(QCoreExt::StringToIntList(" 7 ; -2"), (std::vector<int>{7, -2}));
    eng::LogCapture log;
    // An entry that can't be read becomes 0 and is logged. Dropping it would shift the 3 into
    // second place and break lists that are matched by index.
    EXPECT_EQ(QCoreExt::StringToIntList("1;x;3"), (std::vector<int>{1, 0, 3}));  // stays aligned with its neighbours
    EXPECT_TRUE(log.Contains("'x'"));
}

TEST(QCoreExt, EnumAndHundredthListsUseTheSameReading) {
    using orbitwing::RewardType;
    EXPECT_EQ(QCoreExt::StringToEnumList<RewardType>("1;4"), (std::vector<RewardType>{RewardType::GOLD, RewardType::CARD}));
    // The table holds whole hundredths: 150 becomes 1.5 and 25 becomes 0.25.
    std::vector<float> f = QCoreExt::StringIntToFloatList("150;25;0");
    ASSERT_EQ(f.size(), 3u);
    EXPECT_FLOAT_EQ(f[0], 1.5f);
    EXPECT_FLOAT_EQ(f[1], 0.25f);
    EXPECT_FLOAT_EQ(f[2], 0);
    EXPECT_TRUE(QCoreExt::StringIntToFloatList(" ").empty());
}

// Each weight that is smaller than what is left of r is taken off, and the first one that covers
// the rest wins. For r = 60, 60 - 50 = 10 fits into 25, so the index is 1. For r = 176 the rest is
// 101 after two weights, more than 100, so the result is 3, the list's size, which means no drop.
TEST(QCoreExt, DropIndexSubtractsWeightsInOrder) {
    const std::vector<int> rates{50, 25, 100};
    struct {
        int r, index;
    } cases[] = {{0, 0}, {50, 0}, {51, 1}, {60, 1}, {75, 1}, {76, 2}, {175, 2}, {176, 3}, {200, 3}, {1000, 3}};
    for (auto c : cases) EXPECT_EQ(QCoreExt::DropIndex(rates, c.r), c.index) << "r = " << c.r;
    const std::vector<int> zeroFirst{0, 10};
    EXPECT_EQ(QCoreExt::DropIndex(zeroFirst, 0), 0);  // r = 0 takes index 0 even with no weight
    // For an empty list the size is 0 too, so here the result 0 stands for nothing dropped.
    // Callers can't tell it from the first entry without looking at the list.
    EXPECT_EQ(QCoreExt::DropIndex(std::vector<int>{}, 5), 0);
}

// With a maximum of 1 the draw can only be 0 or 1, so both results must turn up if the upper bound
// is included. The fixed seed makes the 200 draws the same on every run.
TEST(QCoreExt, RandomDropDrawsFromZeroToMaxInclusiveOnTheGameplayStream) {
    orbitwing::GameConstant::rnd.Seed(42);
    const std::vector<int> rates{0, 0};  // r = 0 gives 0, r = 1 gives 2 (nothing)
    int zeros = 0, nothing = 0;
    for (int i = 0; i < 200; ++i) {
        int k = QCoreExt::RandomDrop(rates, 1);
        zeros += k == 0;
        nothing += k == 2;
    }
    EXPECT_GT(zeros, 0);
    EXPECT_GT(nothing, 0);
    EXPECT_EQ(zeros + nothing, 200);

    // One draw per call, from the shared stream.
    eng::Rng same(7);
    // Both generators start from seed 7 and are compared call by call. A second draw inside
    // RandomDrop would put the streams out of step and show up in later rounds.
    orbitwing::GameConstant::rnd.Seed(7);
    const std::vector<int> perMille{50, 25, 100};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(QCoreExt::RandomDrop(perMille, 1000), QCoreExt::DropIndex(perMille, same.RangeInclusive(0, 1000)));
}

TEST(QCoreExt, RotateTurnsCounterClockwise) {
    eng::Vec2 v = QCoreExt::Rotate({1, 0}, 90);
    EXPECT_NEAR(v.x, 0, 1e-6f);
    EXPECT_NEAR(v.y, 1, 1e-6f);
    // With cos 45 = sin 45 = 1/sqrt(2), a clockwise turn of (2, 1) gives x = (2 + 1)/sqrt(2) and y
    // = (1 - 2)/sqrt(2).
    v = QCoreExt::Rotate({2, 1}, -45);
    EXPECT_NEAR(v.x, 3 / std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(v.y, -1 / std::sqrt(2.0f), 1e-5f);
}

// Each step divides by 1000, drops the remainder and adds one K, so 1500 and 1000 both read 1K and
// 1500000 goes through 1500 to 1KK. Negative numbers are not shortened but written out with
// separators.
TEST(QCoreExt, FormatNumberKShortensEachThousand) {
    struct {
        int64_t n;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1K"}, {1500, "1K"}, {25000, "25K"}, {999999, "999K"},
                 {1500000, "1KK"}, {2000000000, "2KKK"}, {-1500, "-1,500"}};
    for (auto c : cases) EXPECT_EQ(QCoreExt::FormatNumberK(c.n), c.text) << c.n;
}

}  // namespace
