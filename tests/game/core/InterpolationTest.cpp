#include <gtest/gtest.h>

#include <ostream>

#include "game/core/QInterpolate.h"

namespace {

using orbitwing::Interpolation;
using orbitwing::QInterpolate;

struct CurveCase {
    const char* name;
    const Interpolation& curve;
    float a;
    float expected;
};

// Expected values worked out by hand (and in double precision) from the curve definitions.
const CurveCase kCurveCases[] = {
    {"SwingBacksOffFirst", QInterpolate::SWING, 0.25f, -0.125f},
    {"SwingCrossesHalfwayAtHalf", QInterpolate::SWING, 0.5f, 0.5f},
    {"SwingOvershootsLate", QInterpolate::SWING, 0.75f, 1.125f},
    {"SwingEndsAtOne", QInterpolate::SWING, 1.0f, 1.0f},
    {"SwingStartsAtZero", QInterpolate::SWING, 0.0f, 0.0f},
    {"SwingOutRisesFast", QInterpolate::SWING_OUT, 0.25f, 0.859375f},
    {"SwingOutOvershootsAtHalf", QInterpolate::SWING_OUT, 0.5f, 1.125f},
    {"SwingOutEndsAtOne", QInterpolate::SWING_OUT, 1.0f, 1.0f},
    // Seven bounces is odd, so the wave is negated: the first quarter is above zero.
    {"ElasticOddBouncesStartAboveZero", QInterpolate::ELASTIC, 0.25f, 0.015625f},
    {"ElasticMirrorsOnTheWayOut", QInterpolate::ELASTIC, 0.75f, 0.984375f},
    {"ElasticJustPastHalf", QInterpolate::ELASTIC, 0.6f, 0.8811179f},
    {"ElasticEndsAtOne", QInterpolate::ELASTIC, 1.0f, 1.0f},
    {"ElasticInEvenBouncesDipBelowZero", QInterpolate::ELASTIC_IN, 0.25f, -0.0055243f},
    {"ElasticInLateSwing", QInterpolate::ELASTIC_IN, 0.9f, -0.4755283f},
    {"ElasticInSnapsToOneAtNinetyNine", QInterpolate::ELASTIC_IN, 0.99f, 1.0f},
    {"ElasticInSnapsToOneAtEnd", QInterpolate::ELASTIC_IN, 1.0f, 1.0f},
    {"ElasticOutIsExactlyZeroAtStart", QInterpolate::ELASTIC_OUT, 0.0f, 0.0f},
    {"ElasticOutOvershootsEarly", QInterpolate::ELASTIC_OUT, 0.1f, 1.4045086f},
    {"ElasticOutQuarter", QInterpolate::ELASTIC_OUT, 0.25f, 0.875f},
    {"ElasticOutHalf", QInterpolate::ELASTIC_OUT, 0.5f, 0.96875f},
    {"ElasticOutEndsAtOne", QInterpolate::ELASTIC_OUT, 1.0f, 1.0f},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class InterpolationCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(InterpolationCurve, MatchesDefinition) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve.Apply(c.a), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Presets, InterpolationCurve, ::testing::ValuesIn(kCurveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Interpolation, RangeFormScalesTheEasedProgress) {
    // start + (end - start) x Apply(a): an overshoot of the curve overshoots the range the same way.
    EXPECT_NEAR(QInterpolate::SWING_OUT.Apply(10.0f, 20.0f, 0.5f), 21.25f, 1e-4f);
    EXPECT_NEAR(QInterpolate::SWING.Apply(4.0f, 0.0f, 0.25f), 4.5f, 1e-5f);
    EXPECT_EQ(QInterpolate::ELASTIC_OUT.Apply(-3.0f, 7.0f, 0.0f), -3.0f);
}

TEST(Interpolation, PresetsCarryTheirParameters) {
    EXPECT_FLOAT_EQ(QInterpolate::SWING.scale, 3.0f);  // stored doubled
    EXPECT_FLOAT_EQ(QInterpolate::ELASTIC.bounces, -7 * 3.1415927f);
    EXPECT_FLOAT_EQ(QInterpolate::ELASTIC_IN.bounces, 6 * 3.1415927f);
    EXPECT_FLOAT_EQ(QInterpolate::ELASTIC_OUT.value, 2.0f);
    EXPECT_FLOAT_EQ(QInterpolate::ELASTIC_OUT.power, 10.0f);
    EXPECT_FLOAT_EQ(QInterpolate::ELASTIC_OUT.scale, 1.0f);
}

}  // namespace
