// The plain path waves: enemies built under the wave one step apart, hidden and parked on their paths,
// still until the start, markers at their distinct start points, the arrival and the sway, the end of
// the wave when every enemy is dead, and the bad records it leaves out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "game/core/DamageInfor.h"
#include "game/wave/W_ClearOut.h"
#include "game/wave/WaveNotifyManager.h"
#include "tests/game/wave/TestDuck.h"
#include "tests/game/wave/WaveWorld.h"

namespace orbitwing {

namespace {

using test::Follow;
using test::Segment;
using test::TestDuck;
using test::WaveWorld;

// Three enemies in from the top-left, the first two from one point, the third after a 1 s wait.
Wave_Data ThreeDucks(float finishFollowTime = 2) {
    Wave_Data d;
    d.type = WaveType::CLEAR_OUT;
    d.finishFollowTime = finishFollowTime;
    d.paths = {Segment(1, {-2, 6}, {-1, 3}), Segment(2, {-2, 6}, {0, 3}), Segment(3, {2, 6}, {1, 3})};
    d.followers = {Follow({1}, {0}), Follow({2}, {0}), Follow({3}, {1})};
    return d;
}

TestDuck& Duck(W_ClearOut& wave, int i) { return *dynamic_cast<TestDuck*>(wave.enemies[static_cast<size_t>(i)].get()); }
bool Shown(TestDuck& duck) { return duck.node().FindChild("Render")->activeSelf(); }

int LiveMarkers() {
    int n = 0;
    for (const auto& m : WaveNotifyManager::ins().notifiers) n += m->node().activeSelf() ? 1 : 0;
    return n;
}

TEST(W_ClearOut, ANewWaveWaitsInactiveUntilItsStart) {
    WaveWorld world;
    auto* wave = dynamic_cast<W_ClearOut*>(world.Build(ThreeDucks()));
    ASSERT_NE(wave, nullptr);
    EXPECT_FALSE(wave->node().activeSelf());
    const double begin = eng::Time::time();
    world.SetUpAndSpawn(*wave);
    // One step before the first enemy, then one after each (a step ends on the frame that passes it).
    const double took = eng::Time::time() - begin;
    EXPECT_GE(took, 4 * Wave::wait);
    EXPECT_LE(took, 4 * (Wave::wait + world.host().frameTime()));
    ASSERT_EQ(wave->enemies.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        TestDuck& duck = Duck(*wave, i);
        EXPECT_EQ(duck.node().parent(), &wave->node());
        EXPECT_FALSE(Shown(duck));
    }
    EXPECT_EQ(Duck(*wave, 0).transform().position(), (eng::Vec3{-2, 6, 0}));  // parked on its first path
    EXPECT_EQ(Duck(*wave, 2).transform().position(), (eng::Vec3{2, 6, 0}));
    EXPECT_EQ(wave->waitTime, 2);
    EXPECT_EQ(LiveMarkers(), 2);  // two distinct start points

    world.host().Seconds(3);  // spawned but not started: nothing moves
    EXPECT_EQ(Duck(*wave, 0).transform().position(), (eng::Vec3{-2, 6, 0}));
    EXPECT_FALSE(Shown(Duck(*wave, 0)));
    EXPECT_FALSE(wave->moveAround);

    wave->StartWave();
    world.host().Frame(2);
    EXPECT_TRUE(Shown(Duck(*wave, 0)));
    EXPECT_NE(Duck(*wave, 0).transform().position(), (eng::Vec3{-2, 6, 0}));
    EXPECT_FALSE(Shown(Duck(*wave, 2)));  // still waiting out its second
    EXPECT_EQ(Duck(*wave, 2).transform().position(), (eng::Vec3{2, 6, 0}));
    world.host().Seconds(1);
    EXPECT_TRUE(Shown(Duck(*wave, 2)));
}

TEST(W_ClearOut, AWaveWithoutEnemiesIsOverAtTheFirstPoll) {
    WaveWorld world;
    Wave_Data empty;
    empty.type = WaveType::CLEAR_OUT;
    Wave* wave = world.Build(empty);
    ASSERT_NE(wave, nullptr);
    world.SetUpAndSpawn(*wave);
    wave->StartWave();
    EXPECT_TRUE(wave->IsOver());
}

TEST(W_ClearOut, TheWaveIsOverWhenEveryEnemyIsDeadAndThenTearsDown) {
    WaveWorld world;
    auto* wave = dynamic_cast<W_ClearOut*>(world.Build(ThreeDucks()));
    world.SetUpAndSpawn(*wave);
    wave->StartWave();
    world.host().Seconds(0.5);
    std::vector<eng::Ref<eng::Node>> ducks;
    for (EnemyBase* e : wave->GetAllEnemies()) ducks.emplace_back(&e->node());
    ASSERT_EQ(ducks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(wave->IsOver());
        Duck(*wave, i).OnDamage(DamageInfor{1000});
    }
    EXPECT_TRUE(wave->IsOver());
    eng::Ref<eng::Node> waveNode(&wave->node());
    wave->OnOver();
    world.host().Frame();
    EXPECT_FALSE(waveNode);
    for (const auto& d : ducks) EXPECT_FALSE(d);
}

// The arrival is counted from StartWave, however long the wave waited spawned before it.
TEST(W_ClearOut, TheSwayStartsFinishFollowTimeAfterTheStartAndStaysWithinItsRange) {
    WaveWorld world(0.125);  // frames of an exact eighth of a second
    auto* wave = dynamic_cast<W_ClearOut*>(world.Build(ThreeDucks(2)));
    world.SetUpAndSpawn(*wave);
    world.host().Seconds(5);
    EXPECT_FALSE(wave->moveAround);
    wave->StartWave();
    world.host().Frame(15);  // 1.875 s
    EXPECT_FALSE(wave->moveAround);
    EXPECT_EQ(Duck(*wave, 0).idle.entered, 0);
    EXPECT_EQ(wave->transform().position(), (eng::Vec3{}));
    const bool firstRight = wave->isRight;
    world.host().Frame();  // 2.0 s
    EXPECT_TRUE(wave->moveAround);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Duck(*wave, i).idle.entered, 1);
    EXPECT_FLOAT_EQ(wave->transform().position().x, firstRight ? 0.0625f : -0.0625f);  // 0.5 u/s

    // Ten seconds of sway: between -0.5 and 0.5, turning at each end, never faster than 0.5 u/s.
    float lo = 0, hi = 0, previous = wave->transform().position().x;
    int turns = 0;
    float lastStep = firstRight ? 1.0f : -1.0f;
    for (int f = 0; f < 80; ++f) {
        world.host().Frame();
        const float x = wave->transform().position().x;
        EXPECT_EQ(wave->transform().position().y, 0);
        EXPECT_LE(std::abs(x - previous), 0.0625f + 1e-6f);
        if (x != previous) {
            if ((x - previous) * lastStep < 0) ++turns;
            lastStep = x - previous;
        }
        lo = std::min(lo, x);
        hi = std::max(hi, x);
        previous = x;
    }
    EXPECT_FLOAT_EQ(lo, -0.5f);
    EXPECT_FLOAT_EQ(hi, 0.5f);
    EXPECT_GE(turns, 4);  // 10 s at 0.5 u/s over a 1-unit range
    EXPECT_EQ(Duck(*wave, 0).idle.entered, 1);  // idled once
}

TEST(W_ClearOut, TheSwaysFirstHeadingIsDrawnAtCreation) {
    WaveWorld world;
    int right = 0;
    for (int i = 0; i < 40; ++i) {
        auto* wave = dynamic_cast<W_ClearOut*>(world.Build(ThreeDucks()));
        EXPECT_EQ(wave->left, (eng::Vec2{-0.5f, 0}));
        EXPECT_EQ(wave->right, (eng::Vec2{0.5f, 0}));
        right += wave->isRight ? 1 : 0;
    }
    EXPECT_GT(right, 5);
    EXPECT_LT(right, 35);
}

// The set-up routine is its caller's; a wave destroyed halfway (its battle ended) stops building.
TEST(W_ClearOut, AWaveDestroyedDuringItsSetUpStopsBuilding) {
    WaveWorld world;
    auto* wave = dynamic_cast<W_ClearOut*>(world.Build(ThreeDucks()));
    bool done = false;
    struct Caller : eng::Behaviour {};
    auto init = [](Wave* w, bool* finished) -> eng::Routine {
        co_await w->Init();
        *finished = true;
    };
    world.level().AddComponent<Caller>().StartRoutine(init(wave, &done));
    world.host().Frame(3);  // one or two enemies built
    eng::Destroy(wave->node());
    world.host().Frame(20);
    EXPECT_TRUE(done);
    EXPECT_EQ(world.level().childCount(), 0);
}

TEST(W_ClearOut, AnEnemyIdTheTableLacksIsLeftOutAndNamed) {
    WaveWorld world;
    eng::LogCapture log;
    Wave_Data d = ThreeDucks();
    d.followers[1].enemyId = 42;
    auto* wave = dynamic_cast<W_ClearOut*>(world.Build(d));
    world.SetUpAndSpawn(*wave);
    EXPECT_EQ(wave->enemies.size(), 2u);
    EXPECT_TRUE(log.Contains("names enemy 42, which the enemy table does not have")) << log.lines().size();
}

}  // namespace

}  // namespace orbitwing
