// The three-enemy dive driven frame by frame with real ducks: its clock, its random pick, the path of a
// diver from its line-up point to the side of its slot and back, the formation that stops diving below
// three enemies, and divers that die or are called back mid-dive.
#include "game/wave/W_Attack_3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/core/DamageInfor.h"
#include "game/wave/Enemy_Controled_Attack_3.h"
#include "tests/game/wave/FormationWorld.h"

namespace orbitwing {
namespace {

using test::Enemies;
using test::FormationWorld;
using test::InSortie;
using DiveStage = Enemy_Controled_Attack3_Stage;

constexpr float kDiveEps = 1e-4f;

void ExpectAt(eng::Vec3 got, eng::Vec3 want, float eps = kDiveEps) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

Enemy_Controled_Attack_3& DiveOf(NormalEnemyBase& e) { return *dynamic_cast<Enemy_Controled_Attack_3*>(e.controlled.get()); }

void KillDuck(NormalEnemyBase& e) { e.OnDamage(DamageInfor{e.hp}); }

TEST(W_Attack_3, TheFirstDiveComesHalfAWaitIntoTheSwayThenOneEveryWait) {
    FormationWorld world;
    auto& wave = world.PlayUntilSway<W_Attack_3>(FormationWorld::Row(WaveType::ATK_3, 6));
    const double frame = world.host().frameTime();
    EXPECT_EQ(wave.aliveEnemies.size(), 6u);
    const double first = world.SecondsUntil([&] { return !InSortie(wave).empty(); });
    EXPECT_NEAR(first, 2.75, 1.5 * frame);
    EXPECT_EQ(InSortie(wave).size(), 3u);
    EXPECT_EQ(wave.usedEnemies.size(), 3u);
    // A dive takes 4 s; everyone is back idling in the formation before the next one.
    world.host().Seconds(4.2);
    EXPECT_TRUE(InSortie(wave).empty());
    for (NormalEnemyBase* e : Enemies(wave)) {
        EXPECT_EQ(e->currentState, e->idleState);
        EXPECT_EQ(e->transform().parent(), &wave.transform());
    }
    const double second = world.SecondsUntil([&] { return !InSortie(wave).empty(); });
    EXPECT_NEAR(4.2 + second, 5.5, 2 * frame);
    EXPECT_EQ(InSortie(wave).size(), 3u);
}

// The divers of the first four dives, by spawn index.
std::vector<std::set<int>> Picks(uint64_t seed) {
    FormationWorld world(seed);
    auto& wave = world.PlayUntilSway<W_Attack_3>(FormationWorld::Row(WaveType::ATK_3, 6));
    std::vector<std::set<int>> picks;
    for (int dive = 0; dive < 4; ++dive) {
        world.SecondsUntil([&] { return !InSortie(wave).empty(); });
        const std::vector<int> now = InSortie(wave);
        picks.emplace_back(now.begin(), now.end());
        EXPECT_EQ(picks.back().size(), 3u) << "three distinct divers";
        world.host().Seconds(4.5);  // past the dive's end
    }
    return picks;
}

TEST(W_Attack_3, TheDiversAreThreeDistinctEnemiesDrawnFromTheGameplayStream) {
    const std::vector<std::set<int>> a = Picks(11);
    EXPECT_EQ(Picks(11), a);  // the same seed picks the same divers
    EXPECT_NE(Picks(12), a);
    EXPECT_GT(std::set<std::set<int>>(a.begin(), a.end()).size(), 1u);  // not the same three each time
}

TEST(W_Attack_3, ADiverLinesUpDivesWaitsOffItsSlotsSideAndFliesBackIntoItsSlot) {
    FormationWorld world;
    world.player().transform().SetPosition({0.7f, -2, 0});
    auto& wave = world.PlayUntilSway<W_Attack_3>(FormationWorld::Row(WaveType::ATK_3, 6));
    const float H = 10, W = 5.625f;
    world.SecondsUntil([&] { return !InSortie(wave).empty(); });
    ASSERT_EQ(wave.usedEnemies.size(), 3u);
    // In pick order: 1 right of the player and half a unit up, on the player's line, 1 left and up.
    const eng::Vec3 base{0.7f, 0 + 0.4f * H, 0};
    const eng::Vec3 lineUp[3] = {base + eng::Vec3{1, 0.5f, 0}, base, base + eng::Vec3{-1, 0.5f, 0}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        NormalEnemyBase& diver = *wave.usedEnemies[i];
        Enemy_Controled_Attack_3& dive = DiveOf(diver);
        const eng::Vec3 slot = dive.originPos;
        ExpectAt(dive.param.startPos, lineUp[i]);
        EXPECT_EQ(diver.transform().parent(), nullptr);
        EXPECT_FLOAT_EQ(dive.retreatPos.x, slot.x < 0 ? -0.7f * W : 0.7f * W);  // off its slot's side
        EXPECT_GT(std::abs(dive.retreatPos.x), W / 2);
    }
    // Follow the first diver through its stages.
    NormalEnemyBase& diver = *wave.usedEnemies[0];
    Enemy_Controled_Attack_3& dive = DiveOf(diver);
    const eng::Vec3 slot = dive.originPos;
    DiveStage seen = DiveStage::START;
    std::vector<DiveStage> order{DiveStage::START};
    double back = 0;
    for (int f = 0; f < 400 && diver.currentState == &dive; ++f) {
        world.host().Frame();
        back += world.host().frameTime();
        if (diver.currentState != &dive || dive.stage == seen) continue;
        seen = dive.stage;
        order.push_back(seen);
        const eng::Vec3 at = diver.transform().position();
        if (seen == DiveStage::ATTACK) ExpectAt(at, lineUp[0]);
        if (seen == DiveStage::RETREAT) ExpectAt(at, lineUp[0] + eng::Vec3{0, -H, 0});  // one screen height down
        if (seen == DiveStage::TOORIGIN) ExpectAt(at, dive.retreatPos);
    }
    EXPECT_EQ(order, (std::vector<DiveStage>{DiveStage::START, DiveStage::ATTACK, DiveStage::RETREAT, DiveStage::TOORIGIN}));
    EXPECT_NEAR(back, 1 + 1.5 + 0.5 + 1, 5 * world.host().frameTime());
    EXPECT_EQ(diver.currentState, diver.idleState);
    EXPECT_EQ(diver.transform().parent(), &wave.transform());
    ExpectAt(diver.transform().localPosition(), slot);
}

TEST(W_Attack_3, BelowThreeEnemiesTheFormationNeverDivesAndKeepsSwaying) {
    for (int left : {2, 3}) {
        SCOPED_TRACE(left);
        FormationWorld world;
        auto& wave = world.PlayUntilSway<W_Attack_3>(FormationWorld::Row(WaveType::ATK_3, 6));
        std::vector<NormalEnemyBase*> all = Enemies(wave);
        for (int i = left; i < 6; ++i) KillDuck(*all[static_cast<size_t>(i)]);
        std::vector<eng::Vec3> slots;
        for (int i = 0; i < left; ++i) slots.push_back(all[static_cast<size_t>(i)]->transform().localPosition());
        float lo = 0, hi = 0;
        bool dived = false;
        for (int f = 0; f < 20 * 60; ++f) {
            world.host().Frame();
            dived = dived || !InSortie(wave).empty();
            lo = std::min(lo, wave.transform().position().x);
            hi = std::max(hi, wave.transform().position().x);
            if (dived) break;
        }
        EXPECT_EQ(dived, left == 3);
        if (left == 2) {
            EXPECT_GT(hi - lo, 0.95f);  // the full sway (it turns within 0.01 of each end), with them in it
            for (int i = 0; i < left; ++i) {
                NormalEnemyBase& e = *all[static_cast<size_t>(i)];
                EXPECT_EQ(e.transform().parent(), &wave.transform());
                EXPECT_EQ(e.transform().localPosition(), slots[static_cast<size_t>(i)]);
                EXPECT_EQ(e.currentState, e.idleState);
            }
            EXPECT_TRUE(wave.usedEnemies.empty());
        }
    }
}

TEST(W_Attack_3, DiversLeaveAndRejoinTheirFormationWithoutAJump) {
    FormationWorld world;
    auto& wave = world.PlayUntilSway<W_Attack_3>(FormationWorld::Row(WaveType::ATK_3, 6));
    test::JumpWatch watch(wave);
    for (int f = 0; f < 13 * 60; ++f) {
        world.host().Frame();
        watch.Look();
    }
    EXPECT_EQ(watch.changes, 12);  // two dives of three, out and back
    EXPECT_LT(watch.largestStep, 0.2f);
}

TEST(W_Attack_3, ADiverCalledBackMidDiveRejoinsAtItsSlot) {
    FormationWorld world;
    auto& wave = world.PlayUntilSway<W_Attack_3>(FormationWorld::Row(WaveType::ATK_3, 6));
    world.SecondsUntil([&] { return !InSortie(wave).empty(); });
    world.host().Seconds(1.5);  // diving
    NormalEnemyBase& diver = *wave.usedEnemies[1];
    const eng::Vec3 slot = DiveOf(diver).originPos;
    ASSERT_EQ(DiveOf(diver).stage, DiveStage::ATTACK);
    diver.ToIdle();
    EXPECT_EQ(diver.transform().parent(), &wave.transform());
    EXPECT_EQ(diver.transform().localPosition(), slot);
}

TEST(W_Attack_3, ADiverKilledMidDiveStaysDeadAndTheWaveStillEndsAndTearsDown) {
    FormationWorld world;
    auto& wave = world.PlayUntilSway<W_Attack_3>(FormationWorld::Row(WaveType::ATK_3, 6));
    world.SecondsUntil([&] { return !InSortie(wave).empty(); });
    world.host().Seconds(1.5);
    eng::Ref<NormalEnemyBase> victim = wave.usedEnemies[0];
    KillDuck(*victim);
    EXPECT_TRUE(victim->isDeath);
    EXPECT_EQ(victim->transform().parent(), nullptr);  // fell where it was hit, out of the formation
    EXPECT_FALSE(victim->node().activeSelf());
    world.host().Seconds(3);
    EXPECT_TRUE(InSortie(wave).empty());
    EXPECT_EQ(victim->transform().parent(), nullptr);
    // The next dive picks among the five alive.
    world.SecondsUntil([&] { return !InSortie(wave).empty(); });
    EXPECT_EQ(wave.aliveEnemies.size(), 5u);
    for (const eng::Ref<NormalEnemyBase>& d : wave.usedEnemies) EXPECT_FALSE(d == victim);
    world.host().Seconds(1.5);
    std::vector<eng::Ref<eng::Node>> nodes;
    for (NormalEnemyBase* e : Enemies(wave)) nodes.emplace_back(&e->node());
    for (NormalEnemyBase* e : Enemies(wave)) {
        if (e->isDeath) continue;
        EXPECT_FALSE(wave.IsOver());
        KillDuck(*e);
    }
    EXPECT_TRUE(wave.IsOver());
    eng::Ref<eng::Node> waveNode(&wave.node());
    wave.OnOver();
    world.host().Frame();
    EXPECT_FALSE(waveNode);
    for (const eng::Ref<eng::Node>& n : nodes) EXPECT_FALSE(n);  // the detached ones too
}

}  // namespace
}  // namespace orbitwing
