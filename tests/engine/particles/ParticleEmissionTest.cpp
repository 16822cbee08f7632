// When effects emit: bursts with cycles and intervals, cycles that loop, steady rates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/testing/TestHost.h"
#include "tests/engine/particles/ParticleTestEffects.h"

namespace {

using particletest::MakeEffect;

// One row of the table below. The burst's braces hold its time, count, number of cycles and
// interval, in that order.
struct BurstCase {
    const char* name;
    eng::ParticleBurst burst;
    float duration;
    bool looping;
    double seconds;   // simulated after Play
    int expected;     // particles emitted by then (none die: they live 100 s)
};

class BurstCycles : public testing::TestWithParam<BurstCase> {};

TEST_P(BurstCycles, EmitsTheFiringsThatFallInsideTheCycle) {
    const BurstCase& c = GetParam();
    eng::test::Host host;
    // The burst made by the helper is replaced on the next line. The call supplies the 100-second
    // lifetime, the looping flag and the cycle length.
    eng::ParticleSettings s = particletest::BurstSettings(0, 100, c.looping, c.duration);
    s.emission.bursts = {c.burst};
    // Set far above any expected count, so the cap cannot hide extra particles.
    s.main.maxParticles = 10000;
    eng::ParticleSystem& ps = MakeEffect("burst", s);
    ps.Play();
    host.Seconds(c.seconds);
    EXPECT_EQ(ps.particleCount(), c.expected) << c.name;
}

// Firings count only while they fall before the end of the cycle. With cycles 0 and an interval of
// 0.25 in a 1-second cycle, they come at 0, 0.25, 0.5 and 0.75, giving 4 x 2 = 8 and none at 1.0.
// An interval of 0.3 fits 0, 0.3, 0.6 and 0.9, so 4 of the 10 requested happen. The looping case
// starts cycles at 0, 0.5 and 1.0 within 1.2 seconds, giving 3 x 3 = 9.
INSTANTIATE_TEST_SUITE_P(
    Bursts, BurstCycles,
    testing::Values(
        BurstCase{"OneFiringAtTheStart", {0, 5, 1, 0.01f}, 2, false, 1.0, 5},
        BurstCase{"ThreeFiringsATenthApart", {0, 5, 3, 0.1f}, 2, false, 1.0, 15},
        BurstCase{"LateBurstWaitsForItsTime", {0.25f, 4, 2, 0.5f}, 2, false, 0.5, 4},
        BurstCase{"LateBurstFiresBothCyclesInTime", {0.25f, 4, 2, 0.5f}, 2, false, 1.0, 8},
        BurstCase{"CyclesZeroRepeatsToTheEndOfTheCycle", {0, 2, 0, 0.25f}, 1, false, 2.0, 8},
        BurstCase{"FiringsPastTheDurationNeverHappen", {0, 1, 10, 0.3f}, 1, false, 3.0, 4},
        BurstCase{"LoopingEffectBurstsAgainEachCycle", {0, 3, 1, 0.01f}, 0.5f, true, 1.2, 9},
        BurstCase{"NonLoopingEffectBurstsOnce", {0, 3, 1, 0.01f}, 0.5f, false, 1.2, 3}),
    [](const testing::TestParamInfo<BurstCase>& info) { return std::string(info.param.name); });

TEST(ParticleEmission, RateOverTimeSpreadsParticlesEvenlyAcrossFrames) {
    eng::test::Host host;
    eng::ParticleSettings s = particletest::StreamSettings(30, 100);
    eng::ParticleSystem& ps = MakeEffect("stream", s);
    ps.Play();
    host.Seconds(2);
    EXPECT_NEAR(ps.particleCount(), 60, 1);
    // At 30 a second and 60 frames a second, every other frame adds one.
    int before = ps.particleCount();
    host.Frame(10);
    EXPECT_EQ(ps.particleCount() - before, 5);
}

TEST(ParticleEmission, DisabledEmissionEmitsNothing) {
    eng::test::Host host;
    eng::ParticleSettings s = particletest::BurstSettings(10, 100);
    // A rate is set alongside the burst, so the test shows that the switch silences both.
    s.emission.rateOverTime = 50;
    s.emission.enabled = false;
    eng::ParticleSystem& ps = MakeEffect("off", s);
    ps.Play();
    host.Seconds(0.5);
    EXPECT_EQ(ps.particleCount(), 0);
    // An effect with emission switched off still counts as playing, so isPlaying says nothing
    // about whether particles appear.
    EXPECT_TRUE(ps.isPlaying());
}

// A particle chain stretched between two points: its burst count and radius follow the length, and
// it re-emits only when the count changes.
TEST(ParticleEmission, ChangingTheFirstBurstAndRestartingEmitsTheNewCount) {
    eng::test::Host host;
    eng::ParticleSettings s = particletest::BurstSettings(8, 100, true, 0.5f);
    s.shape.kind = eng::ParticleShapeKind::Edge;
    s.shape.radius = 1;
    eng::ParticleSystem& ps = MakeEffect("line", s);
    ps.Play();
    host.Frame();
    ASSERT_EQ(ps.burst(0).count, 8);

    eng::ParticleBurst b = ps.burst(0);
    b.count = 16;
    ps.SetBurst(0, b);
    ps.SetShapeRadius(2);
    // Clearing matters here: particles live 100 seconds, so without it the 8 old ones would stay
    // and the count would be 24. The stop is also needed because Play on a playing effect does not
    // restart it.
    ps.Stop(true, eng::ParticleSystem::StopMode::EmittingAndClear);
    ps.Play();
    host.Frame();
    EXPECT_EQ(ps.particleCount(), 16);
    // An edge of radius 2 reaches from -2 to 2 along x, so this bound follows the radius set
    // above.
    for (const eng::Particle& p : ps.particles()) EXPECT_LE(std::fabs(p.position.x), 2.0f);
    EXPECT_FLOAT_EQ(ps.shapeRadius(), 2);
}

TEST(ParticleEmission, BurstAccessorsOutsideTheListAreEmpty) {
    eng::test::Host host;
    eng::ParticleSystem& ps = MakeEffect("none", particletest::StreamSettings(0, 1));
    EXPECT_EQ(ps.burstCount(), 0);
    EXPECT_EQ(ps.burst(0).count, 0);
    // Writing to index 1 of an empty list grows it to two entries, whereas reading outside the
    // list returns an empty burst.
    ps.SetBurst(1, {0, 7, 1, 0.01f});
    EXPECT_EQ(ps.burstCount(), 2);
    EXPECT_EQ(ps.burst(0).count, 0) << "the gap is an empty burst";
    EXPECT_EQ(ps.burst(1).count, 7);
}

}  // namespace
