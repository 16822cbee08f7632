// Normal enemies from their real templates: set-up from a path or a record with scaled hit points,
// the fall and the silent removal below the screen, the killed death with its explosion bullets, drops
// and score, and the OnRealDead hook.
#include "game/enemy/NormalEnemyBase.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/enemy/EnemyDuckBase.h"
#include "game/enemy/NormalEnemyDead.h"
#include "tests/game/enemy/EnemyWorld.h"

namespace orbitwing {
namespace {

using test::EnemyWorld;

struct HpCase {
    float level;
    int record;
    float wave;
    int32_t hp;
};

TEST(NormalEnemyBase, HitPointsAreScaledAndRoundedUpWithoutFloatNoise) {
    const HpCase cases[] = {
        {1.2f, 10, 1.05f, 13}, {1.2f, 10, 1.0f, 12}, {1, 30, 1, 30}, {0.8f, 25, 1, 20},
        {2.21f, 500, 1.3f, 1437}, {1.01f, 1, 1, 2}, {0, 30, 1, 1},
    };
    for (const HpCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " x " << c.record << " x " << c.wave);
        EXPECT_EQ(NormalEnemyBase::ScaledHp(c.level, c.record, c.wave), c.hp);
    }
    EnemyWorld world;
    world.flow.levelHp = 1.2f;
    world.flow.waveHp = 1.05f;
    auto& duck = world.Spawned(1);  // record hp 30: ceil(37.8)
    EXPECT_EQ(duck.hp, 38);
    EXPECT_EQ(duck.maxHp, 38);
    EXPECT_EQ(duck.MaxDamageReceive(), 38);
    EXPECT_EQ(duck.dmgInforMono->DmgInfor().entityId, 1);
}

TEST(NormalEnemyBase, APathEnemyTakesItsFollowersRecordAndHidesUntilItMoves) {
    EnemyWorld world;
    PathDic paths;
    paths[1] = MP_Path_Data{1, {-3, 6}, {0, 2}, {}, MP_Path_Type::LINEAR};
    MP_Follower_Data f{3, 4, false, {1}, {0.5f}};
    auto& duck = world.Make("duck");
    duck.Setup(&f, &paths, nullptr);
    ASSERT_NE(duck.cfR, nullptr);
    EXPECT_EQ(duck.cfR->Id(), 3);
    EXPECT_TRUE(duck.isFollower);
    EXPECT_FALSE(duck.render->activeSelf());
    EXPECT_FLOAT_EQ(duck.transform().position().x, -3);  // parked at the start
    duck.SpawnFollow();
    world.Seconds(0.4);
    EXPECT_FALSE(duck.render->activeSelf());  // still waiting out its first delay
    world.Seconds(0.3);
    EXPECT_TRUE(duck.render->activeSelf());
    world.Seconds(2);
    EXPECT_FLOAT_EQ(duck.transform().position().y, 2);

    // A falling wave's enemy: no path, the wave's bossId, and visible.
    Wave_Data wave;
    wave.bossId = 17;
    auto& faller = world.Make("duck_rnd");
    faller.node().GetComponent<Follower>()->isUsing = false;  // as a falling wave does
    faller.Setup(nullptr, nullptr, &wave);
    EXPECT_FALSE(faller.isFollower);
    EXPECT_EQ(faller.cfR->Id(), 17);
    EXPECT_TRUE(faller.render->activeSelf());
}

TEST(NormalEnemyBase, AFallingDuckFallsAQuarterFasterAndLeavesSilentlyBelowTheScreen) {
    EnemyWorld world;
    world.flow.loot = {1000, 0, 0};  // a kill would drop an upgrade
    auto& duck = world.Spawned(1, {0, 4});
    duck.Fall(4, {0, -1, 0});
    EXPECT_FLOAT_EQ(duck.fallSpeed, 5);
    world.Seconds(1);
    EXPECT_NEAR(duck.transform().position().y, -1, 0.1);
    EXPECT_FALSE(duck.IsDeath());
    world.Seconds(1.5);  // the bottom edge is -5: gone once the whole body (height 1) is below it
    EXPECT_TRUE(duck.IsDeath());
    EXPECT_FALSE(duck.node().activeSelf());
    EXPECT_EQ(world.player->stat.Score(), 0);
    EXPECT_EQ(EnemyWorld::Live(PickupPool::ins().upgrade), 0);
    EXPECT_EQ(world.LiveEnemyBullets(), 0);
}

// Counts the hook and leaves everything else to the normal death.
struct CountingDead : NormalEnemyDead {
    int realDeads = 0;
    void OnRealDead() override { ++realDeads; }
};

TEST(NormalEnemyDead, EachKillScoresExactlyOneHundredAndCallsOnRealDeadOnce) {
    EnemyWorld world;
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        auto& duck = world.Spawned<EnemyDuckBase>(1, {static_cast<float>(i) - 1, 2});
        CountingDead dead;
        dead.sys = &duck;
        duck.deadState = &dead;
        duck.OnDamage(DamageInfor{duck.hp});
        duck.OnDamage(DamageInfor{duck.hp});  // the same frame: ignored
        total += 100;
        EXPECT_EQ(world.player->stat.Score(), total);
        EXPECT_EQ(dead.realDeads, 1);
        EXPECT_FALSE(duck.node().activeSelf());
        duck.deadState = &duck.dead;
    }
    auto& removed = world.Spawned<EnemyDuckBase>(1);
    CountingDead dead;
    dead.sys = &removed;
    removed.GotoState(&dead, std::any(true));
    EXPECT_EQ(dead.realDeads, 0);
    EXPECT_TRUE(removed.IsDeath());
    EXPECT_EQ(world.player->stat.Score(), total);
}

struct ExplodeCase {
    NormalEnemy_ExplodeType type;
    std::vector<float> degrees;  // flight directions, counter-clockwise from straight down
};

TEST(NormalEnemyDead, ExplosionPatternsFireFromTheEnemyInTheirDirections) {
    const ExplodeCase cases[] = {
        {NormalEnemy_ExplodeType::NONE, {}},
        {NormalEnemy_ExplodeType::CROSS, {180, 0, -90, 90}},
        {NormalEnemy_ExplodeType::FAN2, {-22.5f, 22.5f}},
        {NormalEnemy_ExplodeType::FAN3, {-22.5f, 0, 22.5f}},
        {NormalEnemy_ExplodeType::CIRCLE, {-180, -120, -60, 0, 60, 120, 180}},
    };
    for (const ExplodeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EnemyWorld world;
        auto& duck = world.Spawned<EnemyDuckBase>(1, {0.5f, 1});
        duck.idle.shootCount = 0;
        duck.dead.explodeType = c.type;
        duck.OnDamage(DamageInfor{duck.hp});
        std::vector<Bullet*> live = test::BattleTestWorld::Live(world.field.pools().enemyBullets);
        ASSERT_EQ(live.size(), c.degrees.size());
        std::vector<eng::Vec2> start;
        for (Bullet* b : live) {
            const eng::Vec3 p = b->transform().position();
            EXPECT_NEAR(p.x, 0.5f, 1e-4);
            EXPECT_NEAR(p.y, 1, 1e-4);
            start.push_back({p.x, p.y});
            EXPECT_EQ(b->param, duck.deadBulletParam);
        }
        world.Frames(10);
        for (size_t i = 0; i < live.size(); ++i) {
            const eng::Vec3 p = live[i]->transform().position();
            const eng::Vec2 d = (eng::Vec2{p.x, p.y} - start[i]).Normalized();
            const float rad = c.degrees[i] * 3.14159265f / 180;
            // Down (0, -1) turned counter-clockwise by rad.
            EXPECT_NEAR(d.x, std::sin(rad), 1e-3) << i;
            EXPECT_NEAR(d.y, -std::cos(rad), 1e-3) << i;
        }
    }
}

TEST(NormalEnemyDead, PowerUpsComeFromTheLevelsLootTableAndFoodAndGoldFromTheFixedOne) {
    struct LootCase {
        std::vector<int> table;
        int upgrade, buff, change;  // over 40 kills
    };
    // r = 0 picks index 0 whatever its weight; these seeds never draw it in 40 kills.
    const LootCase cases[] = {
        {{}, 0, 0, 0},
        {{1000, 0, 0}, 40, 0, 0},
        {{0, 1000, 0}, 0, 40, 0},
        {{0, 0, 1000}, 0, 0, 40},
        {{0, 0}, 0, 0, 0},  // a draw past a short table drops nothing
    };
    for (const LootCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table.size() << " weights");
        EnemyWorld world;
        world.flow.loot = c.table;
        int upgrade = 0, buff = 0, change = 0;
        PickupPool& pickups = PickupPool::ins();
        for (int i = 0; i < 40; ++i) {
            auto& duck = world.Spawned(1);
            duck.OnDamage(DamageInfor{duck.hp});
            upgrade += EnemyWorld::Live(pickups.upgrade);
            buff += EnemyWorld::Live(pickups.buff);
            change += EnemyWorld::Live(pickups.changeShip);
            pickups.OnReset();
            eng::Destroy(duck.node());
        }
        EXPECT_EQ(upgrade, c.upgrade);
        EXPECT_EQ(buff, c.buff);
        EXPECT_EQ(change, c.change);
    }

    // 1001 kills: about 50 small and 25 big drumsticks and 100 coins; the rest drop nothing.
    EnemyWorld world;
    PickupPool& pickups = PickupPool::ins();
    int small = 0, big = 0, gold = 0;
    for (int i = 0; i < 1001; ++i) {
        auto& duck = world.Spawned(1);
        duck.OnDamage(DamageInfor{duck.hp});
        small += EnemyWorld::Live(pickups.kfcSmall);
        big += EnemyWorld::Live(pickups.kfcBig);
        gold += EnemyWorld::Live(pickups.gold);
        EXPECT_LE(EnemyWorld::Live(pickups.kfcSmall) + EnemyWorld::Live(pickups.kfcBig) + EnemyWorld::Live(pickups.gold), 1);
        pickups.OnReset();
        eng::Destroy(duck.node());
    }
    EXPECT_NEAR(small, 50, 20);
    EXPECT_NEAR(big, 25, 14);
    EXPECT_NEAR(gold, 100, 30);
    EXPECT_GT(gold, small);
    EXPECT_GT(small, big);
}

}  // namespace
}  // namespace orbitwing
