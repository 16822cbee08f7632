// Buying a ship's next power or limit step with money: locked by the level reached, paid in its
// currency only when the player has it, none past the last level.
#include <gtest/gtest.h>

#include "game/data/ShipData.h"
#include "game/ui/ShipUpgradeShop.h"
#include "tests/game/data/DataTestWorld.h"

namespace orbitwing {

TEST(ShipUpgradeShop, BuysAnUnlockedAffordableStepAndNothingElse) {
    test::DataTestWorld world;
    DataAPIController& api = world.api();
    ASSERT_EQ(api.GetGold(), 500);  // a new player, at level 1, with ship 1 at power 1 and limit 1

    ShipUpgradeShop::Step power = ShipUpgradeShop::NextStep(1, ShipTrack::POWER);
    EXPECT_TRUE(power.exists);
    EXPECT_TRUE(power.unlocked);
    EXPECT_EQ(power.currency, CurrencyType::GOLD);
    EXPECT_EQ(power.price, 500);
    EXPECT_FALSE(ShipUpgradeShop::CanBuy(1, ShipTrack::LIMIT));  // 1000 gold
    EXPECT_FALSE(ShipUpgradeShop::BuyWithMoney(1, ShipTrack::LIMIT));
    EXPECT_EQ(api.GetGold(), 500);
    EXPECT_EQ(api.GetShipData(1)->upgradeLv, 1);

    ASSERT_TRUE(ShipUpgradeShop::BuyWithMoney(1, ShipTrack::POWER));
    EXPECT_EQ(api.GetGold(), 0);
    EXPECT_EQ(api.GetShipData(1)->dmgLv, 2);

    // The second power step opens once the current level is past 2.
    api.UpdateGold(5000);
    power = ShipUpgradeShop::NextStep(1, ShipTrack::POWER);
    EXPECT_EQ(power.price, 1000);
    EXPECT_FALSE(power.unlocked);
    api.UpdateCurrentLevel(1);
    EXPECT_FALSE(ShipUpgradeShop::CanBuy(1, ShipTrack::POWER)) << "unlock level 2 at current level 2";
    api.UpdateCurrentLevel(2);
    EXPECT_TRUE(ShipUpgradeShop::BuyWithMoney(1, ShipTrack::POWER));
    EXPECT_EQ(api.GetGold(), 4000);
}

TEST(ShipUpgradeShop, NoStepPastTheLastLevelOrForAnUnknownShip) {
    test::DataTestWorld world;
    DataAPIController& api = world.api();
    for (int i = 0; i < 9; ++i) api.UpShipDamage(1);  // power 10 of 10
    ASSERT_EQ(api.GetShipData(1)->dmgLv, 10);
    api.UpdateGold(1000000);
    for (int level = 1; level < 30; ++level) api.UpdateCurrentLevel(level);
    EXPECT_FALSE(ShipUpgradeShop::NextStep(1, ShipTrack::POWER).exists);
    EXPECT_FALSE(ShipUpgradeShop::BuyWithMoney(1, ShipTrack::POWER));
    EXPECT_EQ(api.GetShipData(1)->dmgLv, 10);
    EXPECT_TRUE(ShipUpgradeShop::CanBuy(1, ShipTrack::LIMIT));
    EXPECT_FALSE(ShipUpgradeShop::NextStep(99, ShipTrack::LIMIT).exists);
    EXPECT_FALSE(ShipUpgradeShop::BuyWithMoney(99, ShipTrack::LIMIT));
}

}  // namespace orbitwing
