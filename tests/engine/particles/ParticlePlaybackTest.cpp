// Playing and stopping effects: what stays alive, what goes, and when an effect counts as playing.
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/testing/TestHost.h"
#include "tests/engine/particles/ParticleTestEffects.h"

namespace {

using eng::ParticleSystem;
using particletest::BurstSettings;
using particletest::MakeEffect;
using particletest::StreamSettings;

TEST(ParticlePlayback, StopEmittingLeavesLiveParticlesToDieOnTheirOwn) {
    eng::test::Host host;
    ParticleSystem& ps = MakeEffect("trail", StreamSettings(60, 0.5f));
    ps.Play();
    host.Seconds(1);
    // At 60 a second and a lifetime of 0.5 seconds the count levels off near 30, so more than 20
    // shows a steady stream before the stop.
    const int live = ps.particleCount();
    ASSERT_GT(live, 20);

    ps.Stop(true, ParticleSystem::StopMode::Emitting);
    // After an explicit Stop the effect no longer counts as playing, even though its particles are
    // still alive. A non-looping effect that ends by itself keeps playing until they are gone.
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), live);
    int previous = live;
    for (int frame = 0; frame < 20; ++frame) {
        host.Frame();
        EXPECT_LE(ps.particleCount(), previous) << "no new particles after a stop";
        previous = ps.particleCount();
    }
    EXPECT_GT(ps.particleCount(), 0) << "particles younger than 0.33 s are still alive";
    // The 20 frames took 0.33 seconds, and 0.25 more makes 0.58, past the 0.5-second lifetime of
    // even the youngest particle.
    host.Seconds(0.25);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST(ParticlePlayback, StopAndClearEmptiesAtOnce) {
    eng::test::Host host;
    ParticleSystem& ps = MakeEffect("trail", StreamSettings(60, 2));
    ps.Play();
    host.Seconds(0.5);
    ASSERT_GT(ps.particleCount(), 0);

    ps.Stop(true, ParticleSystem::StopMode::EmittingAndClear);
    // The list is empty without a frame having run in between.
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    host.Seconds(0.5);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticlePlayback, ClearKeepsPlaying) {
    eng::test::Host host;
    ParticleSystem& ps = MakeEffect("trail", StreamSettings(60, 2));
    ps.Play();
    host.Seconds(0.5);
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());
    // The stream goes on where it was, and 0.2 seconds at 60 a second is enough for about 12 new
    // particles.
    host.Seconds(0.2);
    EXPECT_GT(ps.particleCount(), 0);
}

TEST(ParticlePlayback, NonLoopingEffectPlaysUntilItsLastParticleDies) {
    eng::test::Host host;
    // Twelve particles that live 1 second, in a single cycle of 0.25 seconds. The two lengths
    // differ so that the end of emission and the end of playing can be seen apart.
    ParticleSystem& ps = MakeEffect("explosion", BurstSettings(12, 1.0f, false, 0.25f));
    EXPECT_FALSE(ps.isPlaying());
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_TRUE(ps.isEmitting());

    host.Frame();
    EXPECT_EQ(ps.particleCount(), 12);
    host.Seconds(0.5);
    EXPECT_FALSE(ps.isEmitting()) << "the 0.25 s cycle is over";
    EXPECT_TRUE(ps.isPlaying()) << "its particles still live";
    EXPECT_EQ(ps.particleCount(), 12);

    // One frame plus 0.5 and 0.6 seconds comes to about 1.12, just past the 1-second lifetime.
    host.Seconds(0.6);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST(ParticlePlayback, PlayWhilePlayingDoesNotRestartButPlayAfterStopDoes) {
    eng::test::Host host;
    ParticleSystem& ps = MakeEffect("explosion", BurstSettings(5, 10.0f, false, 2));
    ps.Play();
    host.Frame();
    ps.Play();
    host.Frame();
    EXPECT_EQ(ps.particleCount(), 5) << "a second Play while playing fires nothing";

    // Stop without arguments ends emission but keeps the 5 live particles, so the new cycle's
    // burst brings the total to 10. The 10-second lifetime rules out deaths in between.
    ps.Stop();
    ps.Play();
    host.Frame();
    EXPECT_EQ(ps.particleCount(), 10) << "a new cycle bursts again and the old particles stay";
}

TEST(ParticlePlayback, StartDelayHoldsTheFirstEmission) {
    eng::test::Host host;
    eng::ParticleSettings s = BurstSettings(4, 10.0f);
    s.main.startDelay = 0.5f;
    ParticleSystem& ps = MakeEffect("delayed", s);
    ps.Play();
    host.Seconds(0.4);
    EXPECT_EQ(ps.particleCount(), 0);
    // Waiting out the start delay counts as emitting, so a caller cannot use isEmitting to tell
    // whether the first particle has appeared.
    EXPECT_TRUE(ps.isEmitting());
    host.Seconds(0.2);
    EXPECT_EQ(ps.particleCount(), 4);
}

TEST(ParticlePlayback, WithChildrenReachesChildEffectsAndWithoutDoesNot) {
    eng::test::Host host;
    ParticleSystem& parent = MakeEffect("box", BurstSettings(3, 10.0f));
    ParticleSystem& child = MakeEffect("sparks", BurstSettings(5, 10.0f), &parent.node());

    parent.Play(false);
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_FALSE(child.isPlaying());
    // The parent is stopped so that the next Play starts it again. That call uses the default
    // argument, which includes child effects.
    parent.Stop(false);
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    host.Frame();
    EXPECT_EQ(child.particleCount(), 5);

    parent.Stop(true, ParticleSystem::StopMode::EmittingAndClear);
    EXPECT_FALSE(child.isPlaying());
    EXPECT_EQ(child.particleCount(), 0);
}

TEST(ParticlePlayback, DeactivatingStopsAndClearsAndPlayOnAwakeRestartsOnReactivation) {
    eng::test::Host host;
    eng::ParticleSettings s = BurstSettings(6, 10.0f);
    s.main.playOnAwake = true;
    // The effect hangs below this node, so the test switches it off through its parent, as happens
    // when a pooled object is put away.
    auto& holder = eng::Node::Create("pooled");
    ParticleSystem& ps = MakeEffect("impact", s, &holder);
    EXPECT_TRUE(ps.isPlaying()) << "plays as soon as it is active";
    host.Frame();
    EXPECT_EQ(ps.particleCount(), 6);
    EXPECT_EQ(host.engine().particles().systems().size(), 1u);

    holder.SetActive(false);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(host.engine().particles().systems().empty()) << "an inactive effect is not simulated";
    ps.Play();
    EXPECT_FALSE(ps.isPlaying()) << "an inactive effect cannot be started";

    holder.SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
    host.Frame();
    // The count is 6 and not 12, because deactivation cleared the first burst and reactivation
    // fired one new one.
    EXPECT_EQ(ps.particleCount(), 6);
}

TEST(ParticlePlayback, MaxParticlesCapsTheLiveCount) {
    eng::test::Host host;
    eng::ParticleSettings s = BurstSettings(50, 10.0f, true, 0.1f);
    s.main.maxParticles = 120;
    ParticleSystem& ps = MakeEffect("capped", s);
    ps.Play();
    // Bursts of 50 come every 0.1 seconds and nothing dies for 10 seconds. The third burst would
    // bring 150, so it is cut short at 120 and later ones add nothing.
    host.Seconds(1);
    EXPECT_EQ(ps.particleCount(), 120);
}

// Starts an effect in its update and looks at it in its late update, the same frame.
class Trigger : public eng::Behaviour {
public:
    // Must be set before the first frame, since both callbacks use it without a null check.
    ParticleSystem* effect = nullptr;
    // Starts at -1 so that a late update that did not run can be told from one that saw no
    // particles.
    int seenInLateUpdate = -1;
    void OnUpdate() override {
        if (!effect->isPlaying()) effect->Play();
    }
    void OnLateUpdate() override { seenInLateUpdate = effect->particleCount(); }
};

TEST(ParticlePlayback, EffectStartedInAnUpdateShowsItsBurstThatFrame) {
    eng::test::Host host;
    ParticleSystem& ps = MakeEffect("hit", BurstSettings(9, 10.0f));
    auto& trigger = eng::Node::Create("bullet").AddComponent<Trigger>();
    trigger.effect = &ps;
    host.Frame();
    EXPECT_EQ(trigger.seenInLateUpdate, 9) << "particles advance between updates and late updates";
}

TEST(ParticlePlayback, DestroyedEffectLeavesTheParticleWorld) {
    eng::test::Host host;
    ParticleSystem& ps = MakeEffect("gone", StreamSettings(60, 1));
    ps.Play();
    host.Frame();
    eng::Destroy(ps.node());
    // The check comes after a full frame, so it does not require removal at the moment of the
    // Destroy call. From here on only the world is inspected, not ps.
    host.Frame();
    EXPECT_TRUE(host.engine().particles().systems().empty());
}

}  // namespace
