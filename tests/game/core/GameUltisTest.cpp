// Reward granting by type, the sprite of a reward, shop theme colours and the wave factory.
#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "game/core/GameUltis.h"
#include "tests/game/data/DataTestWorld.h"

namespace orbitwing {

// The reward tests call the static helpers against a data world and judge them by what the data
// controller reads back and by the stored text. The wave test instead runs on a bare host and uses
// the registry of wave makers that AddWaveToGO consults. That registry is static, so the kind
// added there is taken out again before the test ends.
TEST(GameUltis, GetRewardGrantsTheFiveKindsThroughTheDataController) {
    struct Case {
        RewardType type;
        int param, amount;
        std::function<int(DataAPIController&)> read;
        int expected;
    } cases[] = {
        {RewardType::GOLD, 9, 250, [](DataAPIController& a) { return a.GetGold(); }, 750},
        {RewardType::CRYSTAL, 0, 12, [](DataAPIController& a) { return a.GetCrystal(); }, 12},
        {RewardType::BOOSTER, 4, 2, [](DataAPIController& a) { return a.GetBoosterData(4)->amount; }, 2},
        {RewardType::CARD, 3, 5, [](DataAPIController& a) { return a.GetRobotData(3)->card; }, 5},
        {RewardType::BOX, 2, 1, [](DataAPIController& a) { return a.GetBoxData(2)->amount; }, 1},
    };
    // A fresh world for each case keeps one grant out of the next reading. Gold starts at 500, so
    // 250 more reads 750; the other four start from nothing.
    for (const Case& c : cases) {
        test::DataTestWorld world;
        EXPECT_TRUE(GameUltis::GetReward(c.type, c.param, c.amount)) << static_cast<int>(c.type);
        EXPECT_EQ(c.read(world.api()), c.expected) << static_cast<int>(c.type);
        // Equal texts show that the grant was written to storage and not only changed in memory.
        EXPECT_EQ(world.Stored(), DataModel::ToText(world.data())) << "granted and saved";
    }
}

TEST(GameUltis, GetRewardOfNoGrantableKindChangesNothing) {
    test::DataTestWorld world;
    std::string before = world.Stored();
    // NO_ADS is refused here like the others, and the check after the loop makes sure the flag was
    // not set on the way.
    for (RewardType type : {RewardType::NONE, RewardType::NO_ADS, static_cast<RewardType>(9)})
        EXPECT_FALSE(GameUltis::GetReward(type, 1, 100)) << static_cast<int>(type);
    EXPECT_EQ(world.Stored(), before);
    EXPECT_FALSE(world.api().IsRemoveAds());
}

TEST(GameUltis, SpriteNamesOfRewards) {
    test::DataTestWorld world;
    struct Case {
        RewardType type;
        int param;
        const char* name;
    } cases[] = {
        {RewardType::GOLD, 0, "coin"},           {RewardType::CRYSTAL, 3, "crystal"},
        {RewardType::BOOSTER, 6, "booster_ship_2"}, {RewardType::CARD, 5, "card_5"},
        {RewardType::BOX, 2, "box_2"},           {RewardType::NO_ADS, 0, "noAds"},
        {RewardType::NONE, 0, ""},               {RewardType::BOOSTER, 99, ""},
        {static_cast<RewardType>(7), 1, ""},
    };
    // Booster names come from its table row, so 6 gives booster_ship_2 and 99, with no row, gives
    // an empty name. Gold and crystal ignore the parameter.
    for (const Case& c : cases)
        EXPECT_EQ(GameUltis::GetSpriteName(c.type, c.param), c.name) << static_cast<int>(c.type) << "/" << c.param;
}

TEST(GameUltis, ThemeColoursHaveNoAlpha) {
    struct Case {
        int theme;
        eng::Color colour;
    } cases[] = {
        {1, {1, 50.0f / 255.0f, 0, 0}}, {2, {0, 50.0f / 255.0f, 1, 0}}, {3, {1, 0, 1, 0}},
        {4, {0, 1, 1, 0}},              {0, {1, 1, 1, 0}},              {17, {1, 1, 1, 0}},
    };
    // Themes 0 and 17 have no colour of their own and fall back to white, still with zero alpha.
    for (const Case& c : cases) EXPECT_EQ(GameUltis::GetTheme(static_cast<IAPTheme>(c.theme)), c.colour) << c.theme;
}

namespace {
// A marker component: finding it on the node proves that the maker ran on that node.
class WaveProbe : public eng::Behaviour {};
}  // namespace

TEST(GameUltis, WaveFactoryBuildsOnlyKindsThatHaveJoined) {
    eng::test::Host host;
    eng::Node& target = eng::Node::Create("wave");
    const WaveType unjoined = static_cast<WaveType>(99);
    // A kind without a maker gives null and must leave the node untouched.
    EXPECT_EQ(GameUltis::AddWaveToGO(target, unjoined), nullptr);
    EXPECT_TRUE(target.components().empty());
    EXPECT_FALSE(GameUltis::HasWaveKind(unjoined));

    int built = 0;
    // The maker holds built by reference, so it must be removed before this test returns.
    GameUltis::AddWaveKind(unjoined, [&](eng::Node& n) -> Wave* {
        ++built;
        n.AddComponent<WaveProbe>();
        return nullptr;
    });
    EXPECT_TRUE(GameUltis::HasWaveKind(unjoined));
    EXPECT_EQ(built, 0) << "asking whether a kind plays builds nothing";
    // This maker returns null, so the result says nothing; the counter and the probe show that it
    // ran.
    GameUltis::AddWaveToGO(target, unjoined);
    EXPECT_EQ(built, 1);
    EXPECT_NE(target.GetComponent<WaveProbe>(), nullptr);
    GameUltis::RemoveWaveKind(unjoined);
    EXPECT_FALSE(GameUltis::HasWaveKind(unjoined));
    // With the maker gone the call builds nothing, so the counter stays at 1.
    GameUltis::AddWaveToGO(target, unjoined);
    EXPECT_EQ(built, 1);
}

}  // namespace orbitwing
