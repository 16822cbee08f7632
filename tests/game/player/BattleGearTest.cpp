// The gear besides the weapon: the shield's timing and material, the booster shield once per battle,
// the atom rocket's blast on the enemies in view capped per target, and the boosters spent at the start.
#include <gtest/gtest.h>

#include "game/data/DataAPIController.h"
#include "game/mission/MissionEvent.h"
#include "game/player/PlayerRocketLauncher.h"
#include "game/player/PlayerShield.h"
#include "game/player/RocketBooster.h"
#include "tests/game/player/PlayerRig.h"

namespace orbitwing {
namespace {

using test::BattleTestWorld;
using test::PlayerRig;

struct ShieldFixture : ::testing::Test {
    BattleTestWorld world;
    PlayerRig rig;
    PlayerShield* shield = nullptr;
    eng::SpriteRenderer* bubble = nullptr;
    ShieldFixture() {
        eng::Node& b = eng::Node::Create("Bubble", rig.player);
        bubble = &b.AddComponent<eng::SpriteRenderer>();
        shield = &rig.player->AddComponent<PlayerShield>();
        shield->shieldMain = bubble;
        shield->Setup(&rig);
    }
};

TEST_F(ShieldFixture, AShortShieldRaisedOverABoosterShieldEndsFiveSecondsLater) {
    rig.boosters->isShield = true;
    GameGlobalEvent::onActivateShield();
    EXPECT_TRUE(shield->IsShield());
    EXPECT_FLOAT_EQ(shield->shieldTime, 10);
    EXPECT_TRUE(bubble->enabled());
    world.host().Seconds(2);
    shield->StartShield();  // 8 s of the booster shield left
    EXPECT_FLOAT_EQ(shield->shieldCount, 0);
    world.host().Seconds(4.9);
    EXPECT_TRUE(shield->IsShield());
    world.host().Seconds(0.2);
    EXPECT_FALSE(shield->IsShield());
    EXPECT_FALSE(bubble->enabled());
    // The booster shield was spent: a later press does nothing in this battle.
    GameGlobalEvent::onActivateShield();
    EXPECT_FALSE(shield->IsShield());
    shield->OnReset();
    GameGlobalEvent::onActivateShield();
    EXPECT_TRUE(shield->IsShield());
}

TEST_F(ShieldFixture, TheButtonWithoutTheBoosterDoesNothing) {
    GameGlobalEvent::onActivateShield();
    EXPECT_FALSE(shield->IsShield());
    EXPECT_FALSE(bubble->enabled());
}

TEST_F(ShieldFixture, TheBubblesMaterialBreathesOnTriangleWaves) {
    EXPECT_FLOAT_EQ(PlayerShield::Wave(0), 0);
    EXPECT_FLOAT_EQ(PlayerShield::Wave(1), 1);
    EXPECT_FLOAT_EQ(PlayerShield::Wave(1.5f), 0.5f);
    EXPECT_FLOAT_EQ(PlayerShield::Wave(2), 0);
    shield->StartShield();
    const eng::Material& m = bubble->material();
    EXPECT_EQ(m.GetVector("_fishEye"), (eng::Vec4{50, 50, 0, 0}));
    EXPECT_FLOAT_EQ(m.GetFloat("_centerIntensity"), 2);
    world.host().Seconds(0.5);  // phases at 1: the top of the wave
    const float count = shield->shieldCount;
    EXPECT_NEAR(m.GetVector("_mainOffset").y, -2 * count, 1e-5f);
    EXPECT_NEAR(m.GetFloat("_centerIntensity"), eng::Lerp(2, 4, PlayerShield::Wave(shield->centerTime)), 1e-5f);
    EXPECT_NEAR(m.GetFloat("_rearIntensity"), eng::Lerp(1.5f, 2.1f, PlayerShield::Wave(shield->rearTime)), 1e-5f);
    EXPECT_NEAR(m.GetVector("_fishEye").x, eng::Lerp(50, 75, PlayerShield::Wave(shield->fishEyeTime)), 1e-4f);
}

TEST(AtomRocket, ItTakesFromEachEnemyInViewItsCapAndSparesThoseOutside) {
    BattleTestWorld world;
    PlayerRig rig;
    eng::Node& r = eng::Node::Create("Rocket", rig.player);
    r.AddComponent<eng::SpriteRenderer>();
    RocketBooster& rocket = r.AddComponent<RocketBooster>();
    rocket.sr = r.GetComponent<eng::SpriteRenderer>();
    PlayerRocketLauncher& launcher = rig.player->AddComponent<PlayerRocketLauncher>();
    launcher.rocket = &rocket;
    launcher.Setup(&rig);
    EXPECT_EQ(r.parent(), nullptr);  // off on its own, kept across loads

    test::StandInEnemy& duck = world.Enemy({-1, 2}, 40);
    duck.cap = 40;
    test::StandInEnemy& boss = world.Enemy({1, 3}, 1000);
    boss.cap = 200;  // a fifth of its hit points
    test::StandInEnemy& above = world.Enemy({0, 5.6f}, 40);

    GameGlobalEvent::onActivateBomb();  // without the booster: nothing
    EXPECT_FALSE(rocket.enabled());
    rig.boosters->isRocket = true;
    GameGlobalEvent::onActivateBomb();
    EXPECT_TRUE(rocket.enabled());
    world.host().Seconds(1.2);
    EXPECT_FALSE(rocket.enabled());
    EXPECT_TRUE(duck.IsDeath());
    EXPECT_EQ(boss.hp, 800);
    EXPECT_EQ(above.hits, 0);
    GameGlobalEvent::onActivateBomb();  // once per battle
    EXPECT_FALSE(rocket.enabled());
}

TEST(Boosters, BoostersOneAndFourAreSpentOnceEachAndReportedTwice) {
    BattleTestWorld world;
    PlayerRig rig;
    // A table where another kind of booster carries a ship id in its parameter: only the change-ship
    // record is the pass of ship 5.
    ASSERT_TRUE(ConfigManager::ins().booster.CreateBinaryFile(
        "id,boosterType,img,price,amount,intParam\n1,1,booster_upgrade,300,1,0\n4,4,booster_rocket,600,1,0\n"
        "5,5,booster_shield,400,1,5\n9,6,booster_ship_5,500,3,5\n"));
    DataAPIController& api = DataAPIController::ins();
    api.AddBooster(1, 2);
    api.AddBooster(4, 1);
    api.AddBooster(9, 1);
    api.AddBooster(5, 1);
    const int shield = api.GetBoosterData(5)->amount;
    test::CountingMission reports(MissionKind::UseBooster);
    GameGlobalParam::USED_BOOSTER = {1, 4};
    GameGlobalParam::SetSTART_SHIP(5);
    rig.boosters->Setup();
    EXPECT_TRUE(rig.boosters->IsUpgrade());
    EXPECT_TRUE(rig.boosters->IsRocket());
    EXPECT_FALSE(rig.boosters->IsShield());
    EXPECT_EQ(reports.count, 2);
    EXPECT_EQ(api.GetBoosterData(1)->amount, 1);
    EXPECT_EQ(api.GetBoosterData(4)->amount, 0);
    EXPECT_EQ(api.GetBoosterData(9)->amount, 0);
    EXPECT_EQ(api.GetBoosterData(5)->amount, shield);
    EXPECT_TRUE(GameGlobalParam::USED_BOOSTER.empty());
    rig.boosters->OnReset();
    EXPECT_FALSE(rig.boosters->IsRocket());
}

}  // namespace
}  // namespace orbitwing
