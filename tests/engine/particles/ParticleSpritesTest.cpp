// What the renderer is handed: world-space sprites that follow the node (or stay where they were born),
// shapes that place and aim new particles, and colour and size over each particle's life.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/testing/TestHost.h"
#include "tests/engine/particles/ParticleTestEffects.h"

namespace {

using eng::ParticleSystem;
using particletest::MakeEffect;

// AppendSprites adds to the vector it is handed, so starting from a fresh one makes index 0 the
// first sprite of this system.
std::vector<eng::ParticleSprite> SpritesOf(const ParticleSystem& ps) {
    std::vector<eng::ParticleSprite> out;
    ps.AppendSprites(out);
    return out;
}

// One still particle at the node's centre, half a unit wide, living 1 s.
eng::ParticleSettings StillDot(eng::ParticleSpace space) {
    // A burst of one, lifetime 1 s, no looping, duration 1 s: a test that runs for under a second
    // sees exactly one particle.
    eng::ParticleSettings s = particletest::BurstSettings(1, 1, false, 1);
    s.main.startSpeed = eng::FloatRange::Constant(0);
    s.main.startSize = eng::FloatRange::Constant(0.5f);
    // Not zero, so that a sprite which dropped the particle's own rotation would differ from one
    // that only took the node's.
    s.main.startRotation = eng::FloatRange::Constant(10);
    s.main.simulationSpace = space;
    // With the shape off nothing offsets the start, so the sprite's position can be compared with
    // the node's directly.
    s.shape.enabled = false;
    return s;
}

// Both systems get the same pose before they play, so their first sprites must agree. The nodes
// are then moved without running a frame, so only the simulation space can make the second pair of
// sprites differ.
TEST(ParticleSprites, LocalParticlesFollowTheNodeAndWorldParticlesStayWhereTheyWereBorn) {
    eng::test::Host host;
    ParticleSystem& local = MakeEffect("booster", StillDot(eng::ParticleSpace::Local));
    ParticleSystem& world = MakeEffect("trail", StillDot(eng::ParticleSpace::World));
    for (ParticleSystem* ps : {&local, &world}) {
        // The pose has to be set before the burst is emitted, because the world-space particle
        // keeps the pose it was born with.
        ps->transform().SetPosition({2, 1, 0});
        ps->transform().SetRotationZ(90);
        ps->transform().SetLocalScale({2, 2, 1});
        ps->Play();
    }
    host.Frame();
    for (ParticleSystem* ps : {&local, &world}) {
        ASSERT_EQ(ps->particleCount(), 1);
        eng::ParticleSprite s = SpritesOf(*ps)[0];
        EXPECT_NEAR(s.position.x, 2, 1e-5);
        EXPECT_NEAR(s.position.y, 1, 1e-5);
        // Start size 0.5 times scale 2 gives 1, in both spaces.
        EXPECT_NEAR(s.size.x, 1.0f, 1e-5) << "the node's scale of 2 applies";
        EXPECT_NEAR(s.rotation, 100, 1e-3) << "start rotation plus the node's";
    }

    // No frame follows this move. The local sprite must therefore take the node's transform at the
    // time AppendSprites is called, giving rotation 0 + 10, while the world sprite still shows 90
    // + 10 at the birth place.
    for (ParticleSystem* ps : {&local, &world}) {
        ps->transform().SetPosition({-3, 0, 0});
        ps->transform().SetRotationZ(0);
    }
    eng::ParticleSprite followed = SpritesOf(local)[0];
    eng::ParticleSprite stayed = SpritesOf(world)[0];
    EXPECT_NEAR(followed.position.x, -3, 1e-5);
    EXPECT_NEAR(followed.rotation, 10, 1e-3);
    EXPECT_NEAR(stayed.position.x, 2, 1e-5);
    EXPECT_NEAR(stayed.rotation, 100, 1e-3);
}

// Checks the values over life against the particle's real age rather than the time asked for, so
// the result doesn't depend on how the half second is split into frames.
TEST(ParticleSprites, ColourAndSizeFollowTheParticlesLife) {
    eng::test::Host host;
    eng::ParticleSettings s = StillDot(eng::ParticleSpace::Local);
    s.main.startColor = eng::ColorRange::Constant({1, 0.5f, 0, 1});
    // White fading to clear: the factor is 1 for red, green and blue and 1 - life for alpha, so
    // green must stay at its start value of 0.5 while alpha falls.
    s.colorOverLifetime = {true, eng::ParticleGradient::Linear({1, 1, 1, 1}, {1, 1, 1, 0})};
    // The curve is a factor on the start size, so at half life the dot is 0.5 * 0.5 = 0.25 wide.
    s.sizeOverLifetime = {true, eng::ParticleCurve::Linear(1, 0)};
    ParticleSystem& ps = MakeEffect("fade", s);
    ps.Play();
    host.Frame();
    host.Seconds(0.5);
    ASSERT_EQ(ps.particleCount(), 1);
    const float life = ps.particles()[0].age / ps.particles()[0].lifetime;
    eng::ParticleSprite sprite = SpritesOf(ps)[0];
    EXPECT_NEAR(sprite.color.a, 1 - life, 1e-5);
    EXPECT_FLOAT_EQ(sprite.color.g, 0.5f) << "the gradient multiplies the start colour";
    EXPECT_NEAR(sprite.size.x, 0.5f * (1 - life), 1e-5);
    // Guards the checks above: with a life near 0 they would pass even if nothing changed over
    // time.
    EXPECT_NEAR(life, 0.5f, 0.02f);
}

TEST(ParticleSprites, GravityVelocityAndSpinMoveParticlesInTheWorld) {
    eng::test::Host host;
    eng::ParticleSettings s = StillDot(eng::ParticleSpace::World);
    // Must outlast the second simulated below, or there would be no particle left to read at index
    // 0.
    s.main.startLifetime = eng::FloatRange::Constant(5);
    s.main.gravity = 2;
    s.velocityOverLifetime = {true, {1, 0}, eng::ParticleSpace::World};
    s.rotationOverLifetime = {true, eng::FloatRange::Constant(90)};
    ParticleSystem& ps = MakeEffect("debris", s);
    ps.Play();
    host.Frame();
    host.Seconds(1);
    const eng::Particle& p = ps.particles()[0];
    // The sideways velocity is 1 unit a second from x = 0, so distance and age are the same
    // number.
    EXPECT_NEAR(p.position.x, p.age, 1e-3);
    EXPECT_NEAR(p.velocity.y, -2 * p.age, 1e-3);
    // Falling at 2 units per second squared for about 1 s covers roughly 0.5 * 2 * 1 = 1 unit; the
    // looser bound leaves room for stepping by frames.
    EXPECT_LT(p.position.y, -0.9f);
    EXPECT_NEAR(p.rotation, 10 + 90 * p.age, 1e-2);
}

// One row of the shape table. The check is a plain function pointer, so the lambdas in the table
// can't capture anything and must repeat the shape's numbers.
struct ShapeCase {
    const char* name;
    eng::ParticleShapeKind kind;
    float thickness;
    // Whether a start position and velocity (speed 1) fit the shape of radius 2, angle 30, box 4 x 1.
    bool (*fits)(eng::Vec2 pos, eng::Vec2 vel);
};

class ParticleShapes : public testing::TestWithParam<ShapeCase> {};

// Tests many particles of one burst instead of fixed positions, so it holds wherever inside the
// shape each one starts. Start speed 1 makes the velocity's length easy to check.
TEST_P(ParticleShapes, NewParticlesStartInsideTheShapeMovingTheWayItAims) {
    const ShapeCase& c = GetParam();
    eng::test::Host host;
    eng::ParticleSettings s = particletest::BurstSettings(200, 10, false, 1);
    s.main.startSpeed = eng::FloatRange::Constant(1);
    // The cap has to be at least the burst size, or the count of 200 asserted below could not be
    // reached.
    s.main.maxParticles = 200;
    s.shape = {true, c.kind, 2, c.thickness, 30, 360, {4, 1}};
    ParticleSystem& ps = MakeEffect("shape", s);
    ps.Play();
    host.Frame();
    ASSERT_EQ(ps.particleCount(), 200);
    for (const eng::Particle& p : ps.particles()) {
        // Undo the one frame of motion since birth.
        eng::Vec2 start = p.position - p.velocity * p.age;
        // ASSERT ends the test at the first misfit, so a broken shape prints one position and
        // velocity instead of up to 200.
        ASSERT_TRUE(c.fits(start, p.velocity)) << c.name << " at (" << start.x << ", " << start.y << ") moving ("
                                               << p.velocity.x << ", " << p.velocity.y << ")";
    }
}

constexpr float kEps = 1e-4f;

INSTANTIATE_TEST_SUITE_P(
    Shapes, ParticleShapes,
    testing::Values(
        ShapeCase{"Disc", eng::ParticleShapeKind::Circle, 1,
                  [](eng::Vec2 p, eng::Vec2 v) {
                      return p.Length() <= 2 + kEps && std::fabs(v.Length() - 1) < kEps &&
                             (p.Length() < kEps || eng::Vec2::Cross(p, v) < 1e-3f);  // outwards
                  }},
        ShapeCase{"Ring", eng::ParticleShapeKind::Circle, 0,
                  [](eng::Vec2 p, eng::Vec2) { return std::fabs(p.Length() - 2) < 1e-3f; }},
        ShapeCase{"Edge", eng::ParticleShapeKind::Edge, 1,
                  [](eng::Vec2 p, eng::Vec2 v) {
                      // Radius 2 is half the edge's length here: starts lie on y = 0 from x = -2
                      // to 2, and all move straight up.
                      return std::fabs(p.x) <= 2 + kEps && std::fabs(p.y) < kEps && std::fabs(v.x) < kEps &&
                             std::fabs(v.y - 1) < kEps;
                  }},
        ShapeCase{"Cone", eng::ParticleShapeKind::Cone, 1,
                  [](eng::Vec2 p, eng::Vec2 v) {
                      // Measured from +y, positive to the left: a velocity of (-0.5, 0.866) leans
                      // +30 degrees, (0.5, 0.866) leans -30.
                      float lean = std::atan2(-v.x, v.y) * eng::kRad2Deg;  // degrees off forward
                      return std::fabs(p.x) <= 2 + kEps && std::fabs(lean) <= 30 + 1e-3f && v.y > 0 &&
                             (p.x * v.x >= -kEps);  // leaning outwards, the side it starts on
                  }},
        ShapeCase{"Box", eng::ParticleShapeKind::Box, 1, [](eng::Vec2 p, eng::Vec2 v) {
                      // The 4 x 1 box is centred on the node, so the limits are its half sizes, 2
                      // and 0.5.
                      return std::fabs(p.x) <= 2 + kEps && std::fabs(p.y) <= 0.5f + kEps && std::fabs(v.y - 1) < kEps;
                  }}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// Three effects, of which two play, show that Collect skips empty systems and packs the sprites of
// the others into one shared list.
TEST(ParticleSprites, WorldCollectsOneBatchPerEffectWithParticles) {
    eng::test::Host host;
    eng::ParticleSettings a = StillDot(eng::ParticleSpace::Local);
    // BurstSettings has already made this one burst, so index 0 exists and only its count needs
    // changing.
    a.emission.bursts[0].count = 3;
    a.renderer = {"spark", eng::ParticleBlend::Additive, 4};
    ParticleSystem& sparks = MakeEffect("sparks", a);
    // Never played, and playOnAwake is false, so it holds no particles.
    MakeEffect("idle", StillDot(eng::ParticleSpace::Local));
    eng::ParticleSettings b = StillDot(eng::ParticleSpace::World);
    b.emission.bursts[0].count = 2;
    ParticleSystem& smoke = MakeEffect("smoke", b);
    sparks.node().setLayer(9);
    sparks.Play();
    smoke.Play();
    host.Frame();

    std::vector<eng::ParticleBatch> batches;
    std::vector<eng::ParticleSprite> sprites;
    host.engine().particles().Collect(batches, sprites);
    // ASSERT rather than EXPECT, since the lines below index both batches.
    ASSERT_EQ(batches.size(), 2u) << "the idle effect has nothing to draw";
    EXPECT_EQ(sprites.size(), 5u);
    EXPECT_EQ(batches[0].system, &sparks);
    EXPECT_EQ(*batches[0].sprite, "spark");
    EXPECT_EQ(batches[0].blend, eng::ParticleBlend::Additive);
    EXPECT_EQ(batches[0].sortingOrder, 4);
    EXPECT_EQ(batches[0].layer, 9);
    EXPECT_EQ(batches[0].count, 3u);
    // Each batch names its range in the shared sprite list: sparks fills 0 to 2, so smoke begins
    // at 3.
    EXPECT_EQ(batches[1].first, 3u);
    EXPECT_EQ(batches[1].count, 2u);
    EXPECT_EQ(host.engine().particles().particleCount(), 5);
}

}  // namespace
