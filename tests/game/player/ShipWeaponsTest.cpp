// The seven weapons: the pattern of every ship at the power counts that matter (the raw count widens
// past the maximum while the weapon level and damage stay there), the damage rule with its scales and
// robot bonus, the buff's interval and damage, and player data the hangar changes reaching the ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/player/S_04.h"
#include "game/player/S_06.h"
#include "game/player/S_07.h"
#include "tests/game/player/PlayerRig.h"

namespace orbitwing {
namespace {

using test::BattleTestWorld;
using test::PlayerRig;

constexpr int kBuff = -1;  // the count column's mark for "during the buff"

struct PatternCase {
    int ship;
    int count;        // the battle's power count, or kBuff
    int bullets;      // fired in one salvo
    float spread;     // degrees between the outermost bullets; -1: not checked (random scatter)
    float width;      // world units between the outermost bullets' x at the muzzle; -1: not checked
    int eventLevel;   // the weapon level last raised
};

TEST(ShipWeapons, EachShipFiresThePatternOfItsRawCount) {
    const PatternCase cases[] = {
        {1, 1, 1, 0, 0, 1},        {1, 2, 2, 0, 0.15f, 2},    {1, 3, 3, 0, 0.3f, 3},
        {1, 4, 3, 20, 0, 4},       {1, 5, 4, 30, 0, 5},       {1, 9, 8, 50, 0, 5},
        {1, 15, 14, 80, 0, 5},     {1, 40, 14, 80, 0, 5},     {1, kBuff, 14, 80, 0, 999},
        {2, 1, 1, 0, 0, 1},        {2, 2, 2, 5, 0, 2},        {2, 8, 8, 20, 0, 5},
        {2, 15, 15, 25, 0, 5},     {2, 99, 15, 25, 0, 5},     {2, kBuff, 15, 25, 0, 999},
        {3, 1, 1, 0, 0, 1},        {3, 4, 4, 0, 0.45f, 4},    {3, 7, 5, 0, 0.6f, 5},
        {3, kBuff, 5, 0, 0.6f, 999},
        {4, 1, 3, -1, -1, 1},      {4, 4, 3, -1, -1, 4},      {4, 5, 5, -1, -1, 5},
        {4, kBuff, 5, -1, -1, 999},
        {5, 3, 0, -1, -1, 3},      {5, kBuff, 0, -1, -1, 999},
        {6, 1, 1, 0, 0, 1},        {6, kBuff, 1, 0, 0, 999},
        {7, 1, 1, -1, -1, 1},      {7, 4, 2, -1, -1, 4},      {7, 9, 5, -1, -1, 5},
        {7, 20, 10, -1, -1, 5},    {7, 35, 10, -1, -1, 5},    {7, kBuff, 10, -1, -1, 999},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ship " << c.ship << " count " << c.count);
        BattleTestWorld world;
        PlayerRig rig;
        int raised = 0;
        bool raisedMax = false;
        GameGlobalEvent::onCurUpgradeChange.Subscribe([&](int level, bool isMax) {
            raised = level;
            raisedMax = isMax;
        });
        Ship& ship = rig.Fly(c.ship, c.count == kBuff ? 1 : c.count);
        if (c.count == kBuff) rig.shoot->MaxUpgrade();
        ship.fireTime = 100;
        world.host().Frame();
        EXPECT_EQ(raised, c.eventLevel);
        EXPECT_EQ(raisedMax, c.eventLevel >= 5);
        std::vector<Bullet*> live = BattleTestWorld::Live(world.pools().playerBullets);
        ASSERT_EQ(static_cast<int>(live.size()), c.bullets);
        if (c.bullets == 0) continue;
        float lo = 1e9f, hi = -1e9f, left = 1e9f, right = -1e9f;
        for (Bullet* b : live) {
            float turn = std::atan2(b->transform().up().y, b->transform().up().x) * eng::kRad2Deg - 90;
            lo = std::min(lo, turn);
            hi = std::max(hi, turn);
            left = std::min(left, b->transform().position().x);
            right = std::max(right, b->transform().position().x);
        }
        if (c.spread >= 0) { EXPECT_NEAR(hi - lo, c.spread, 0.01f); }
        if (c.width >= 0 && c.spread == 0) { EXPECT_NEAR(right - left, c.width, 1e-4f); }
        if (c.ship == 7) { EXPECT_LE(std::max(hi, -lo), 4.001f); }  // scattered within the accuracy angle
    }
}

struct DamageCase {
    int ship;
    int dmgLv;
    int robotLevel;
    int level;        // the weapon level raised (999: the buff)
    int damage;       // main shot
    int second;       // rocket (4), side gun (6), missile (7); 0 when the ship has none
    float rof;
};

TEST(ShipWeapons, DamageIsTheScaledPowerDamagePlusTheRobotsShareRoundedUp) {
    const DamageCase cases[] = {
        {1, 1, 0, 1, 10, 0, 0.12f},    {1, 1, 0, 3, 11, 0, 0.11f},    {1, 1, 0, 5, 12, 0, 0.10f},
        {1, 1, 0, 999, 15, 0, 0.08f},  {1, 1, 1, 5, 13, 0, 0.10f},    {1, 1, 3, 999, 17, 0, 0.08f},
        {1, 1, 2, 4, 11, 0, 0.11f},    {1, 1, 0, 0, 10, 0, 0.12f},    {1, 1, 0, 40, 14, 0, 0.09f},
        {4, 3, 0, 2, 51, 2, 0.34f},    {4, 1, 0, 1, 36, 2, 0.35f},    {6, 1, 0, 1, 13, 4, 0.14f},
        {7, 1, 0, 1, 14, 42, 0.13f},   {7, 10, 0, 999, 84, 250, 0.07f},
        {1, 99, 0, 1, 37, 0, 0.12f},   {1, 0, 0, 1, 10, 0, 0.12f},    {2, -5, 0, 1, 10, 0, 0.11f},
    };
    BattleTestWorld world;
    PlayerRig rig;
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ship " << c.ship << " power " << c.dmgLv << " robot " << c.robotLevel
                                        << " level " << c.level);
        Ship& ship = *rig.ships[static_cast<size_t>(c.ship)];
        ship.data.dmgLv = c.dmgLv;
        ship.robotData.level = c.robotLevel;
        ship.SetupFromUpgrade(c.level);
        EXPECT_EQ(ship.param->dmgInfor.dmg, c.damage);
        EXPECT_NEAR(ship.rof, c.rof, 1e-6f);
        if (auto* s4 = dynamic_cast<S_04*>(&ship)) { EXPECT_EQ(s4->rocketParam->dmgInfor.dmg, c.second); }
        if (auto* s6 = dynamic_cast<S_06*>(&ship)) { EXPECT_EQ(s6->subParam->dmgInfor.dmg, c.second); }
        if (auto* s7 = dynamic_cast<S_07*>(&ship)) { EXPECT_EQ(s7->homingParam->dmgInfor.dmg, c.second); }
    }
}

TEST(ShipWeapons, HangarUpgradesReachTheShipAndTheMaximumFollowsTheLimitLevel) {
    BattleTestWorld world;
    PlayerRig rig;
    Ship& ship = *rig.ships[1];
    EXPECT_EQ(ship.GetMaxUpgrade(), 5);
    DataAPIController::ins().UpShipDamage(1);
    DataAPIController::ins().UpShipUpgrade(1);
    EXPECT_EQ(ship.data.dmgLv, 2);
    EXPECT_EQ(ship.GetMaxUpgrade(), 6);
    ship.data.upgradeLv = 50;  // beyond the list: its last entry
    EXPECT_EQ(ship.GetMaxUpgrade(), 10);
    EXPECT_EQ(PlayerShoot::ClampedLevel(0, 5), 1);
    EXPECT_EQ(PlayerShoot::ClampedLevel(-3, 5), 1);
    EXPECT_EQ(PlayerShoot::ClampedLevel(7, 5), 5);
}

}  // namespace
}  // namespace orbitwing
