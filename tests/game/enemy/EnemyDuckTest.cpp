// Ducks and eggs driven frame by frame: the five firing patterns and their staggered timers, the chase,
// the flinch on every hit, the special duck's bar and fixed rate, the skin pickers, and the egg that
// pays once and keeps its wave waiting for its hatchling.
#include "game/enemy/EnemyDuckBase.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/enemy/Duck_Skin_Handler_01.h"
#include "game/enemy/EnemyDuckSpecial.h"
#include "game/enemy/EnemyEgg.h"
#include "tests/game/enemy/EnemyWorld.h"

namespace orbitwing {
namespace {

using test::EnemyWorld;

struct PatternCase {
    int shootCount;
    std::vector<float> degrees;  // counter-clockwise from straight down; 999: aimed at the player
};

TEST(EnemyDuckBase, FiringPatternsOneToFiveAndNothingElse) {
    const PatternCase cases[] = {
        {0, {}},
        {1, {0}},
        {2, {-22.5f, 22.5f}},
        {3, {-22.5f, 0, 22.5f}},
        {4, {999}},
        {5, {-30, -20, -10, 0, 10, 20, 30}},
        {6, {}},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.shootCount);
        EnemyWorld world;
        world.flow.enemyCombat = 60;  // one shot a second
        world.player->transform().SetPosition({2, -2, 0});
        EnemyDuckBase_Idle::rofCountIndex = 0;
        auto& duck = world.Spawned<EnemyDuckBase>(1, {0, 2});
        duck.idle.shootCount = c.shootCount;
        EXPECT_FLOAT_EQ(duck.idle.Rof(), 1);
        world.Seconds(0.95);
        EXPECT_EQ(world.LiveEnemyBullets(), 0);
        world.Seconds(0.1);
        std::vector<Bullet*> live = test::BattleTestWorld::Live(world.field.pools().enemyBullets);
        ASSERT_EQ(live.size(), c.degrees.size());
        std::vector<eng::Vec2> start;
        for (Bullet* b : live) start.push_back({b->transform().position().x, b->transform().position().y});
        world.Frames(6);
        for (size_t i = 0; i < live.size(); ++i) {
            const eng::Vec3 p = live[i]->transform().position();
            const eng::Vec2 d = (eng::Vec2{p.x, p.y} - start[i]).Normalized();
            eng::Vec2 want;
            if (c.degrees[i] == 999) {
                want = (eng::Vec2{2, -2} - eng::Vec2{0, 2}).Normalized();
            } else {
                const float rad = c.degrees[i] * 3.14159265f / 180;
                want = {std::sin(rad), -std::cos(rad)};
            }
            EXPECT_NEAR(d.x, want.x, 2e-2) << i;
            EXPECT_NEAR(d.y, want.y, 2e-2) << i;
            EXPECT_FLOAT_EQ(live[i]->param->moveSpeed, 2);
            EXPECT_EQ(live[i]->param->dmgInfor.entityId, 1);
            EXPECT_EQ(live[i]->param->dmgInfor.source, DmgSource::EnemyProjectile);
        }
        world.Seconds(5);  // 0 and 6 stay silent
        if (c.degrees.empty()) {
            EXPECT_EQ(world.LiveEnemyBullets(), 0);
        }
    }
}

TEST(EnemyDuckBase, FireTimersOfSuccessiveDucksAreStaggeredByTwentieths) {
    EnemyWorld world;
    world.flow.enemyCombat = 6;  // rof 10 s
    EnemyDuckBase_Idle::rofCountIndex = 0;
    std::vector<EnemyDuckBase*> ducks;
    for (int i = 0; i < 21; ++i) ducks.push_back(&world.Spawned<EnemyDuckBase>(1, {0, 2}));
    EXPECT_FLOAT_EQ(ducks[0]->idle.rofCount, 0);
    EXPECT_FLOAT_EQ(ducks[1]->idle.rofCount, 0.5f);
    EXPECT_FLOAT_EQ(ducks[19]->idle.rofCount, 9.5f);  // the twentieth: 95 %
    EXPECT_FLOAT_EQ(ducks[20]->idle.rofCount, 0);     // the twenty-first starts again
    // The combat scale sets the interval; the path set-up and the record set-up agree.
    EXPECT_FLOAT_EQ(ducks[0]->idle.Rof(), 10);
    // The twentieth duck fires first, half a second in.
    world.Seconds(0.55);
    EXPECT_EQ(world.LiveEnemyBullets(), 1);
}

TEST(EnemyDuckBase, AChasingDuckDashesPastThePlayerAfterEachRest) {
    EnemyWorld world;
    world.player->transform().SetPosition({0, -3, 0});
    eng::Node& wave = eng::Node::Create("wave");
    wave.transform().SetPosition({1, 0, 0});
    auto& duck = world.Make<EnemyDuckBase>("duck");
    duck.transform().SetParent(&wave.transform(), false);
    duck.transform().SetLocalPosition({0, 2, 0});
    duck.SetEnemyConfig(*ConfigManager::ins().enemy.Get(6));  // the chaser
    duck.SpawnNothing();
    EXPECT_EQ(duck.transform().parent(), nullptr);  // detached: it moves in the world
    EXPECT_FLOAT_EQ(duck.transform().position().x, 1);
    world.Frames(1);  // a chaser dashes at once
    ASSERT_EQ(duck.idle.stage, EnemyDuckBase_Idle_Stage::MOVE);
    const eng::Vec2 dir = (eng::Vec2{0, -3} - eng::Vec2{1, 2}).Normalized();
    EXPECT_NEAR(duck.idle.moveToPos.x, dir.x * 1.1f, 1e-4);
    EXPECT_NEAR(duck.idle.moveToPos.y, -3 + dir.y * 1.1f, 1e-4);
    world.Seconds(0.5);
    EXPECT_NEAR(eng::Vec2::Distance({1, 2}, {duck.transform().position().x, duck.transform().position().y}), 1.5, 0.06);
    world.Seconds(1.6);  // 5.1 + 1.1 units at 3 a second: arrived, and resting
    EXPECT_EQ(duck.idle.stage, EnemyDuckBase_Idle_Stage::WAIT);
    EXPECT_NEAR(duck.transform().position().x, duck.idle.moveToPos.x, 1e-5);
    EXPECT_NEAR(duck.transform().position().y, duck.idle.moveToPos.y, 1e-5);

    // On the player's exact spot the dash has no direction and ends there, never NaN.
    world.player->transform().SetPosition(duck.transform().position());
    world.Seconds(1.1);
    EXPECT_FALSE(std::isnan(duck.idle.moveToPos.x));
    EXPECT_FALSE(std::isnan(duck.transform().position().y));
}

TEST(EnemyDuckBase, EveryHitFlinchesAndTheFlinchEndsInIdle) {
    EnemyWorld world;
    auto& duck = world.Spawned<EnemyDuckBase>(3);
    EnemyDuckAnimSys& anim = *duck.animSys;
    world.Frames(1);
    EXPECT_EQ(anim.currentState, &anim.idle);
    duck.OnDamage(DamageInfor{1});
    world.Frames(1);
    EXPECT_EQ(anim.currentState, &anim.hit);
    EXPECT_FALSE(anim.isHit);
    world.Seconds(0.1);
    eng::skel::TrackEntry* first = anim.hit.track;
    const float before = first->trackTime;
    duck.OnDamage(DamageInfor{1});  // mid-flinch: it starts again
    world.Frames(2);
    EXPECT_EQ(anim.currentState, &anim.hit);
    EXPECT_LT(anim.hit.track->trackTime, before);
    world.Seconds(0.35);
    EXPECT_EQ(anim.currentState, &anim.idle);
}

TEST(EnemyDuckSpecial, FiresEveryFourSecondsAtAnyScaleAndItsBarFollowsEachHit) {
    for (float scale : {0.5f, 1.0f, 18.0f}) {
        SCOPED_TRACE(scale);
        EnemyWorld world;
        world.flow.enemyCombat = scale;
        EnemyDuckBase_Idle::rofCountIndex = 0;
        PathDic paths;
        paths[1] = MP_Path_Data{1, {0, 2}, {0, 2.5f}, {}, MP_Path_Type::LINEAR};
        MP_Follower_Data f{9, 5, false, {1}, {0}};
        auto& duck = world.Make<EnemyDuckSpecial>("duck_special");
        duck.Setup(&f, &paths, nullptr);
        ASSERT_NE(duck.hpBar.get(), nullptr);
        EXPECT_FLOAT_EQ(duck.idle.Rof(), 4);
        duck.SpawnFollow();
        world.Seconds(0.5);
        duck.ToIdle();
        world.Seconds(3.9);
        EXPECT_EQ(world.LiveEnemyBullets(), 0);
        world.Seconds(0.2);
        EXPECT_EQ(world.LiveEnemyBullets(), 7);  // pattern 5
        EXPECT_FLOAT_EQ(duck.hpBar->fg->size.x, 1);
        duck.OnDamage(DamageInfor{duck.maxHp / 4});
        EXPECT_NEAR(duck.hpBar->fg->size.x, 0.75f, 0.01f);
        duck.SetInvulnerable(true);
        duck.OnDamage(DamageInfor{duck.maxHp / 4});  // not accepted: the bar stays
        EXPECT_NEAR(duck.hpBar->fg->size.x, 0.75f, 0.01f);
    }
}

TEST(Duck_Skin_Handler, RecordSkinsPickFromTheSkeletonsSkins) {
    EnemyWorld world;
    world.Spawned<EnemyDuckBase>(1);  // fills the shared lists from the duck skeleton
    ASSERT_EQ(Duck_Skin_Handler_01::allSkin.size(), 7u);
    eng::Rng rng{3};
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(Duck_Skin_Handler_01::PickSkin("  ", rng), "");
        const std::string con = Duck_Skin_Handler_01::PickSkin("vitcon1", rng);
        EXPECT_TRUE(con == "vitcon1" || con == "vitcon2" || con == "vitcon3") << con;
        EXPECT_EQ(Duck_Skin_Handler_01::PickSkin("randomAll", rng).rfind("vit", 0), 0u);
        EXPECT_EQ(Duck_Skin_Handler_01::PickSkin("vitbom", rng).rfind("vitbom", 0), 0u);
        EXPECT_EQ(Duck_Skin_Handler_01::PickSkin("vitcyborg", rng).rfind("vitcbg", 0), 0u);
        EXPECT_EQ(Duck_Skin_Handler_01::PickSkin("vitcbg2", rng), "vitcbg2");
    }
    // A list the skeleton left empty keeps the default.
    std::vector<std::string> saved;
    saved.swap(Duck_Skin_Handler_01::bomSkin);
    EXPECT_EQ(Duck_Skin_Handler_01::PickSkin("vitbom", rng), "");
    saved.swap(Duck_Skin_Handler_01::bomSkin);

    // The skins the table names reach the skeleton; the falling duck never wears the default.
    auto& bomber = world.Spawned<EnemyDuckBase>(7);
    EXPECT_EQ(bomber.animSys->skeAnim->skin.rfind("vitbom", 0), 0u);
    for (int i = 0; i < 10; ++i) {
        auto& faller = world.Spawned<EnemyDuckBase>(17);
        EXPECT_FALSE(faller.animSys->skeAnim->skin.empty());
        EXPECT_NE(faller.animSys->skeAnim->skin, "default");
    }
}

TEST(EnemyEgg, AnEggPaysOnceAndItsWaveWaitsForTheHatchlingWhichPaysItsOwn) {
    EnemyWorld world;
    world.flow.loot = {1000, 0, 0};  // every kill drops an upgrade
    PathDic paths;
    paths[1] = MP_Path_Data{1, {0, 6}, {0, 2}, {}, MP_Path_Type::LINEAR};
    MP_Follower_Data f{12, 8, false, {1}, {0}};  // hatches the sniper duck
    auto& egg = world.Make<EnemyEgg>("egg");
    egg.Setup(&f, &paths, nullptr);
    ASSERT_NE(egg.spawnEnemy.get(), nullptr);
    NormalEnemyBase& chick = *egg.spawnEnemy;
    EXPECT_TRUE(chick.IsDeath());
    EXPECT_FALSE(chick.node().activeSelf());
    EXPECT_EQ(chick.cfR->Id(), 4);
    egg.SpawnFollow();
    world.Seconds(1);
    EXPECT_TRUE(egg.render->activeSelf());

    egg.OnDamage(DamageInfor{egg.hp});
    EXPECT_EQ(world.player->stat.Score(), 100);
    EXPECT_EQ(EnemyWorld::Live(PickupPool::ins().upgrade), 1);
    EXPECT_FALSE(egg.IsDeath());  // alive for its wave
    EXPECT_TRUE(egg.node().activeSelf());
    EXPECT_FALSE(egg.egg->enabled());
    EXPECT_FALSE(egg.boxCol->enabled());
    EXPECT_FALSE(chick.IsDeath());
    EXPECT_TRUE(chick.node().activeInHierarchy());
    EXPECT_NEAR(chick.transform().position().y, 2, 1e-4);
    egg.ToIdle();
    EXPECT_EQ(egg.currentState, &egg.waitForSpawnDead);
    egg.OnDamage(DamageInfor{1000});  // an area hit on the empty shell pays nothing
    world.Seconds(1);
    EXPECT_FALSE(egg.IsDeath());
    EXPECT_EQ(world.player->stat.Score(), 100);

    chick.OnDamage(DamageInfor{chick.hp});
    EXPECT_EQ(world.player->stat.Score(), 200);
    EXPECT_EQ(EnemyWorld::Live(PickupPool::ins().upgrade), 2);
    world.Frames(2);
    EXPECT_TRUE(egg.IsDeath());
    EXPECT_FALSE(egg.node().activeSelf());
    EXPECT_EQ(world.player->stat.Score(), 200);
    EXPECT_EQ(EnemyWorld::Live(PickupPool::ins().upgrade), 2);
}

}  // namespace
}  // namespace orbitwing
