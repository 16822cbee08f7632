// The wave tester (one wave file on its own: set up, spawn after 1 s, start 1 s later; only the kinds
// it knows) and the electric links' line pool, sized by the wave at set-up under the links' object.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/time/Time.h"
#include "game/wave/W_ClearOut.h"
#include "game/wave/W_Exit_Electric_Param.h"
#include "game/wave/W_Ext_Electric.h"
#include "game/wave/WaveTester.h"
#include "tests/game/wave/TestDuck.h"
#include "tests/game/wave/WaveWorld.h"

namespace orbitwing {

namespace {

using test::TestDuck;
using test::WaveWorld;

TEST(WaveTester, SetsUpAWaveThenSpawnsItAfterASecondAndStartsItASecondLater) {
    WaveWorld world(0.125);
    WaveTester& tester = eng::Node::Create("WaveTester").AddComponent<WaveTester>();
    tester.waveName = "tester_pair";
    world.host().Frame();
    ASSERT_TRUE(tester.wave);
    auto* wave = dynamic_cast<W_ClearOut*>(tester.wave.get());
    ASSERT_NE(wave, nullptr);
    // Two enemies existing while the wave is still inactive marks the end of set-up; the
    // one-second waits are measured from here.
    ASSERT_TRUE(world.host().Until([&] { return wave->enemies.size() == 2 && !wave->node().activeSelf(); }, 20));
    const double setUpAt = eng::Time::time();
    auto* duck = dynamic_cast<TestDuck*>(wave->enemies[0].get());
    EXPECT_EQ(duck->node().parent(), &wave->node());
    // Set-up makes the enemies but does not send them along their paths.
    EXPECT_FALSE(duck->spawn.isFollow);
    ASSERT_TRUE(world.host().Until([&] { return duck->spawn.isFollow; }, 100));  // spawned
    // Until sees a change only after a whole frame of 0.125 s, so a 1 s wait may read one frame
    // off; 0.13 is just over that.
    EXPECT_NEAR(eng::Time::time() - setUpAt, 1, 0.13);
    // Spawning must not start the wave: the enemy already follows its path while the wave's own
    // node stays inactive.
    EXPECT_FALSE(tester.started);
    EXPECT_FALSE(wave->node().activeSelf());
    const double spawnedAt = eng::Time::time();
    ASSERT_TRUE(world.host().Until([&] { return tester.started; }, 100));
    EXPECT_NEAR(eng::Time::time() - spawnedAt, 1, 0.13);
    EXPECT_TRUE(wave->isStart);
    EXPECT_TRUE(wave->node().activeSelf());
    // Long enough for the enemies to reach the end of their paths, after which the wave moves them
    // around.
    world.host().Seconds(2);
    EXPECT_TRUE(wave->moveAround);
    EXPECT_EQ(duck->spawn.endFollowCount, 1);  // arrived, once
}

TEST(WaveTester, RefusesTheKindsItDoesNotPlay) {
    EXPECT_TRUE(WaveTester::Supports(WaveType::CLEAR_OUT));
    EXPECT_TRUE(WaveTester::Supports(WaveType::FALL_FIXED_PATTERN));
    EXPECT_FALSE(WaveTester::Supports(WaveType::SPIN_2));
    // The electric variant is refused although plain CLEAR_OUT is played.
    EXPECT_FALSE(WaveTester::Supports(WaveType::CLEAR_OUT_ELECTRIC));
    WaveWorld world;
    eng::LogCapture log;
    WaveTester& tester = eng::Node::Create("WaveTester").AddComponent<WaveTester>();
    tester.waveName = "tester_spin2";
    // An accepted wave would have been spawned and started after about 2 s, so 3 s also catches
    // one that is built late.
    world.host().Seconds(3);
    EXPECT_FALSE(tester.wave);
    EXPECT_TRUE(log.Contains("The wave tester does not play wave kind 4 (\"tester_spin2\")"));
}

TEST(W_Ext_Electric, MakesOneLinePerEnemyUnderItsOwnObject) {
    WaveWorld world;
    eng::Node& waveNode = eng::Node::Create("wave");
    waveNode.SetActive(false);  // set up while the wave still waits
    eng::Node& extNode = eng::Node::Create("ELECTRIC", &waveNode);
    W_Ext_Electric& ext = extNode.AddComponent<W_Ext_Electric>();
    // Set before Setup, because that call makes the lines.
    ext.linePar = "Fx/Test_Line";
    EXPECT_EQ(ext.GetExtType(), W_Ext_Type::ELECTRIC);
    W_Exit_Electric_Param param;
    param.count = 6;
    ext.Setup(param);
    ASSERT_EQ(ext.pool.list().size(), 6u);
    for (const auto& line : ext.pool.list()) {
        ASSERT_TRUE(line);
        EXPECT_EQ(line->node().parent(), &extNode);
        // activeSelf is the line's own flag, so this holds apart from the wave above it being
        // inactive.
        EXPECT_FALSE(line->node().activeSelf());
    }
    eng::LogCapture log;
    // The base parameter type has no count, so Setup has to notice which type it was given and log
    // the lack.
    ext.Setup(W_Ext_Setup_Param{});
    EXPECT_TRUE(log.Contains("without a line count"));
}

}  // namespace

}  // namespace orbitwing
