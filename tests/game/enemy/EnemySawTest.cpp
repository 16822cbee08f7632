// Saws from their real template: the look picked at appearance, the turning blade, and the shot that
// only an idled saw drops, straight down, out of step, every 10 s.
#include "game/enemy/EnemySaw.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/player/Bullet.h"
#include "game/player/BulletShotUltis.h"
#include "tests/game/enemy/EnemyWorld.h"

namespace orbitwing {
namespace {

using test::EnemyWorld;

constexpr int kSaw = 16;

// Frame times (s) at which the enemy-bullet pool hands out a shot, over `seconds`.
std::vector<double> ShotTimes(EnemyWorld& world, double seconds) {
    std::vector<double> times;
    BulletShotUltis::Pool& pool = world.field.pools().enemyBullets;
    const int frames = static_cast<int>(seconds / world.field.host().frameTime() + 0.5);
    int last = pool.index();
    for (int f = 1; f <= frames; ++f) {
        world.Frames(1);
        if (pool.index() != last) times.push_back(f * world.field.host().frameTime());
        last = pool.index();
    }
    return times;
}

TEST(EnemySaw, NeverFiresUntilIdledThenEveryTenSecondsStraightDown) {
    EnemyWorld world;
    auto& saw = world.Spawned<EnemySaw>(kSaw, {2, 2});  // beside the player, not above it
    EXPECT_EQ(saw.currentState, saw.spawnState);
    EXPECT_TRUE(ShotTimes(world, 30).empty());
    EXPECT_EQ(saw.currentState, saw.spawnState);

    saw.ToIdle();
    ASSERT_EQ(saw.currentState, saw.idleState);
    const std::vector<double> times = ShotTimes(world, 40.5);
    ASSERT_GE(times.size(), 4u);
    EXPECT_LE(times[0], 10 + 1.0 / 60);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 10, 1.5 / 60);

    // The next shot, followed from the frame it leaves.
    BulletShotUltis::Pool& pool = world.field.pools().enemyBullets;
    const int last = pool.index();
    for (int f = 0; f < 11 * 60 && pool.index() == last; ++f) world.Frames(1);
    ASSERT_NE(pool.index(), last);
    Bullet* shot = pool.list()[static_cast<size_t>(pool.index())].get();
    ASSERT_NE(shot, nullptr);
    const eng::Vec3 from = shot->transform().position();
    world.Seconds(0.5);
    const eng::Vec3 to = shot->transform().position();
    EXPECT_NEAR(to.x, from.x, 1e-4f);
    EXPECT_NEAR(from.y - to.y, 1, 0.05f);  // 2 units per second, downwards
    EXPECT_EQ(saw.idle.bulletParam->hitMask.bits, 64u);
    EXPECT_EQ(saw.idle.bulletParam->scale, (eng::Vec2{0.7f, -0.7f}));
}

TEST(EnemySaw, IdledSawsFireOutOfStep) {
    EnemyWorld world;
    std::vector<EnemySaw*> saws;
    for (int i = 0; i < 4; ++i) {
        auto& saw = world.Spawned<EnemySaw>(kSaw, {-2.0f + 1.3f * static_cast<float>(i), 3});
        saw.ToIdle();
        saws.push_back(&saw);
    }
    std::set<int> starts;
    for (EnemySaw* saw : saws) {
        EXPECT_GE(saw->idle.timeCount, 0);
        EXPECT_LE(saw->idle.timeCount, 10);
        starts.insert(static_cast<int>(saw->idle.timeCount * 100));
    }
    EXPECT_EQ(starts.size(), 4u);
    EXPECT_EQ(ShotTimes(world, 10.05).size(), 4u);  // each once in its first interval
}

TEST(EnemySaw, ShowsOneBodyWithItsGlowAndABladeThatTurns) {
    EnemyWorld world;
    auto& saw = world.Spawned<EnemySaw>(kSaw);
    ASSERT_TRUE(saw.mainR);
    ASSERT_TRUE(saw.sawR);
    std::set<std::string> bodies;
    for (int i = 0; i < 30; ++i) {
        saw.SpawnNothing();
        ASSERT_TRUE(saw.mainR->sprite);
        ASSERT_TRUE(saw.sawR->sprite);
        const std::string body = saw.mainR->sprite->name;
        bodies.insert(body);
        size_t k = 0;
        while (k < saw.mains.size() && saw.mains[k] != body) ++k;
        ASSERT_LT(k, saw.mains.size());
        EXPECT_EQ(saw.sawR->sprite->name, saw.saws[k % 2]);
    }
    EXPECT_EQ(bodies.size(), 3u);
    const float before = saw.sawR->transform().rotationZ();
    world.Seconds(0.25);
    EXPECT_NEAR(saw.sawR->transform().rotationZ() - before, 45, 1);
    EXPECT_FLOAT_EQ(saw.transform().rotationZ(), 0);  // only the blade turns
}

}  // namespace
}  // namespace orbitwing
