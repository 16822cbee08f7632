// What every spin formation must survive: a formation whose enemies are all gone when it takes over, or
// too few to fill its circles (no division by zero, no NaN positions), and an enemy killed while the
// formation runs (it leaves cleanly; the rest fly on; the wave ends when the last one falls).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/wave/W_Spin_1.h"
#include "game/wave/W_Spin_2.h"
#include "game/wave/W_Spin_3.h"
#include "game/wave/W_Spin_Center.h"
#include "tests/game/wave/SpinWorld.h"

namespace orbitwing {

namespace {

using test::SpinWorld;

struct Kind {
    const char* name;
    WaveType type;
    std::function<W_MoveTo&(SpinWorld&, const Wave_Data&)> start;
    std::function<bool(W_MoveTo&)> takenOver;  // the formation has laid its enemies out
};

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"W_Spin_1", WaveType::SPIN_1,
         [](SpinWorld& w, const Wave_Data& d) -> W_MoveTo& { return w.Start<W_Spin_1>(d); },
         [](W_MoveTo& w) { return dynamic_cast<W_Spin_1&>(w).isSpin; }},
        {"W_Spin_2", WaveType::SPIN_2,
         [](SpinWorld& w, const Wave_Data& d) -> W_MoveTo& { return w.Start<W_Spin_2>(d); },
         [](W_MoveTo& w) { return dynamic_cast<W_Spin_2&>(w).isSetup; }},
        {"W_Spin_3", WaveType::SPIN_3,
         [](SpinWorld& w, const Wave_Data& d) -> W_MoveTo& { return w.Start<W_Spin_3>(d); },
         [](W_MoveTo& w) { return dynamic_cast<W_Spin_3&>(w).isSetup; }},
        {"W_Spin_Center", WaveType::SPIN_CENTER,
         [](SpinWorld& w, const Wave_Data& d) -> W_MoveTo& { return w.Start<W_Spin_Center>(d); },
         [](W_MoveTo& w) { return dynamic_cast<W_Spin_Center&>(w).isSpin; }},
    };
    return kinds;
}

bool Finite(eng::Vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Every enemy killed on the way in: the take-over finds nobody and does nothing (the two-group
// formations used to divide by the size of an empty group here).
TEST(SpinFormations, AllEnemiesGoneWhenTheFormationTakesOver) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        SpinWorld world;
        W_MoveTo& wave = kind.start(world, SpinWorld::Ducks(kind.type, 6));
        world.host().Seconds(0.5);
        for (size_t i = 0; i < wave.enemies.size(); ++i) SpinWorld::Kill(SpinWorld::Enemy(wave, i));
        EXPECT_TRUE(wave.IsOver());
        ASSERT_TRUE(world.Until([&] { return kind.takenOver(wave); }, 5));
        world.host().Seconds(6);  // through the set-up and the running formation
        EXPECT_TRUE(Finite(wave.transform().position()));
    }
}

// A wave file without followers, left running although it is over.
TEST(SpinFormations, AnEmptyWaveRunsWithoutEnemies) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        SpinWorld world;
        W_MoveTo& wave = kind.start(world, SpinWorld::Ducks(kind.type, 0));
        EXPECT_TRUE(wave.IsOver());
        ASSERT_TRUE(world.Until([&] { return kind.takenOver(wave); }, 5));
        world.host().Seconds(6);
        EXPECT_TRUE(Finite(wave.transform().position()));
    }
}

// One to three enemies leave circles empty or with a single member: every enemy gets a real place.
TEST(SpinFormations, OneToThreeEnemiesFindFinitePlaces) {
    for (const Kind& kind : Kinds()) {
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(std::string(kind.name) + " with " + std::to_string(n));
            SpinWorld world;
            W_MoveTo& wave = kind.start(world, SpinWorld::Ducks(kind.type, n));
            ASSERT_TRUE(world.Until([&] { return kind.takenOver(wave); }, 5));
            world.host().Seconds(7);
            for (size_t i = 0; i < wave.enemies.size(); ++i) {
                const eng::Vec3 p = SpinWorld::Enemy(wave, i).transform().position();
                EXPECT_TRUE(Finite(p)) << i;
                EXPECT_LT(std::abs(p.x), 8) << i;
                EXPECT_LT(std::abs(p.y), 8) << i;
            }
        }
    }
}

// Killed in the middle of the formation's work: it is dead and hidden, the others keep moving, and the
// wave ends and tears down once the rest are killed too.
TEST(SpinFormations, AnEnemyKilledMidFormationLeavesCleanly) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        SpinWorld world;
        W_MoveTo& wave = kind.start(world, SpinWorld::Ducks(kind.type, 8));
        ASSERT_TRUE(world.Until([&] { return kind.takenOver(wave); }, 5));
        world.host().Seconds(0.5);  // mid-flight onto the circles
        NormalEnemyBase& victim = SpinWorld::Enemy(wave, 3);
        SpinWorld::Kill(victim);
        EXPECT_EQ(victim.currentState, victim.deadState);
        world.host().Seconds(4);  // on into the turning or charging
        EXPECT_FALSE(victim.node().activeSelf());
        EXPECT_FALSE(wave.IsOver());
        const eng::Vec2 at = SpinWorld::Pos(SpinWorld::Enemy(wave, 0));
        world.host().Seconds(0.5);
        EXPECT_NE(SpinWorld::Pos(SpinWorld::Enemy(wave, 0)), at);  // still flying in formation
        for (size_t i = 0; i < wave.enemies.size(); ++i) {
            EXPECT_EQ(SpinWorld::Enemy(wave, i).isDeath, i == 3) << i;
            EXPECT_TRUE(Finite(SpinWorld::Enemy(wave, i).transform().position())) << i;
        }
        for (size_t i = 0; i < wave.enemies.size(); ++i) SpinWorld::Kill(SpinWorld::Enemy(wave, i));
        EXPECT_TRUE(wave.IsOver());
        eng::Ref<eng::Node> waveNode(&wave.node());
        wave.OnOver();
        world.host().Frame(2);
        EXPECT_FALSE(waveNode);
    }
}

}  // namespace

}  // namespace orbitwing
