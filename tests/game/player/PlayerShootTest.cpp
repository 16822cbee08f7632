// The weapon's power and buff, and the forms that follow the weapon level: the buff lasts five seconds of
// shooting, survives a change of ship and takes its colour, and stops with shooting; a ship turns robot at
// weapon level 5 and winged during the buff only when the player owns its robot.
#include <gtest/gtest.h>

#include "tests/game/player/PlayerRig.h"

namespace orbitwing {
namespace {

using test::BattleTestWorld;
using test::PlayerRig;

struct PlayerShootFixture : ::testing::Test {
    BattleTestWorld world;
    PlayerRig rig;
    std::vector<std::pair<int, bool>> raised;
    PlayerShootFixture() {
        GameGlobalEvent::onCurUpgradeChange.Subscribe([this](int level, bool isMax) { raised.emplace_back(level, isMax); });
    }
};

TEST_F(PlayerShootFixture, TheBuffLastsFiveSecondsOfShootingThenRaisesTheClampedCount) {
    rig.Fly(1, 3);
    rig.shoot->MaxUpgrade();
    rig.shoot->Upgrade();  // upgrades during the buff raise no event
    rig.shoot->Upgrade();
    rig.shoot->Upgrade();
    EXPECT_EQ(raised.back(), std::make_pair(999, true));
    EXPECT_EQ(rig.shoot->curUpgrade, 6);
    world.host().Seconds(2);
    EXPECT_TRUE(rig.buff->IsPlaying());
    rig.shoot->canShoot = false;  // dead or flying out: timer and aura stop
    world.host().Seconds(10);
    EXPECT_TRUE(rig.shoot->IsBuff());
    EXPECT_FALSE(rig.buff->IsPlaying());
    rig.shoot->canShoot = true;
    world.host().Seconds(2.9);
    EXPECT_TRUE(rig.shoot->IsBuff());
    world.host().Seconds(0.2);
    EXPECT_FALSE(rig.shoot->IsBuff());
    EXPECT_EQ(raised.back(), std::make_pair(5, true));  // count 6 on a ship whose maximum is 5
    world.host().Frame();
    EXPECT_FALSE(rig.buff->IsPlaying());
}

TEST_F(PlayerShootFixture, ChangingShipDuringTheBuffKeepsItAndRecoloursIt) {
    rig.Fly(1, 2);
    rig.shoot->MaxUpgrade();
    world.host().Frame();
    rig.shoot->ChangeShip(rig.ships[3]);
    EXPECT_TRUE(rig.shoot->IsBuff());
    EXPECT_EQ(raised.back(), std::make_pair(999, true));
    EXPECT_FLOAT_EQ(rig.buff->master->settings.main.startColor.min.r, 0.3f);
    EXPECT_TRUE(rig.buff->IsPlaying());
    EXPECT_FALSE(rig.ships[1]->node().activeSelf());
    EXPECT_TRUE(rig.ships[3]->node().activeSelf());
    // The ship already flown counts as an upgrade.
    const int before = rig.shoot->curUpgrade;
    rig.shoot->ChangeShip(rig.ships[3]);
    EXPECT_EQ(rig.shoot->curUpgrade, before + 1);
}

TEST_F(PlayerShootFixture, AResetStartsTheRunAgain) {
    rig.Fly(2, 7);
    rig.shoot->MaxUpgrade();
    rig.shoot->OnReset();
    EXPECT_EQ(rig.shoot->GetCurShip(), nullptr);
    EXPECT_FALSE(rig.shoot->IsBuff());
    EXPECT_EQ(rig.shoot->CurUpgrade(), 1);
    EXPECT_EQ(rig.shoot->CurShipUpgrade(), 1);
    EXPECT_EQ(raised.back(), std::make_pair(1, false));
}

struct FormCase {
    const char* name;
    int robotLevel;
    int count;
    bool buff;
    const char* animation;  // playing once the forms have settled
    bool flames;            // the engine flames burn
};

TEST(ShipAnimSys, TheFormFollowsTheWeaponLevelAndTheRobot) {
    const FormCase cases[] = {
        {"no robot: a plane at level 5", 0, 5, false, "idle_plane", true},
        {"no robot: a plane during the buff", 0, 5, true, "idle_plane", true},
        {"robot: a plane below level 5", 1, 4, false, "idle_plane", true},
        {"robot: a robot at level 5", 1, 5, false, "idle_robot", false},
        {"robot: wings during the buff", 2, 5, true, "idle_robot_wing", false},
        {"robot: a count above the maximum is still level 5", 1, 30, false, "idle_robot", false},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleTestWorld world;
        PlayerRig rig;
        Ship& ship = *rig.ships[2];
        ship.robotData.level = c.robotLevel;
        rig.Fly(2, 1);
        rig.anim->ToStart();
        world.host().Frame();
        rig.shoot->curUpgrade = c.count - 1;
        rig.shoot->Upgrade();
        if (c.buff) rig.shoot->MaxUpgrade();
        world.host().Seconds(2);
        auto* state = dynamic_cast<ShipFormState*>(rig.anim->currentState);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->anim, c.animation);
        EXPECT_EQ(ship.boosters[0]->isPlaying(), c.flames);
    }
}

TEST(ShipAnimSys, TheBuffsEndFoldsTheWingsAndALowerLevelTurnsBackToAPlane) {
    BattleTestWorld world;
    PlayerRig rig;
    rig.ships[1]->robotData.level = 1;
    rig.Fly(1, 5);
    rig.anim->ToStart();
    rig.shoot->MaxUpgrade();
    world.host().Seconds(3);
    EXPECT_EQ(rig.anim->currentState, &rig.anim->wingIdle);
    world.host().Seconds(3);  // the buff is over: back to the robot
    EXPECT_EQ(rig.anim->currentState, &rig.anim->robotIdle);
    GameGlobalEvent::onCurUpgradeChange(4, false);
    world.host().Seconds(2);
    EXPECT_EQ(rig.anim->currentState, &rig.anim->planeIdle);
    rig.shoot->OnReset();
    rig.anim->OnReset();
    EXPECT_EQ(rig.anim->currentState, &rig.anim->empty);
    rig.shoot->ChangeShip(rig.ships[1]);
    rig.anim->ToStart();
    world.host().Frame();
    EXPECT_EQ(rig.anim->currentState, &rig.anim->planeIdle);
}

}  // namespace
}  // namespace orbitwing
