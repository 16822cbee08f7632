// The boss frame: the set-up from the boss record and the level's scales, the spawn descent and its
// rest, the attack rotation on the scaled pause, the drift's edge rules, the area-hit cap, the death
// with its freeze and pay-out, and a boss without attacks.
#include "game/boss/BossBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "game/boss/Boss_10.h"
#include "game/boss/MainBossDeadHandler.h"
#include "game/mission/MissionMaster.h"
#include "game/player/PickupPool.h"
#include "game/player/PlayerMaster.h"
#include "game/player/PlayerShoot.h"
#include "tests/game/boss/BossTestWorld.h"

namespace orbitwing {
namespace {

using test::BossTestWorld;
using test::ScaledLevel;

// A boss that registers no attacks.
class EmptyBoss : public BossBase {};

// A pooled pickup counts only while its reference still holds and its node is active in the
// hierarchy, so entries that stay in the pool's list without being in play are left out.
int ActivePickups(TK_Local_Pool<Pickup>& pool) {
    int n = 0;
    for (const eng::Ref<Pickup>& p : pool.list())
        if (p && p->node().activeInHierarchy()) ++n;
    return n;
}

TEST(BossBase, SetupTakesTheRecordsHitPointsAndTheLevelsScales) {
    BossTestWorld world;
    ScaledLevel level(1.5f, 2);
    Boss_10& boss = world.Boss<Boss_10>(10);
    // The record of boss 10 gives 24000 hit points and the level scale is 1.5, so the boss starts
    // with 36000. The area-hit cap below follows from that scaled figure: 36000 / 5 = 7200.
    EXPECT_EQ(boss.maxHp, static_cast<int32_t>(std::ceil(1.5 * 24000)));
    EXPECT_EQ(boss.hp, boss.maxHp);
    EXPECT_FLOAT_EQ(boss.idle.rof, 2);
    EXPECT_EQ(boss.MaxDamageReceive(), 7200);
    ASSERT_EQ(boss.shootBehaviors.size(), 4u);
    // The list holds the attacks in the order the idle state goes through them, so the first and
    // last entries pin both ends of the rotation.
    EXPECT_EQ(boss.shootBehaviors[0], &boss.skill1);
    EXPECT_EQ(boss.shootBehaviors[3], &boss.skill4);
}

TEST(BossBase, AnAreaHitTakesAtMostAFifth) {
    BossTestWorld world;
    Boss_10& boss = world.Boss<Boss_10>(10);
    boss.hp = boss.maxHp = 1000;
    EXPECT_EQ(boss.MaxDamageReceive(), 200);
    // Only maxHp changes while hp stays at 1000, so the new cap shows that it is worked out from
    // maxHp. It also shows the rounding: 1001 / 5 = 200.2 goes up to 201.
    boss.maxHp = 1001;
    EXPECT_EQ(boss.MaxDamageReceive(), 201);
}

TEST(BossBase, SpawnDescendsInvulnerableWithThePlayerSilencedAndRestsExactlyTwoSeconds) {
    BossTestWorld world;
    eng::Node& playerNode = eng::Node::Create("Player");
    PlayerShoot& shoot = playerNode.AddComponent<PlayerShoot>();
    PlayerMaster& player = playerNode.AddComponent<PlayerMaster>();
    // The nodes are built by hand here, so the link to the shooting component has to be set before
    // the spawn, which switches canShoot off through the player.
    player.shoot = &shoot;
    Boss_10& boss = world.Boss<Boss_10>(10);
    boss.SpawnNothing();
    EXPECT_TRUE(boss.Invulnerable());
    EXPECT_FALSE(shoot.canShoot);
    // The start height is one and a half collider heights above the view's top edge: 5 + 1.5 * 1.6
    // = 7.4.
    EXPECT_NEAR(boss.transform().position().y, 5 + 1.5f * 1.6f, 1e-4);
    boss.OnDamage(DamageInfor{500});
    EXPECT_EQ(boss.hp, boss.maxHp);  // hits during the descent are ignored

    // Counts the frames of the rest: each one that ends within 0.2 of endPos while the boss is
    // still spawning, plus the one that switches to idle. An exact rest is therefore 119 + 1 = 120
    // frames; the descent itself adds nothing.
    int framesNear = 0;
    while (boss.currentState == &boss.spawn && framesNear < 1000) {
        world.host().Frame();
        if (boss.currentState == &boss.spawn &&
            eng::Vec2::Distance(boss.transform().position().xy(), boss.spawn.endPos) < 0.2f)
            ++framesNear;
        else if (boss.currentState == &boss.idle)
            ++framesNear;  // the frame that ends the rest
    }
    EXPECT_EQ(boss.spawn.endPos, (eng::Vec2{0, 2.5f}));
    EXPECT_EQ(framesNear, 120);  // 2 s at 60 frames a second
    EXPECT_EQ(boss.currentState, &boss.idle);
    EXPECT_FALSE(boss.Invulnerable());
    EXPECT_TRUE(shoot.canShoot);
    EXPECT_TRUE(boss.IsMoveAround());
}

TEST(BossBase, WithCombatScaleTwoEachAttackStartsTwoSecondsAfterTheReturnToIdle) {
    BossTestWorld world;
    ScaledLevel level(1, 2);
    Boss_10& boss = world.Boss<Boss_10>(10);
    // Going straight to idle skips the descent, so the first pause is counted from a known frame.
    boss.GotoState(&boss.idle);
    for (FSMState* attack : boss.shootBehaviors) {
        // The count restarts for each attack and covers only frames begun in idle, so the length
        // of the attack before it does not matter. With a combat scale of 2 the pause is 2 s, or
        // 120 frames.
        int idleFrames = 0;
        while (boss.currentState == &boss.idle) {
            world.host().Frame();
            ++idleFrames;
        }
        EXPECT_EQ(idleFrames, 120);
        EXPECT_EQ(boss.currentState, attack);  // the rotation keeps its order
        ASSERT_TRUE(world.Until([&] { return boss.currentState == &boss.idle; }));
    }
    // After the fourth attack the index wraps from 3 to 0 instead of running past the end of the
    // list.
    EXPECT_EQ(boss.idle.behaviorIndex, 0);  // and comes round again
}

// Each starting direction has length 1 (0.36 + 0.64), so the test can also demand that an edge
// turn leaves the length unchanged.
struct EdgeCase {
    const char* name;
    float y;          // the boss's centre
    eng::Vec2 dir;    // its drift when the frame starts
    bool headsDown;   // where it must head afterwards, frame after frame
};

TEST(BossBase, TheVerticalEdgesSetTheDriftsSignSoItNeverJitters) {
    // Top edge 5, centre 0, collider 2.4 x 1.6, downLimit 1: turn down once y + 1.6 >= 5, up once
    // y - 0.8 <= 1.
    const EdgeCase cases[] = {
        {"within one collider height of the top, heading up", 3.5f, {0.6f, 0.8f}, true},
        {"within it and already heading down", 3.5f, {0.6f, -0.8f}, true},
        {"bottom edge at downLimit, heading down", 1.75f, {-0.6f, -0.8f}, false},
        {"bottom edge below downLimit, already heading up", 1.6f, {-0.6f, 0.8f}, false},
    };
    // Worked through: 3.5 + 1.6 = 5.1 is past the top edge, while 1.75 - 0.8 = 0.95 and 1.6 - 0.8
    // = 0.8 are both under downLimit. In the second and fourth cases the boss already heads the
    // right way, so a rule that merely flipped the sign would fail them.
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        BossTestWorld world;
        Boss_10& boss = world.Boss<Boss_10>(10, {0, c.y});
        // A pause of 1000 s cannot run out within the test, so no attack takes over from the drift
        // being measured.
        boss.idle.rof = 1000;
        boss.GotoState(&boss.idle);
        boss.moveDir = c.dir;
        // The boss can still be inside the edge band after its first turn. Checking several frames
        // in a row catches a direction that swings back and forth there, which a single frame
        // would miss.
        for (int f = 0; f < 6; ++f) {
            world.host().Frame();
            EXPECT_EQ(boss.moveDir.y < 0, c.headsDown) << "frame " << f;
            EXPECT_NEAR(boss.moveDir.Length(), 1, 1e-4);
        }
    }
}

TEST(BossBase, TheSideEdgesSendItBackInward) {
    BossTestWorld world;
    Boss_10& boss = world.Boss<Boss_10>(10, {2.0f, 2.5f});  // right edge 3.2 beyond the view's 2.8125
    boss.idle.rof = 1000;
    boss.GotoState(&boss.idle);
    boss.moveDir = {1, 0};
    world.host().Frame();
    EXPECT_LT(boss.moveDir.x, 0);
    // Negating x measures the angle from straight left: a drift of (-1, 0) gives 0 degrees. The
    // new direction may lean up or down by at most 60 degrees, with a little slack for float
    // rounding.
    EXPECT_LE(std::fabs(std::atan2(boss.moveDir.y, -boss.moveDir.x)) * eng::kRad2Deg, 60 + 1e-3);
}

TEST(BossBase, ABossWithoutAttacksStaysIdleAndSaysSo) {
    BossTestWorld world;
    std::vector<std::string> lines;
    auto previous = eng::Log::SetSink([&](eng::LogKind, const std::string& line) { lines.push_back(line); });
    EmptyBoss& boss = world.Boss<EmptyBoss>(1);
    boss.GotoState(&boss.idle);
    world.host().Seconds(9);  // two pauses of 4 s
    // The sink captures the local vector by reference, so the previous one has to be back in place
    // before the test returns.
    eng::Log::SetSink(previous);
    EXPECT_EQ(boss.currentState, &boss.idle);
    EXPECT_EQ(boss.idle.behaviorIndex, 0);
    int said = 0;
    for (const std::string& l : lines)
        if (l.find("has no attacks") != std::string::npos) ++said;
    // The pause runs out twice in 9 s, yet the message may appear only once, so a boss without
    // attacks does not flood the log.
    EXPECT_EQ(said, 1);
}

TEST(BossBase, AKillFreezesOnRealTimeThenPaysExactlyOneThousandAndEightBigDrumsticks) {
    BossTestWorld world;
    eng::Node& playerNode = eng::Node::Create("Player");
    PlayerMaster& player = playerNode.AddComponent<PlayerMaster>();
    // The pay-out takes its drumsticks from this pool, and the checks below read the same instance
    // through PickupPool::ins().
    eng::Node::Create("Pickups").AddComponent<PickupPool>();
    test::CountingMission bossKills(MissionKind::KillBoss);
    Boss_10& boss = world.Boss<Boss_10>(10);
    boss.GotoState(&boss.idle);
    world.host().Frame();
    // The position is kept from before the kill, as the reference point for where the drumsticks
    // may lie.
    const eng::Vec3 at = boss.transform().position();

    // One plain hit of maxHp is enough to kill: the one-fifth limit of MaxDamageReceive does not
    // cut it down.
    boss.OnDamage(DamageInfor{boss.maxHp});
    EXPECT_TRUE(boss.IsDeath());  // the boss wave is over from here
    EXPECT_EQ(boss.currentState, &boss.dead);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_EQ(bossKills.count, 1);
    EXPECT_FALSE(boss.IsMoveAround());

    // 1.3 s of real time pass with the game frozen; nothing is paid before the second blast.
    world.host().Seconds(1.2);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_EQ(player.stat.Score(), 0);
    EXPECT_TRUE(boss.node().activeSelf());
    // This brings the total to 1.4 s, just past the 1.3 s mark. The host's seconds keep counting
    // while timeScale is 0; a sequence timed on scaled time would never end.
    world.host().Seconds(0.2);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(player.stat.Score(), 1000);
    EXPECT_FALSE(boss.node().activeSelf());
    PickupPool& pickups = PickupPool::ins();
    EXPECT_EQ(ActivePickups(pickups.kfcBig), 8);
    // The other pools must stay empty, so the eight big drumsticks are the whole drop.
    EXPECT_EQ(ActivePickups(pickups.kfcSmall) + ActivePickups(pickups.gold) + ActivePickups(pickups.upgrade) +
                  ActivePickups(pickups.buff) + ActivePickups(pickups.changeShip),
              0);
    for (const eng::Ref<Pickup>& p : pickups.kfcBig.list())
        if (p && p->node().activeInHierarchy()) {
            EXPECT_LT(eng::Vec2::Distance(p->transform().position().xy(), at.xy()), 1.5f);
        }
    world.host().Seconds(2);  // the game runs on
    // Score and mission count are read again after two more seconds to show that neither the
    // reward nor the kill is counted a second time.
    EXPECT_EQ(player.stat.Score(), 1000);
    EXPECT_EQ(bossKills.count, 1);
}

TEST(BossBase, ABossGoneBeforeTheBlastEndsStillPays) {
    BossTestWorld world;
    eng::Node& playerNode = eng::Node::Create("Player");
    PlayerMaster& player = playerNode.AddComponent<PlayerMaster>();
    std::vector<std::string> lines;
    auto previous = eng::Log::SetSink([&](eng::LogKind, const std::string& line) { lines.push_back(line); });
    Boss_10& boss = world.Boss<Boss_10>(10);
    boss.GotoState(&boss.idle);
    boss.OnDamage(DamageInfor{boss.maxHp});
    // The boss is destroyed while the game is still frozen. The rest of the death sequence must
    // not depend on its node, or timeScale would stay at 0 and the score would never arrive.
    eng::Destroy(boss.node());
    world.host().Seconds(1.5);
    eng::Log::SetSink(previous);
    EXPECT_EQ(player.stat.Score(), 1000);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    bool said = false;
    for (const std::string& l : lines) said = said || l == "Error: Destroyed game object";
    // The loss of the boss is not silent: exactly this line must be among those logged.
    EXPECT_TRUE(said);
}

}  // namespace
}  // namespace orbitwing
