// The five-enemy lunge driven frame by frame with real ducks: who lunges and when, the band they climb
// to beside the player, the lunge's end fixed where the player was when it began, enemies still on a
// lunge left out of the next pick, and an enemy lunging from the player's own position.
#include "game/wave/W_Attack_Pingpong.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "game/core/DamageInfor.h"
#include "game/wave/Enemy_Controled_Pingpong.h"
#include "tests/game/wave/FormationWorld.h"

namespace orbitwing {
namespace {

using test::Enemies;
using test::FormationWorld;
using test::InSortie;
using LungeStage = Enemy_Controled_PingPong_Stage;

Enemy_Controled_Pingpong& LungeOf(NormalEnemyBase& e) { return *dynamic_cast<Enemy_Controled_Pingpong*>(e.controlled.get()); }

TEST(W_Attack_Pingpong, UpToFiveLungeOneSecondIntoTheSwayThenEveryTwo) {
    FormationWorld world;
    auto& wave = world.PlayUntilSway<W_Attack_Pingpong>(FormationWorld::Row(WaveType::ATK_PINGPONG, 8));
    const double first = world.SecondsUntil([&] { return !InSortie(wave).empty(); });
    EXPECT_NEAR(first, 1, 1.5 * world.host().frameTime());
    const std::vector<int> lunging = InSortie(wave);
    EXPECT_EQ(lunging.size(), 5u);
    // Two seconds on, only the three that stayed home can join; the five keep to their first lunge.
    world.host().Seconds(2.05);
    const std::vector<int> now = InSortie(wave);
    EXPECT_GE(now.size(), 5u);
    for (int i : lunging) {
        EXPECT_NE(std::find(now.begin(), now.end(), i), now.end());
        EXPECT_NE(LungeOf(*Enemies(wave)[static_cast<size_t>(i)]).stage, LungeStage::START);
    }
}

struct BandCase {
    float playerX;
    float minX, maxX;  // the band, within the view's edges (±2.8125)
};

TEST(W_Attack_Pingpong, LungersClimbToABandWithinTwoOfThePlayerInsideTheView) {
    const BandCase cases[] = {{0, -2, 2}, {1, -1, 2.8125f}, {2.5f, 0.5f, 2.8125f}, {-2.5f, -2.8125f, -0.5f}};
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.playerX);
        FormationWorld world;
        world.player().transform().SetPosition({c.playerX, -2, 0});
        auto& wave = world.PlayUntilSway<W_Attack_Pingpong>(FormationWorld::Row(WaveType::ATK_PINGPONG, 6));
        world.SecondsUntil([&] { return !InSortie(wave).empty(); });
        for (int i : InSortie(wave)) {
            Enemy_Controled_Pingpong& lunge = LungeOf(*Enemies(wave)[static_cast<size_t>(i)]);
            EXPECT_FLOAT_EQ(lunge.param.minX, c.minX);
            EXPECT_FLOAT_EQ(lunge.param.maxX, c.maxX);
            EXPECT_FLOAT_EQ(lunge.param.startY, 0 + 0.3f * 10);
            EXPECT_GE(lunge.startGotoPos.x, c.minX);
            EXPECT_LE(lunge.startGotoPos.x, c.maxX);
            EXPECT_FLOAT_EQ(lunge.startGotoPos.y, 3);
        }
    }
}

TEST(W_Attack_Pingpong, ALungeEndsBeyondWhereThePlayerWasWhenItBeganWhateverThePlayerDoes) {
    FormationWorld world;
    world.player().transform().SetPosition({1, -2, 0});
    auto& wave = world.PlayUntilSway<W_Attack_Pingpong>(FormationWorld::Row(WaveType::ATK_PINGPONG, 6));
    world.SecondsUntil([&] { return !InSortie(wave).empty(); });
    NormalEnemyBase& lunger = *Enemies(wave)[static_cast<size_t>(InSortie(wave)[0])];
    Enemy_Controled_Pingpong& lunge = LungeOf(lunger);
    const eng::Vec3 slot = lunge.originPos;
    world.SecondsUntil([&] { return lunge.stage == LungeStage::ATTACK; });
    const eng::Vec3 from = lunger.transform().position();
    EXPECT_NEAR(from.x, lunge.startGotoPos.x, 1e-4);
    EXPECT_NEAR(from.y, lunge.startGotoPos.y, 1e-4);
    const eng::Vec3 player{1, -2, 0};
    const eng::Vec3 want = player + (player - from).Normalized() * 1.5f;
    EXPECT_NEAR(lunge.attackPoint.x, want.x, 1e-4);
    EXPECT_NEAR(lunge.attackPoint.y, want.y, 1e-4);
    EXPECT_NEAR((lunge.attackPoint - player).Length(), 1.5f, 1e-4);
    world.player().transform().SetPosition({-2, -4, 0});  // the player dodges
    world.SecondsUntil([&] { return lunge.stage == LungeStage::RETREAT; });
    const eng::Vec3 end = lunger.transform().position();
    EXPECT_NEAR(end.x, want.x, 1e-4);
    EXPECT_NEAR(end.y, want.y, 1e-4);
    const double back = world.SecondsUntil([&] { return lunger.currentState == lunger.idleState; });
    EXPECT_NEAR(back, 2, 2 * world.host().frameTime());
    EXPECT_EQ(lunger.transform().parent(), &wave.transform());
    EXPECT_EQ(lunger.transform().localPosition(), slot);
}

TEST(W_Attack_Pingpong, EnemiesStillOnALungeSitThePickOut) {
    FormationWorld world;
    auto& wave = world.PlayUntilSway<W_Attack_Pingpong>(FormationWorld::Row(WaveType::ATK_PINGPONG, 3));
    std::vector<NormalEnemyBase*> all = Enemies(wave);
    std::map<NormalEnemyBase*, int> entries;
    std::map<NormalEnemyBase*, LungeStage> last;
    std::map<NormalEnemyBase*, bool> wasOut;
    int restarts = 0;
    // 1 s to the first pick, 5 s a lunge: the picks at 3 s and 5 s find all three busy; 7 s takes them again.
    for (int f = 0; f < static_cast<int>(7.5 * 60); ++f) {
        world.host().Frame();
        for (NormalEnemyBase* e : all) {
            const bool out = e->currentState == e->controlled.get();
            const LungeStage stage = LungeOf(*e).stage;
            if (out && !wasOut[e]) ++entries[e];
            if (out && wasOut[e] && stage == LungeStage::START && last[e] != LungeStage::START) ++restarts;
            wasOut[e] = out;
            last[e] = stage;
        }
    }
    EXPECT_EQ(restarts, 0);
    for (NormalEnemyBase* e : all) EXPECT_EQ(entries[e], 2);
}

TEST(W_Attack_Pingpong, LungersLeaveAndRejoinTheirFormationWithoutAJump) {
    FormationWorld world;
    auto& wave = world.PlayUntilSway<W_Attack_Pingpong>(FormationWorld::Row(WaveType::ATK_PINGPONG, 6));
    test::JumpWatch watch(wave);
    for (int f = 0; f < 10 * 60; ++f) {
        world.host().Frame();
        watch.Look();
    }
    EXPECT_GE(watch.changes, 10);
    EXPECT_LT(watch.largestStep, 0.2f);
}

// An enemy whose band point is the player's own position has no direction to lunge in: it stays on
// the player instead of flying off to nowhere.
TEST(Enemy_Controled_Pingpong, ALungeFromThePlayersOwnPositionEndsOnThePlayer) {
    test::EnemyWorld world;
    PlayerDumo& marker = world.player->node().AddComponent<PlayerDumo>();
    marker.transform().SetPosition({0.5f, -2, 0});
    eng::Node& formation = eng::Node::Create("formation");
    auto& duck = world.Spawned(1, {0, 2});
    duck.transform().SetParent(&formation.transform(), true);
    duck.controlled = std::make_unique<Enemy_Controled_Pingpong>(duck);
    Enemy_Controled_PingPong_Param band{0.5f, 0.5f, -2, &formation};
    duck.ToCustomStage(duck.controlled.get(), &std::as_const(band));
    auto& lunge = LungeOf(duck);
    world.field.host().Until([&] { return lunge.stage == LungeStage::ATTACK; }, 200);
    EXPECT_EQ(lunge.attackPoint, (eng::Vec3{0.5f, -2, 0}));
    world.Seconds(2.1);
    EXPECT_EQ(lunge.stage, LungeStage::RETREAT);
    EXPECT_FALSE(std::isnan(duck.transform().position().x));
}

}  // namespace
}  // namespace orbitwing
