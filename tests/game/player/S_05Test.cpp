// The laser ship: its beam shows while shot ticks come and 0.2 s after, reaches the top of the view with
// nothing above, stops 0.15 short of what it hits, and hurts once per shot interval, not once a frame.
#include "game/player/S_05.h"

#include <gtest/gtest.h>

#include "tests/game/player/PlayerRig.h"

namespace orbitwing {
namespace {

using test::BattleTestWorld;
using test::PlayerRig;

struct LaserShipFixture : ::testing::Test {
    BattleTestWorld world;
    PlayerRig rig;
    S_05* laser = nullptr;
    LaserShipFixture() {
        laser = dynamic_cast<S_05*>(&rig.Fly(5, 1));
        EXPECT_NE(laser, nullptr);
    }
    float MuzzleY() { return laser->muzzle->transform().position().y; }
};

TEST_F(LaserShipFixture, TheBeamReachesTheTopOfTheViewWithNothingAbove) {
    world.host().Frame(3);
    EXPECT_TRUE(laser->isRenderLaser);
    EXPECT_NEAR(laser->endPoint.y, 5, 1e-4f);
    EXPECT_NEAR(laser->startPoint.y, MuzzleY(), 1e-4f);
}

TEST_F(LaserShipFixture, TheBeamStopsShortOfAnEnemyAndHurtsItOncePerInterval) {
    test::StandInEnemy& enemy = world.Enemy({laser->muzzle->transform().position().x, 1}, 100000, {1, 1});
    world.host().Seconds(1.2);
    EXPECT_NEAR(laser->endPoint.y, 0.5f - 0.15f, 1e-3f);
    // Ship 5 fires every 0.08 s at weapon level 1: about 15 ticks in 1.2 s, not 72 frames.
    EXPECT_GE(enemy.hits, 13);
    EXPECT_LE(enemy.hits, 16);
    EXPECT_EQ(enemy.damage, static_cast<int64_t>(enemy.hits) * laser->param->dmgInfor.dmg);
}

TEST_F(LaserShipFixture, TheBeamStaysOnForAFifthOfASecondAfterTheLastTick) {
    world.host().Seconds(0.5);
    ASSERT_TRUE(laser->isRenderLaser);
    rig.shoot->canShoot = false;  // no more ticks after this last one
    laser->fireTime = 100;
    laser->Fire(1);
    world.host().Seconds(0.15);
    EXPECT_TRUE(laser->isRenderLaser);
    world.host().Seconds(0.1);
    EXPECT_FALSE(laser->isRenderLaser);
    for (const eng::Ref<LaserRender>& r : laser->laserRenders) EXPECT_FALSE(r->lineRenderer->enabled());
}

TEST_F(LaserShipFixture, TheBeamWidensWithTheLevelUpToFifteen) {
    laser->SetupFromUpgrade(4);
    EXPECT_NEAR(laser->laserRenders[0]->lineRenderer->startWidth, 0.4f, 1e-5f);
    laser->SetupFromUpgrade(999);
    EXPECT_NEAR(laser->laserRenders[1]->lineRenderer->startWidth, 0.3f + 0.375f, 1e-5f);
}

}  // namespace
}  // namespace orbitwing
