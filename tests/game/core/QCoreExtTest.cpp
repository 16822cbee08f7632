#include <gtest/gtest.h>

#include <ostream>

#include "game/core/QCoreExt.h"

namespace {

using eng::Ray;
using eng::Vec3;
using orbitwing::QCoreExt;

struct PlaneCase {
    const char* name;
    Ray ray;
    bool expected;
    Vec3 point;
};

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
    Vec3 point{99, 99, 99};
    EXPECT_EQ(QCoreExt::PlaneYCast(c.ray, point), c.expected);
    EXPECT_NEAR(point.x, c.point.x, 1e-5f);
    EXPECT_NEAR(point.y, c.point.y, 1e-5f);
    EXPECT_NEAR(point.z, c.point.z, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Rays, PlaneYCast, ::testing::ValuesIn(kPlaneCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
