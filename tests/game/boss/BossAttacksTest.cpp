// The attacks of bosses 1, 2, 3, 9 and 10, run one at a time from idle: their volleys, bullets and
// lengths, the directions the Parts pin down, and the attack numbers each writes into its records.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/time/Time.h"
#include "game/boss/Boss_1.h"
#include "game/boss/Boss_10.h"
#include "game/boss/Boss_2.h"
#include "game/boss/Boss_3.h"
#include "game/boss/Boss_9.h"
#include "game/core/QCoreExt.h"
#include "tests/game/boss/BossTestWorld.h"

namespace orbitwing {
namespace {

using test::BossTestWorld;

// Runs one attack from its entry until the boss is idle again; the frames it took.
int RunAttack(BossTestWorld& world, BossBase& boss, BossAttack& attack) {
    boss.idle.rof = 1000;
    boss.GotoState(&attack);
    int frames = 0;
    // Stops on the first frame that finds the boss out of the attack. The cap of 3000 frames, 50
    // seconds at 60 a second, turns an attack that never ends into a failed check below instead of
    // a hang.
    while (boss.currentState == &attack && frames < 3000) {
        world.host().Frame();
        ++frames;
    }
    EXPECT_EQ(boss.currentState, &boss.idle) << attack.Name() << " never ended";
    return frames;
}

// Degrees between a bullet's flight and straight down.
float OffDown(const Bullet& b) {
    const eng::Vec2 up = b.transform().up();
    // The cosine of the angle to (0, -1) is -up.y over the length. Rounding can push it slightly
    // past 1, where acos returns NaN, so it is clamped first. An up of (0, -1) gives 0 and (1, 0)
    // gives 90; left and right are not told apart.
    return std::acos(std::clamp(-up.y / up.Length(), -1.0f, 1.0f)) * eng::kRad2Deg;
}

// What one run of an attack should log. shots counts volleys and bullets counts every bullet in
// them, so 3 and 24 means eight to a volley.
struct Figures {
    const char* name;
    int shots;
    int bullets;
    double seconds;  // to a frame
};

TEST(BossAttacks, EachAttackFiresItsVolleysAndEnds) {
    // Boss 1 and 3's repeating fire carries its rate timer over from the last run; these are first runs.
    const Figures cases[] = {
        {"Boss_1_Shoot_1", 20, 20, 2.0},
        {"Boss_1_Shoot_2", 3, 24, 1.0},
        {"Boss_3_Skill_1", 3, 24, 1.0},
        {"Boss_9_Skill_1", 3, 36, 6.0},
        {"Boss_9_Skill_2", 5, 25, 1.5},
        {"Boss_9_Skill_3", 5, 15, 2.0},
        {"Boss_10_Skill_1", 22, 22, 2.0},  // 0.06 s is 3.6 frames: every 4th frame from 0.5 s
        {"Boss_10_Skill_2", 32, 32, 0.5 + 3.2},
        {"Boss_10_Skill_3", 5, 15, 0.5 + 2.0},
        {"Boss_10_Skill_4", 18, 72, 0.5 + 2.7},
    };
    BossTestWorld world;
    Boss_1& b1 = world.Boss<Boss_1>(1);
    Boss_3& b3 = world.Boss<Boss_3>(3);
    Boss_9& b9 = world.Boss<Boss_9>(9);
    Boss_10& b10 = world.Boss<Boss_10>(10);
    // Matched with cases by position, so both lists must keep the same order and length. The size
    // check and the name check below catch a slip.
    std::vector<std::pair<BossBase*, BossAttack*>> attacks = {
        {&b1, &b1.shoot1}, {&b1, &b1.shoot2}, {&b3, &b3.skill1}, {&b9, &b9.skill1}, {&b9, &b9.skill2},
        {&b9, &b9.skill3}, {&b10, &b10.skill1}, {&b10, &b10.skill2}, {&b10, &b10.skill3}, {&b10, &b10.skill4},
    };
    ASSERT_EQ(attacks.size(), std::size(cases));
    for (size_t i = 0; i < attacks.size(); ++i) {
        const Figures& c = cases[i];
        BossAttack& attack = *attacks[i].second;
        SCOPED_TRACE(c.name);
        // Ends the test on a mismatch, since every later row would be compared with the wrong
        // attack.
        ASSERT_STREQ(attack.Name(), c.name);
        const int frames = RunAttack(world, *attacks[i].first, attack);
        EXPECT_EQ(attack.log.firstShots, c.shots);
        EXPECT_EQ(attack.log.firstBullets, c.bullets);
        // A run can end only on a frame, so one and a half frames of slack are allowed: 3.2 s is
        // 192 frames, and 191 to 193 pass.
        EXPECT_NEAR(frames / 60.0, c.seconds, 1.5 / 60);
        EXPECT_EQ(attack.log.finished, 1);
    }
}

TEST(BossAttacks, Boss1SprayNeverStraysMoreThan80DegreesFromDown) {
    BossTestWorld world;
    Boss_1& boss = world.Boss<Boss_1>(1);
    float widest = 0;
    int seen = 0;
    boss.idle.rof = 1000;
    boss.GotoState(&boss.shoot1);
    for (int run = 0; run < 3; ++run) {
        // Clears the bullets of the previous run, so that each run is measured on its own.
        world.pools().enemyBullets.DeSpawnAll();
        boss.GotoState(&boss.shoot1);
        while (boss.currentState == &boss.shoot1) {
            world.host().Frame();
            // Reads the live bullets on every frame, so a bullet is counted again for each frame
            // it lives: seen is a number of samples, not of bullets.
            for (Bullet* b : BossTestWorld::Live(world.pools().enemyBullets)) {
                widest = std::max(widest, OffDown(*b));
                ++seen;
            }
        }
    }
    // Without any samples widest would stay 0 and the upper limit would hold without testing
    // anything.
    EXPECT_GT(seen, 100);
    EXPECT_LE(widest, 80 + 1e-3f);
    EXPECT_GT(widest, 60);  // and it does spread
}

TEST(BossAttacks, Boss10StreamStartsRightOfDownAndReachesTheLeftOnTheFifthShot) {
    BossTestWorld world;
    Boss_10& boss = world.Boss<Boss_10>(10);
    // Emptied before the attack, so that positions in the list follow the order of firing.
    world.pools().enemyBullets.DeSpawnAll();
    RunAttack(world, boss, boss.skill2);
    const auto& list = world.pools().enemyBullets.list();  // handed out in order after the reset
    // Both ends of the swing lie 30 degrees below the horizontal, about (0.87, -0.5) and (-0.87,
    // -0.5), which is 60 degrees to either side of down. Four steps lead from one to the other, so
    // shot nine is back at the first direction.
    const float c = std::cos(30 * eng::kDeg2Rad), s = std::sin(30 * eng::kDeg2Rad);
    // The directions are read after the whole attack, which works only while these first bullets
    // have not been handed out again.
    const eng::Vec2 first = list[0]->transform().up(), fifth = list[4]->transform().up();
    EXPECT_NEAR(first.x, c, 1e-4);
    EXPECT_NEAR(first.y, -s, 1e-4);
    EXPECT_NEAR(fifth.x, -c, 1e-4);
    EXPECT_NEAR(fifth.y, -s, 1e-4);
    const eng::Vec2 ninth = list[8]->transform().up();  // and back again
    EXPECT_NEAR(ninth.x, c, 1e-4);
}

TEST(BossAttacks, Boss10SpreadTurnsOnceRoundInEighteenVolleysOfFour) {
    BossTestWorld world;
    Boss_10& boss = world.Boss<Boss_10>(10);
    world.pools().enemyBullets.DeSpawnAll();
    RunAttack(world, boss, boss.skill4);
    EXPECT_EQ(boss.skill4.log.firstShots, 18);
    EXPECT_EQ(boss.skill4.log.firstBullets, 72);
    // Eighteen volleys at 20 degrees each add up to the full 360.
    EXPECT_GE(boss.skill4.curAngle, 360);
    // The first volley's aim is 20 degrees past straight down; its fan runs -180, -60, 60, 180 about it.
    const auto& list = world.pools().enemyBullets.list();
    const eng::Vec2 aim = QCoreExt::Rotate({0, -1}, 20);
    const eng::Vec2 a = list[0]->transform().up(), d = list[3]->transform().up();
    // The fan starts 180 degrees from the aim, so its first bullet flies along the negated aim.
    // Three steps of 120 degrees lead to +180, the same direction again.
    EXPECT_NEAR(a.x, -aim.x, 1e-4);
    EXPECT_NEAR(a.y, -aim.y, 1e-4);
    EXPECT_NEAR(d.x, a.x, 1e-4);  // two bullets share the direction opposite the aim
    EXPECT_NEAR(d.y, a.y, 1e-4);
}

TEST(BossAttacks, Boss9TripleFansFireThreeVolleysTheFirstAtOnce) {
    BossTestWorld world;
    Boss_9& boss = world.Boss<Boss_9>(9);
    boss.idle.rof = 1000;
    boss.GotoState(&boss.skill1);
    world.host().Frame();
    EXPECT_EQ(boss.skill1.log.shots, 1);
    EXPECT_EQ(boss.skill1.log.bullets, 12);
    // One frame and 1.95 s come to about 1.97 s, just short of the second volley at 2 s; the next
    // 0.1 s carries the run past it.
    world.host().Seconds(1.95);
    EXPECT_EQ(boss.skill1.log.shots, 1);
    world.host().Seconds(0.1);
    EXPECT_EQ(boss.skill1.log.shots, 2);
    ASSERT_TRUE(world.Until([&] { return boss.currentState == &boss.idle; }));
    // While the attack runs the test reads shots and bullets; once it is over it reads firstShots
    // and firstBullets.
    EXPECT_EQ(boss.skill1.log.firstShots, 3);
    EXPECT_EQ(boss.skill1.log.firstBullets, 36);
}

TEST(BossAttacks, Boss3SweepsAbout40BulletsAndSnipesAbout3InItsLastSecond) {
    BossTestWorld world;
    Boss_3& boss = world.Boss<Boss_3>(3);
    boss.idle.rof = 1000;
    boss.GotoState(&boss.skill2);
    world.host().Seconds(7);
    EXPECT_EQ(boss.skill2.aimedShots, 0);
    // Kept to split the sweep at 7 s: about 35 shots before it and 5 after, while the aimed shots
    // all fall in the part after it.
    const int sweepAt7 = boss.skill2.sweepShots;
    ASSERT_TRUE(world.Until([&] { return boss.currentState == &boss.idle; }));
    EXPECT_NEAR(boss.skill2.sweepShots, 40, 1);
    EXPECT_NEAR(boss.skill2.sweepShots - sweepAt7, 5, 1);
    EXPECT_NEAR(boss.skill2.aimedShots, 3, 1);
}

TEST(BossAttacks, Boss2RightVolleyLeaves134SecondsAfterTheLeftAndMissilesFlyStraightOn) {
    BossTestWorld world;
    eng::Node& n = eng::Node::Create("boss2");
    n.setLayer(7);
    // This boss is put together by hand because its second skill needs missiles. They are added to
    // both lists before Setup is called.
    n.transform().SetPosition({0, 2.5f, 0});
    n.AddComponent<eng::BoxCollider2D>().setSize({2.4f, 1.6f});
    Boss_2& boss = n.AddComponent<Boss_2>();
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 3; ++i) {
            eng::Node& m = eng::Node::Create("missile", &n);
            // The left missiles sit at x = -0.6, -0.8 and -1.0, and the right ones mirror them.
            m.transform().SetLocalPosition({(side == 0 ? -1.0f : 1.0f) * (0.6f + 0.2f * i), -0.1f, 0});
            auto& p = m.AddComponent<Boss_2_Skill_2_Projectile>();
            (side == 0 ? boss.skill2.projectilesLeft : boss.skill2.projectilesRight).emplace_back(&p);
        }
    Wave_Data data;
    data.bossId = 2;
    boss.Setup(data);
    const int frames = RunAttack(world, boss, boss.skill2);
    // After the first second come two spans of 1.34 s, one for each side's volley.
    EXPECT_NEAR(frames / 60.0, 1 + 2.68, 1.5 / 60);
    const Boss_2_Skill_2_Projectile& left = *boss.skill2.projectilesLeft[0];
    const Boss_2_Skill_2_Projectile& right = *boss.skill2.projectilesRight[0];
    EXPECT_NEAR(right.launchTime - left.launchTime, 1.34, 1.5 / 60);
    EXPECT_EQ(boss.skill2.log.firstShots, 2);
    EXPECT_EQ(boss.skill2.log.firstBullets, 6);
    // Aimed at the player's point when launched, then straight on.
    const eng::Vec3 dir = right.forward;
    world.host().Frame(10);
    // Exact equality is meant: a missile that still turned towards the player would change its
    // direction at least slightly.
    EXPECT_EQ(right.forward.x, dir.x);
    EXPECT_EQ(right.forward.y, dir.y);
}

TEST(BossAttacks, Boss2FirstLockOnBuildsTheRecordAndLaterRunsReuseIt) {
    BossTestWorld world;
    Boss_2& boss = world.Boss<Boss_2>(2);
    EXPECT_EQ(boss.skill1.bulletParam, nullptr);
    RunAttack(world, boss, boss.skill1);
    // Holding a share keeps the first record alive. A new record could then not turn up at the
    // same address, so the equal pointers after the second run prove reuse.
    const std::shared_ptr<BulletParam> first = boss.skill1.bulletParam;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->dmgInfor.entityId, 2);
    EXPECT_EQ(first->dmgInfor.entityParam, 1);
    EXPECT_EQ(first->autoDespawnType, AutoDespawnType::TIME);
    EXPECT_NEAR(boss.skill1.log.firstShots, 5, 1);
    // The number of shots may vary by one, but each of them must bring exactly three bullets.
    EXPECT_EQ(boss.skill1.log.firstBullets, 3 * boss.skill1.log.firstShots);
    RunAttack(world, boss, boss.skill1);
    EXPECT_EQ(boss.skill1.bulletParam, first);
    EXPECT_TRUE(boss.IsMoveAround());  // drifting again
}

// The numbers expected in a boss's two records: ten times the skill's number, plus 1 for the first
// record and 2 for the second, so skill 3 gives 31 and 32.
struct Marks {
    const char* name;
    int param1, param2;
};

TEST(BossAttacks, EachAttackWritesItsOwnNumbersIntoBothRecords) {
    BossTestWorld world;
    Boss_9& b9 = world.Boss<Boss_9>(9);
    Boss_10& b10 = world.Boss<Boss_10>(10);
    EXPECT_EQ(b10.records.param1->dmgInfor.entityParam, 1);  // until an attack writes its own
    EXPECT_EQ(b10.records.param2->dmgInfor.entityId, 10);
    EXPECT_EQ(b9.records.param1->dmgInfor.entityId, 9);
    const Marks cases[] = {{"Boss_9_Skill_1", 11, 12}, {"Boss_9_Skill_2", 21, 22}, {"Boss_9_Skill_3", 31, 32},
                           {"Boss_10_Skill_1", 11, 12}, {"Boss_10_Skill_2", 21, 22}, {"Boss_10_Skill_3", 31, 32},
                           {"Boss_10_Skill_4", 41, 42}};
    BossAttack* attacks[] = {&b9.skill1, &b9.skill2, &b9.skill3, &b10.skill1, &b10.skill2, &b10.skill3, &b10.skill4};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The first three rows belong to boss 9 and the rest to boss 10. A row added for boss 9
        // must move this limit.
        const bool nine = i < 3;
        BossBase& boss = nine ? static_cast<BossBase&>(b9) : static_cast<BossBase&>(b10);
        const BossTwinRecords& records = nine ? b9.records : b10.records;
        // No frame is run, so the numbers must be written on entering the attack. A boss's attacks
        // share its two records, and one that wrote nothing would leave the numbers of the attack
        // before it.
        boss.GotoState(attacks[i]);
        EXPECT_EQ(records.param1->dmgInfor.entityParam, cases[i].param1);
        EXPECT_EQ(records.param2->dmgInfor.entityParam, cases[i].param2);
        EXPECT_EQ(records.param1->dmgInfor.source, DmgSource::BossSkill);
        EXPECT_EQ(records.param1->hitMask.bits, 64u);
    }
}

}  // namespace
}  // namespace orbitwing
