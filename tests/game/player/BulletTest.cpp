// Bullets: fans and rows laid out as the shot operations promise, the two despawn rules, hits that
// damage or only stop, impacts from the shared effect pool, and homing that gives up on a dead target.
#include "game/player/Bullet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/player/BulletShotUltis.h"
#include "tests/game/player/BattleTestWorld.h"

namespace orbitwing {
namespace {

using test::BattleTestWorld;

// One row of the layout table. isRow picks the function under test, and with it the unit of amount
// and expected: distances for a row, degrees for a fan.
struct LayoutCase {
    const char* name;
    bool isRow;
    float amount;   // spacing or total angle
    int count;
    std::vector<float> expected;  // x of each bullet (rows) or its turn from forward in degrees (fans)
};

// A fan's ends sit half the total angle either side of forward, with count - 1 equal steps between
// them: 360 over 7 bullets starts at -180 and steps by 60. A row is centred on x: 4 bullets spaced
// 0.1 start at -0.15.
TEST(BulletShotUltis, FansAndRowsAreLaidOutAsTheTableSays) {
    const LayoutCase cases[] = {
        {"fan of 2 over 5", false, 5, 2, {-2.5f, 2.5f}},  // counter-clockwise positive: -2.5 is to the right
        {"fan of 3 over 20", false, 20, 3, {-10, 0, 10}},
        {"fan of 1 flies at minus half the angle", false, 30, 1, {-15}},
        {"fan of 7 over 360 has both ends down", false, 360, 7, {-180, -120, -60, 0, 60, 120, 180}},
        {"row of 2 spaced 0.15", true, 0.15f, 2, {-0.075f, 0.075f}},
        {"row of 3 spaced 0.15", true, 0.15f, 3, {-0.15f, 0, 0.15f}},
        {"row of 4 spaced 0.1", true, 0.1f, 4, {-0.15f, -0.05f, 0.05f, 0.15f}},
        {"row of 1", true, 0.15f, 1, {0}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop below indexes expected by bullet, so a row whose list is shorter than count has
        // to end the test here.
        ASSERT_EQ(static_cast<int>(c.expected.size()), c.count);
        for (int i = 0; i < c.count; ++i) {
            if (c.isRow) {
                EXPECT_NEAR(BulletShotUltis::RowX(c.amount, c.count, i, 0), c.expected[i], 1e-5f);
            } else {
                eng::Vec2 d = BulletShotUltis::FanDirection(c.amount, c.count, i, {0, 1});
                // Directions are compared as vectors, not angles, so the -180 and 180 ends of the
                // full fan both count as straight down.
                eng::Vec2 want = eng::Vec2{0, 1}.Rotated(c.expected[i]);
                EXPECT_NEAR(d.x, want.x, 1e-5f) << "bullet " << i;
                EXPECT_NEAR(d.y, want.y, 1e-5f) << "bullet " << i;
            }
        }
    }
}

// Bullets are fired with the fixture's one param object, so a test changes its fields before
// calling Fire.
struct BulletFixture : ::testing::Test {
    BattleTestWorld world;
    std::shared_ptr<BulletParam> param = BulletParam::Make();
    BulletFixture() {
        param->moveSpeed = 10;
        param->hitMask = eng::LayerMask::Of(7);
        param->detectType = BulletDetectType::RAY;
        param->detectRange = 0.1f;
        param->lifeTime = 2;
        param->dmgInfor.dmg = 7;
    }
    // A one-shot spray for the bullets' impacts.
    eng::ParticleSystem& Impact() {
        auto& impact = eng::Node::Create("impact").AddComponent<eng::ParticleSystem>();
        impact.settings.main.looping = false;
        impact.settings.main.playOnAwake = false;
        impact.settings.emission.bursts = {{0, 5, 1, 0.01f}};
        return impact;
    }
    // Returns the last active bullet in the pool's list order, so tests keep no other bullet
    // flying when they need the one just fired.
    Bullet& Fire(eng::Vec2 pos, eng::Vec2 forward) {
        BulletShotUltis::Shot(forward, pos, param, world.pools().playerBullets);
        std::vector<Bullet*> live = BattleTestWorld::Live(world.pools().playerBullets);
        EXPECT_FALSE(live.empty());
        return *live.back();
    }
};

TEST_F(BulletFixture, FlightFollowsTheUpAxisAndAFanTurnsCounterClockwise) {
    // The negative y scale flips the sprite only: the bullets must still climb, and the scale must
    // reach the transform unchanged.
    param->scale = {0.5f, -0.5f};
    BulletShotUltis::ShotTotalAngle(20, 3, {0, 1}, {0, -2}, param, world.pools().playerBullets);
    std::vector<Bullet*> live = BattleTestWorld::Live(world.pools().playerBullets);
    ASSERT_EQ(live.size(), 3u);
    world.host().Frame(6);
    // The first bullet is turned clockwise (to the right), the last counter-clockwise (to the left).
    EXPECT_GT(live[0]->transform().position().x, 0.05f);
    EXPECT_NEAR(live[1]->transform().position().x, 0, 1e-4f);
    EXPECT_LT(live[2]->transform().position().x, -0.05f);
    // Starting from y = -2 at speed 10, the middle bullet passes -1.1 after 0.09 s of flight.
    EXPECT_GT(live[1]->transform().position().y, -1.1f);
    EXPECT_FLOAT_EQ(live[1]->transform().localScale().y, -0.5f);
}

TEST_F(BulletFixture, OutVanishesAtTheEdgeAndTimeKeepsFlyingOffScreen) {
    param->autoDespawnType = AutoDespawnType::OUT;
    Bullet& out = Fire({0, 4.8f}, {0, 1});
    // The view's top edge is at y = 5. At speed 10 the bullet covers 0.5 in this time and would be
    // at 5.3.
    world.host().Seconds(0.05);
    EXPECT_FALSE(out.node().activeSelf());
    // A despawned bullet drops its param, so the change to the param below can't affect it.
    EXPECT_EQ(out.param, nullptr);

    param->autoDespawnType = AutoDespawnType::TIME;
    Bullet& timed = Fire({0, 4.8f}, {0, 1});
    // One second takes the bullet to about y = 14.8, far out of view but still within its 2 s
    // life.
    world.host().Seconds(1.0);
    EXPECT_TRUE(timed.node().activeSelf());
    EXPECT_GT(timed.transform().position().y, 10);
    // Brings the total flight to 2.05 s, just past lifeTime.
    world.host().Seconds(1.05);
    EXPECT_FALSE(timed.node().activeSelf());
}

TEST_F(BulletFixture, AHitDamagesOnceAndPlaysTheImpactsWhereTheBulletWas) {
    param->impacts = {&Impact()};
    test::StandInEnemy& enemy = world.Enemy({0, 1});
    Bullet& b = Fire({0, 0}, {0, 1});
    // The enemy's lower edge is at y = 0.75, reached in under 0.08 s, so the bullet has time to
    // hit and, if it wrongly survived, to hit again.
    world.host().Seconds(0.2);
    EXPECT_FALSE(b.node().activeSelf());
    EXPECT_EQ(enemy.hits, 1);
    EXPECT_EQ(enemy.hp, 1000 - 7);
    EXPECT_EQ(world.LiveEffects(), 1);
}

TEST_F(BulletFixture, AColliderThatCannotBeHurtStillStopsTheBulletAndPlaysTheImpact) {
    param->impacts = {&Impact()};
    // On the layer the bullet looks for, but with no enemy component to take the damage.
    eng::Node& wall = eng::Node::Create("wall");
    wall.setLayer(7);
    wall.transform().SetPosition({0, 1, 0});
    wall.AddComponent<eng::BoxCollider2D>().setSize({1, 0.5f});
    Bullet& b = Fire({0, 0}, {0, 1});
    world.host().Seconds(0.2);
    EXPECT_FALSE(b.node().activeSelf());
    EXPECT_EQ(world.LiveEffects(), 1);
}

TEST_F(BulletFixture, EachDetectionShapeFindsWhatLiesWhereItLooks) {
    struct Case {
        const char* name;
        BulletDetectType type;
        float range;
        eng::Vec2 box;
        eng::Vec2 enemyAt;  // the bullet sits still at the origin flying up
        bool hits;
    };
    // Enemies are 0.4 wide, so their near edge lies 0.2 closer than their centre. The ray of 0.5
    // reaches the enemy at 0.6 because its edge is at 0.4, while the circle of 0.2 falls short of
    // an edge at 0.6.
    const Case cases[] = {
        {"ray reaches just ahead", BulletDetectType::RAY, 0.5f, {}, {0, 0.6f}, true},
        {"ray misses beside", BulletDetectType::RAY, 0.5f, {}, {0.6f, 0.2f}, false},
        {"circle all round", BulletDetectType::CIRCLE, 0.5f, {}, {0.6f, 0}, true},
        {"circle too small", BulletDetectType::CIRCLE, 0.2f, {}, {0.8f, 0}, false},
        {"box wide", BulletDetectType::BOX, 0, {2, 0.2f}, {0.8f, 0}, true},
        {"box narrow", BulletDetectType::BOX, 0, {0.2f, 0.2f}, {0.8f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::StandInEnemy& enemy = world.Enemy(c.enemyAt, 1000, {0.4f, 0.4f});
        // With no movement, a hit can only come from the shape's own reach.
        param->moveSpeed = 0;
        param->detectType = c.type;
        param->detectRange = c.range;
        param->detectBoxRange = c.box;
        Bullet& b = Fire({0, 0}, {0, 1});
        world.host().Seconds(0.1);
        EXPECT_EQ(enemy.hits, c.hits ? 1 : 0);
        EXPECT_EQ(b.node().activeSelf(), !c.hits);
        // A bullet that missed is still live and would carry over into the next case.
        b.Despawn();
        eng::Destroy(enemy.node());
        // A frame passes before the next enemy is placed, so the destroyed one can't be found in
        // its stead.
        world.host().Frame();
    }
}

// The enemy is about 2.24 away, inside the homing range of 3. At speed 2 the bullet covers only
// 0.6 before the enemy is switched off, and the tiny detectRange keeps it from hitting first.
TEST_F(BulletFixture, AHomingBulletWhoseTargetDiesTurnsBackUp) {
    param->movementType = MovementType::HOMING;
    param->autoDespawnType = AutoDespawnType::TIME;
    param->lifeTime = 5;
    param->moveSpeed = 2;
    param->homingRange = 3;
    param->homingSpeed = 3;
    param->hitMask = eng::LayerMask::Of(7);
    param->detectRange = 0.01f;
    test::StandInEnemy& enemy = world.Enemy({2, -1});
    Bullet& b = Fire({0, 0}, {0, 1});
    world.host().Seconds(0.3);
    // Must hold before going on: a bullet that never found a target would fly straight up and pass
    // the final checks anyway.
    ASSERT_EQ(b.homingTarget.get(), &enemy.node());
    EXPECT_GT(b.transform().up().x, 0.3f);  // turning toward it
    enemy.node().SetActive(false);         // killed
    world.host().Seconds(1.0);
    // The enemy's node still exists and is only inactive, so the bullet has to drop an inactive
    // target, not just a destroyed one.
    EXPECT_EQ(b.homingTarget.get(), nullptr);
    EXPECT_NEAR(b.transform().up().x, 0, 1e-3f);
    EXPECT_NEAR(b.transform().up().y, 1, 1e-3f);
}

}  // namespace
}  // namespace orbitwing
