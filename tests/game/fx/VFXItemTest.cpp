// Pooled effect items: an item takes on the whole look of the effect it is set up with, drops what it
// showed before, plays, keeps its own random stream, and gives itself back once its effect is over.
#include "game/fx/VFXItem.h"

#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/testing/TestHost.h"
#include "game/fx/PSUltis.h"

namespace {

using eng::Node;
using eng::ParticleSystem;
using orbitwing::PSUltis;
using orbitwing::VFXItem;

// A big red explosion that differs from the default settings in every module.
eng::ParticleSettings Explosion() {
    eng::ParticleSettings s;
    s.main.duration = 0.6f;
    s.main.looping = false;
    s.main.startLifetime = {0.3f, 0.5f};
    s.main.startSpeed = {2, 6};
    s.main.startSize = {0.2f, 0.4f};
    s.main.startColor = eng::ColorRange::Constant({1, 0.2f, 0.1f, 1});
    s.main.gravity = 1;
    s.main.playOnAwake = false;
    s.emission.rateOverTime = 0;
    s.emission.bursts = {{0, 12, 1, 0.01f}};
    s.shape.kind = eng::ParticleShapeKind::Circle;
    s.shape.radius = 0.2f;
    s.colorOverLifetime.enabled = true;
    s.colorOverLifetime.color = eng::ParticleGradient::Linear(eng::Color::White(), {1, 1, 1, 0});
    s.sizeOverLifetime.enabled = true;
    s.sizeOverLifetime.size = eng::ParticleCurve::Linear(1, 0);
    s.velocityOverLifetime.enabled = true;
    s.velocityOverLifetime.linear = {0, 1};
    s.rotationOverLifetime.enabled = true;
    s.rotationOverLifetime.angularVelocity = {90, 180};
    s.renderer = {"particle_spark", eng::ParticleBlend::Additive, 7, 2};
    return s;
}

ParticleSystem& Effect(const char* name, const eng::ParticleSettings& s) {
    Node& n = Node::Create(name);
    n.SetActive(false);
    auto& ps = n.AddComponent<ParticleSystem>();
    ps.settings = s;
    n.SetActive(true);
    return ps;
}

VFXItem& Item(const char* name) {
    Node& n = Node::Create(name);
    n.SetActive(false);
    n.AddComponent<ParticleSystem>().settings.main.looping = true;  // the pool template's own look
    auto& item = n.AddComponent<VFXItem>();
    n.SetActive(true);
    return item;
}

TEST(PSUltis, CopyFromGivesTheTargetEveryModuleOfTheSource) {
    eng::test::Host host;
    ParticleSystem& source = Effect("explosion", Explosion());
    ParticleSystem& target = Effect("item", eng::ParticleSettings{});
    PSUltis::CopyFrom(target, source);
    EXPECT_EQ(eng::JsonWriter::Write(target.settings), eng::JsonWriter::Write(source.settings));
    PSUltis::CopyFrom(target, target);  // onto itself: unchanged
    EXPECT_EQ(eng::JsonWriter::Write(target.settings), eng::JsonWriter::Write(source.settings));
}

TEST(VFXItem, SetupDropsWhatItShowedAndTakesOnTheSourcesLook) {
    eng::test::Host host;
    ParticleSystem& source = Effect("explosion", Explosion());
    VFXItem& item = Item("vfx 0");
    host.Frame(10);
    ASSERT_GT(item.Par()->particleCount(), 0);  // its own looping look, playing on activation
    item.Setup(source);
    EXPECT_EQ(item.Par()->particleCount(), 0);
    EXPECT_FALSE(item.Par()->isPlaying());
    EXPECT_EQ(eng::JsonWriter::Write(item.Par()->settings), eng::JsonWriter::Write(source.settings));
    item.Play();
    host.Frame();
    EXPECT_EQ(item.Par()->particleCount(), 12);
    EXPECT_EQ(source.particleCount(), 0);  // the source itself never plays
}

TEST(VFXItem, ItemsShowingOneEffectStillDifferAndGiveThemselvesBackWhenDone) {
    eng::test::Host host;
    ParticleSystem& source = Effect("explosion", Explosion());
    VFXItem& first = Item("vfx 0");
    VFXItem& second = Item("vfx 1");
    for (VFXItem* item : {&first, &second}) {
        item->Setup(source);
        item->Play();
    }
    host.Frame(3);
    ASSERT_EQ(first.Par()->particleCount(), 12);
    EXPECT_NE(first.Par()->particles()[0].velocity, second.Par()->particles()[0].velocity);
    host.Seconds(0.7);
    EXPECT_FALSE(first.node().activeSelf());
    EXPECT_FALSE(second.node().activeSelf());
    // Taken again from the pool, it plays again.
    first.node().SetActive(true);
    first.Setup(source);
    first.Play();
    host.Frame();
    EXPECT_TRUE(first.node().activeSelf());
    EXPECT_EQ(first.Par()->particleCount(), 12);
}

}  // namespace
