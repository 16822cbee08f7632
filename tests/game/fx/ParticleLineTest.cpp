// Particle lines: the burst grows with the length as a ceiling, the effect restarts only when the count
// changes, the line sits between its ends turned along them, and a line set up late takes its template
// values once.
#include "game/fx/ParticleLine.h"

#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/TestHost.h"

namespace {

using eng::Node;
using eng::ParticleSystem;
using orbitwing::ParticleLine;

// An edge effect 3 units long (radius 1.5) bursting 10 particles per cycle, as the electric line is.
void Template(ParticleSystem& ps) {
    ps.settings.main.duration = 10;
    ps.settings.main.looping = false;
    ps.settings.main.startLifetime = eng::FloatRange::Constant(20);
    ps.settings.emission.rateOverTime = 0;
    ps.settings.emission.bursts = {{0, 10, 1, 0.01f}};
    ps.settings.shape.kind = eng::ParticleShapeKind::Edge;
    ps.settings.shape.radius = 1.5f;
}

struct ParticleLineFixture : ::testing::Test {
    eng::test::Host host;
    Node& a = Node::Create("a");
    Node& b = Node::Create("b");
    Node& lineNode = Node::Create("line");
    ParticleSystem* effect = nullptr;
    ParticleLine* line = nullptr;
    ParticleLineFixture() {
        lineNode.SetActive(false);
        effect = &lineNode.AddComponent<ParticleSystem>();
        Template(*effect);
        line = &lineNode.AddComponent<ParticleLine>();
        lineNode.SetActive(true);
        line->a = &a;
        line->b = &b;
    }
    void Ends(eng::Vec2 from, eng::Vec2 to) {
        a.transform().SetPosition({from.x, from.y, 0});
        b.transform().SetPosition({to.x, to.y, 0});
    }
};

TEST(ParticleLineCount, IsTheCeilingOfTheScaledTemplateCount) {
    struct Case {
        float radius;
        int count;
    };
    const Case cases[] = {{1.5f, 10}, {3, 20}, {3.15f, 21}, {3.155f, 22}, {0.75f, 5}, {0.1f, 1}, {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(ParticleLine::CountFor(c.radius, 10, 1.5f), c.count) << "radius " << c.radius;
    EXPECT_EQ(ParticleLine::CountFor(2, 10, 0), 10);  // a template without length keeps its count
}

TEST_F(ParticleLineFixture, ALineTwiceTheTemplatesLengthEmitsTwiceTheBurstCount) {
    Ends({0, 0}, {3, 0});
    host.Frame();
    EXPECT_EQ(line->baseCount, 10);
    EXPECT_FLOAT_EQ(line->baseLength, 1.5f);
    EXPECT_EQ(effect->particleCount(), 10);

    // Twice as long along a slant, so the length comes through a square root.
    Ends({0.3f, 0.1f}, {0.3f + 3.6f, 0.1f + 4.8f});
    host.Frame();
    EXPECT_FLOAT_EQ(effect->shapeRadius(), 3);
    EXPECT_EQ(line->curParticleCount, 20);
    EXPECT_EQ(effect->burst(0).count, 20);
    EXPECT_EQ(effect->particleCount(), 20);  // stopped, cleared and played again with the new count
}

TEST_F(ParticleLineFixture, AnUnchangedCountDoesNotEmitAgain) {
    Ends({0, 0}, {6, 0});
    host.Frame();
    ASSERT_EQ(effect->particleCount(), 20);
    double started = effect->time();
    // Longer, but not enough for another particle: the running effect is left alone.
    Ends({0, 0}, {5.99f, 0.1f});
    host.Frame(5);
    EXPECT_EQ(line->curParticleCount, 20);
    EXPECT_EQ(effect->particleCount(), 20);
    EXPECT_GT(effect->time(), started);
}

TEST_F(ParticleLineFixture, TheLineSitsBetweenItsEndsAlongThem) {
    Ends({1, 1}, {1, 5});
    host.Frame();
    EXPECT_NEAR(lineNode.transform().position().x, 1, 1e-5f);
    EXPECT_NEAR(lineNode.transform().position().y, 3, 1e-5f);
    EXPECT_NEAR(lineNode.transform().rotationZ(), 90, 1e-3f);
    // Ends on top of each other give no direction: the line keeps its turn.
    Ends({2, 2}, {2, 2});
    host.Frame();
    EXPECT_NEAR(lineNode.transform().rotationZ(), 90, 1e-3f);
    EXPECT_NEAR(lineNode.transform().position().x, 2, 1e-5f);
    EXPECT_EQ(effect->burst(0).count, 0);
}

TEST_F(ParticleLineFixture, WithoutBothEndsNothingChanges) {
    line->b = nullptr;
    Ends({0, 0}, {6, 0});
    host.Frame();
    EXPECT_EQ(effect->burst(0).count, 10);
    EXPECT_FLOAT_EQ(effect->shapeRadius(), 1.5f);
}

TEST(ParticleLineLateSetup, CalUpdateTakesTheTemplateOnceTheEffectExists) {
    eng::test::Host host;
    Node& n = Node::Create("late line");
    auto& line = n.AddComponent<ParticleLine>();
    host.Frame();
    line.CalUpdate();  // still no effect: nothing to take
    EXPECT_EQ(line.baseCount, 0);

    n.SetActive(false);
    auto& ps = Node::Create("effect", &n).AddComponent<ParticleSystem>();
    Template(ps);
    n.SetActive(true);
    line.CalUpdate();
    EXPECT_EQ(line.par.get(), &ps);
    EXPECT_EQ(line.baseCount, 10);
    EXPECT_FLOAT_EQ(line.baseLength, 1.5f);

    ps.SetShapeRadius(4);
    line.CalUpdate();  // set up already: the template values stay
    EXPECT_FLOAT_EQ(line.baseLength, 1.5f);
}

}  // namespace
