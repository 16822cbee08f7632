// The falling waves' common frame, played with the falling duck: the pool built hidden and dead, the
// drop rhythm and the dropping time, the end of the wave never before the dropping time is out, the
// silent fall off the bottom, the timed pickup, and a pool too small for the drops that never pulls a
// falling enemy back to the top.
#include "game/wave/W_Fall_Base.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/base/Log.h"
#include "game/core/DamageInfor.h"
#include "game/wave/W_Fall_Random.h"
#include "tests/game/wave/FallWorld.h"

namespace orbitwing {
namespace {

using test::FallWorld;

TEST(W_Fall_Base, SetUpBuildsThePoolHiddenAndDeadAboveTheView) {
    FallWorld world;
    auto& wave = world.Make<W_Fall_Random>(WaveType::FALL_RANDOM);
    ASSERT_EQ(wave.enemies.size(), 30u);
    EXPECT_EQ(wave.GetAllEnemies().size(), 30u);
    EXPECT_FLOAT_EQ(wave.dropTime, 10);
    for (const auto& e : wave.enemies) {
        EXPECT_EQ(e->node().parent(), &wave.node());
        EXPECT_TRUE(e->isDeath);
        EXPECT_FALSE(e->node().activeSelf());
        EXPECT_FALSE(e->isFollower);
        EXPECT_EQ(e->cfR->Id(), FallWorld::kFallingDuck);
    }
    // The band and the drop height come from the first enemy's size (0.5 by 1) and the view (5.625 by 10).
    EXPECT_FLOAT_EQ(wave.topPos.y, 5 + 2 * 1);
    EXPECT_FLOAT_EQ(wave.startX, -2.8125f + 0.3f);
    EXPECT_FLOAT_EQ(wave.lengthX, 5.625f - 0.6f);
    world.host().Seconds(3);  // spawned, not started: nothing drops
    EXPECT_TRUE(world.drops.empty());
}

// However fast the drops are shot down, the wave lasts its dropping time; one drop every 0.8 s.
TEST(W_Fall_Base, AWaveIsNeverOverBeforeItsDroppingTimeEvenIfEveryDropDiesAtOnce) {
    FallWorld world;
    auto& wave = world.Make<W_Fall_Random>(WaveType::FALL_RANDOM);
    world.Start(wave);
    double overAt = -1;
    while (world.SinceStart() < 20 && overAt < 0) {
        world.host().Frame();
        for (const auto& e : wave.enemies)
            if (!e->isDeath) e->OnDamage(DamageInfor{1000});
        if (wave.IsOver()) {
            overAt = world.SinceStart();
        } else {
            EXPECT_TRUE(wave.isSpawn || wave.timeCount >= wave.duration);
        }
    }
    EXPECT_NEAR(overAt, 15, 0.02);
    EXPECT_FALSE(wave.isSpawn);
    ASSERT_EQ(world.drops.size(), 18u);  // at 0.8, 1.6 ... 14.4 s
    for (size_t i = 0; i < world.drops.size(); ++i)
        EXPECT_NEAR(world.drops[i].at - world.startedAt, 0.8 * static_cast<double>(i + 1), 0.02 * static_cast<double>(i + 1)) << i;
    // With the pool of 30, every drop was a pool entry of its own.
    std::map<NormalEnemyBase*, int> used;
    for (const auto& d : world.drops) ++used[d.enemy];
    EXPECT_EQ(used.size(), 18u);
}

// Ducks ask for a quarter more than the wave's 2 units/s; an enemy leaves when its whole body is below
// the view: no score, no death event, but dead for the wave, which then ends.
TEST(W_Fall_Base, DropsFallStraightDownAndThoseThatFallOffPayNothingAndEndTheWave) {
    FallWorld world;
    int deaths = 0;
    GameGlobalEvent::onEnemiesDeath.Subscribe(world.enemies.player->node(), [&](EnemyBase*) { ++deaths; });
    auto& wave = world.Make<W_Fall_Random>(WaveType::FALL_RANDOM);
    world.Start(wave);
    ASSERT_TRUE(world.host().Until([&] { return !world.drops.empty(); }, 100));
    NormalEnemyBase& first = *world.drops[0].enemy;
    const eng::Vec3 at = first.transform().position();
    EXPECT_NEAR(at.y, wave.topPos.y, 2.5 / 60 + 1e-4);
    EXPECT_GE(at.x, -2.8125f + 0.5f);
    EXPECT_LE(at.x, 2.8125f - 0.5f);
    world.host().Seconds(1);
    EXPECT_FLOAT_EQ(first.transform().position().x, at.x);
    EXPECT_NEAR(at.y - first.transform().position().y, 2.5, 0.05);
    // From y 7 to below -5.5 at 2.5 units/s: five seconds.
    ASSERT_TRUE(world.host().Until([&] { return first.isDeath; }, 400));
    EXPECT_NEAR(eng::Time::time() - world.drops[0].at, 5, 0.05);
    EXPECT_FALSE(first.node().activeSelf());

    ASSERT_TRUE(world.host().Until([&] { return wave.IsOver(); }, 60 * 30));
    EXPECT_NEAR(world.SinceStart(), 14.4 + 5, 0.1);  // the last drop fell off
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(world.enemies.player->stat.Score(), 0);
    // A killed duck does pay, as a control.
    auto& second = world.Make<W_Fall_Random>(WaveType::FALL_RANDOM);
    world.Start(second);
    ASSERT_TRUE(world.host().Until([&] { return !world.drops.empty(); }, 100));
    world.drops[0].enemy->OnDamage(DamageInfor{1000});
    EXPECT_EQ(deaths, 1);
    EXPECT_GT(world.enemies.player->stat.Score(), 0);
}

TEST(W_Fall_Base, APickupFallsEveryTenSeconds) {
    FallWorld world;
    auto& wave = world.Make<W_Fall_Random>(WaveType::FALL_RANDOM);
    auto livePickups = [] {
        PickupPool& p = PickupPool::ins();
        return test::EnemyWorld::Live(p.upgrade) + test::EnemyWorld::Live(p.buff) + test::EnemyWorld::Live(p.changeShip);
    };
    world.Start(wave);
    world.host().Seconds(9.9);
    EXPECT_EQ(livePickups(), 0);
    world.host().Seconds(0.2);
    EXPECT_EQ(livePickups(), 1);
}

// A pool smaller than the drops in play: an entry still falling is passed over, the drop goes to the
// next free one, and with none free the drop is skipped; no enemy ever jumps back up while in play.
TEST(W_Fall_Base, APoolEntryStillFallingIsNeverDroppedAgain) {
    FallWorld world;
    auto& wave = world.Make<W_Fall_Random>(WaveType::FALL_RANDOM, {}, 4);
    ASSERT_EQ(wave.enemies.size(), 4u);
    world.Start(wave);
    std::map<NormalEnemyBase*, float> lastY;
    bool killed = false;
    while (world.SinceStart() < 15) {
        const size_t before = world.drops.size();
        world.host().Frame();
        for (const auto& e : wave.enemies) {
            if (e->isDeath) {
                lastY.erase(e.get());
                continue;
            }
            const float y = e->transform().position().y;
            const auto seen = lastY.find(e.get());
            // Dropped this frame (at the top), or lower than a frame ago.
            if (seen != lastY.end() && world.drops.size() == before) {
                EXPECT_LT(y, seen->second) << world.SinceStart();
            }
            lastY[e.get()] = y;
        }
        EXPECT_LE(FallWorld::InPlay(wave), 4);
        // At 4 s all four are falling (the first leaves at 5.8 s): the drop of 4.0 s is skipped; kill the
        // third, and the drop of 4.8 s takes it although the rotation points at the first.
        if (!killed && world.SinceStart() >= 4.4) {
            EXPECT_EQ(world.drops.size(), 4u);
            EXPECT_EQ(FallWorld::InPlay(wave), 4);
            wave.enemies[2]->OnDamage(DamageInfor{1000});
            killed = true;
        }
    }
    ASSERT_GE(world.drops.size(), 5u);
    EXPECT_EQ(world.drops[4].enemy, wave.enemies[2].get());
    EXPECT_NEAR(world.drops[4].at - world.startedAt, 4.8, 0.05);
    // Eighteen drop times, but never more than four ducks at once: some were skipped.
    EXPECT_LT(world.drops.size(), 18u);
    ASSERT_TRUE(world.host().Until([&] { return wave.IsOver(); }, 60 * 10));
}

TEST(W_Fall_Base, AnEnemyTheTableLacksIsNamedAndTheWaveDropsNothingForItsTime) {
    FallWorld world;
    eng::LogCapture log;
    Wave_Data d;
    d.name = "fall_bad";
    d.type = WaveType::FALL_RANDOM;
    d.bossId = 4242;
    auto* wave = dynamic_cast<W_Fall_Random*>(Wave::Build(d, &world.enemies.player->node()));
    ASSERT_NE(wave, nullptr);
    struct Caller : eng::Behaviour {};
    auto init = [](Wave* w) -> eng::Routine { co_await w->Init(); };
    world.enemies.player->node().AddComponent<Caller>().StartRoutine(init(wave));
    world.host().Seconds(0.5);
    EXPECT_TRUE(log.Contains("Falling wave \"fall_bad\" drops enemy 4242, which the enemy table does not have"));
    EXPECT_TRUE(wave->enemies.empty());
    wave->SetupWave();
    world.Start(*wave);
    world.host().Seconds(14.9);
    EXPECT_FALSE(wave->IsOver());
    world.host().Seconds(0.2);
    EXPECT_TRUE(wave->IsOver());
    EXPECT_TRUE(world.drops.empty());
}

}  // namespace
}  // namespace orbitwing
