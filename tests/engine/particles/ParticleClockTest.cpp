// Which clock an effect runs on, and which random stream it draws from.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Rng.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"
#include "tests/engine/particles/ParticleTestEffects.h"

namespace {

using eng::ParticleSystem;
using particletest::MakeEffect;

// A stream of moving, randomly started particles: every draw of its stream shows in the result.
eng::ParticleSettings Spray() {
    // Emits 40 particles a second that live 3 seconds, so none dies within the tests here, which
    // simulate at most 1.5 seconds.
    eng::ParticleSettings s = particletest::StreamSettings(40, 3);
    s.main.startSpeed = {1, 4};
    s.main.startSize = {0.1f, 0.5f};
    s.main.startRotation = {0, 360};
    s.shape.kind = eng::ParticleShapeKind::Circle;
    return s;
}

TEST(ParticleClock, FrozenGameStopsScaledEffectsWhileRealTimeOnesPlayOn) {
    eng::test::Host host;
    ParticleSystem& battle = MakeEffect("impact", Spray());
    eng::ParticleSettings real = Spray();
    real.main.realTime = true;
    ParticleSystem& bossDeath = MakeEffect("bossExplosion", real);
    battle.Play();
    bossDeath.Play();
    host.Seconds(0.5);

    eng::Time::setTimeScale(0);
    // A copy, not a reference, so it keeps the state at the moment of freezing while the live list
    // may change.
    const std::vector<eng::Particle> frozen = battle.particles();
    const int realBefore = bossDeath.particleCount();
    const eng::Vec2 realFirst = bossDeath.particles()[0].position;
    host.Seconds(0.5);

    ASSERT_EQ(battle.particles().size(), frozen.size());
    for (size_t i = 0; i < frozen.size(); ++i) {
        EXPECT_EQ(battle.particles()[i].position, frozen[i].position);
        EXPECT_EQ(battle.particles()[i].age, frozen[i].age);
    }
    // Half a second at 40 a second adds about 20 particles and none is old enough to die. Asking
    // for more than 15 leaves room for frame rounding.
    EXPECT_GT(bossDeath.particleCount(), realBefore + 15);
    EXPECT_NE(bossDeath.particles()[0].position, realFirst);

    eng::Time::setTimeScale(0.5f);
    const float oldest = battle.particles()[0].age;
    // Half a second at time scale 0.5 is 0.25 seconds of effect time. Index 0 is still the same
    // particle, because its age stays well below the 3-second lifetime.
    host.Seconds(0.5);
    EXPECT_NEAR(battle.particles()[0].age, oldest + 0.25f, 1e-3) << "half speed ages particles half as fast";
}

// Positions of an effect's particles after a second; the same on every run.
std::vector<eng::Vec2> RunSpray(int extraEffectsFirst, eng::Rng* gameplay, std::vector<uint64_t>* gameplayDraws) {
    // The host is local, so each call starts from a new one. Comparing two runs relies on that.
    eng::test::Host host;
    for (int i = 0; i < extraEffectsFirst; ++i) MakeEffect("other", Spray()).Play();
    ParticleSystem& ps = MakeEffect("spray", Spray());
    ps.Play();
    for (int frame = 0; frame < 60; ++frame) {
        host.Frame();
        // gameplayDraws is used whenever gameplay is set, so callers must pass both or neither.
        if (gameplay) gameplayDraws->push_back(gameplay->NextUInt64());
    }
    std::vector<eng::Vec2> out;
    for (const eng::Particle& p : ps.particles()) out.push_back(p.position);
    return out;
}

TEST(ParticleRandom, SameSceneGivesTheSameParticlesEveryRun) {
    std::vector<eng::Vec2> first = RunSpray(0, nullptr, nullptr);
    std::vector<eng::Vec2> second = RunSpray(0, nullptr, nullptr);
    ASSERT_FALSE(first.empty());
    // Compares every position exactly, without tolerance, so one differing random draw or a change
    // in particle order fails the test.
    EXPECT_EQ(first, second);
}

TEST(ParticleRandom, EffectsNeverMoveTheGameplayStream) {
    eng::Rng gameplay(2024);
    std::vector<uint64_t> drawsWithEffects;
    RunSpray(5, &gameplay, &drawsWithEffects);

    eng::Rng untouched(2024);
    // Holds 60 values, one drawn after each frame while six effects were running. They are
    // compared in order with a second generator of the same seed, so a single extra draw would
    // shift every later value.
    for (uint64_t d : drawsWithEffects) ASSERT_EQ(d, untouched.NextUInt64());
}

TEST(ParticleRandom, EachEffectHasItsOwnStream) {
    eng::test::Host host;
    ParticleSystem& a = MakeEffect("a", Spray());
    ParticleSystem& b = MakeEffect("b", Spray());
    a.Play();
    b.Play();
    host.Seconds(0.5);
    // Both effects have the same settings, so with equal counts a different first position can
    // only come from their random streams.
    ASSERT_EQ(a.particleCount(), b.particleCount());
    EXPECT_NE(a.particles()[0].position, b.particles()[0].position);

    // A chosen seed replays a chosen stream.
    a.Stop(true, ParticleSystem::StopMode::EmittingAndClear);
    // Both are emptied before the new seed is set, so that index 0 below is the first particle of
    // the new run and not a leftover from the old one.
    b.Stop(true, ParticleSystem::StopMode::EmittingAndClear);
    a.SetRandomSeed(7);
    b.SetRandomSeed(7);
    a.Play();
    b.Play();
    host.Seconds(0.5);
    EXPECT_EQ(a.particles()[0].position, b.particles()[0].position);
}

}  // namespace
