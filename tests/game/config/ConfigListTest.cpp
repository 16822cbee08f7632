// List columns: ";"-separated integers parsed once by the record's getters.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "game/config/CachedList.h"
#include "game/config/ConfigList.h"
#include "game/config/LevelCf.h"
#include "game/core/RewardType.h"

namespace orbitwing {

TEST(ConfigList, IntegersPercentsAndEnumerations) {
    EXPECT_EQ(ConfigList::Ints("5;10"), (std::vector<int>{5, 10}));
    // Blanks around an entry are dropped, and a closing separator adds no extra entry. Text made
    // only of blanks and separators therefore gives an empty list, not zeros.
    EXPECT_EQ(ConfigList::Ints(" 5 ; 10 ;"), (std::vector<int>{5, 10}));
    EXPECT_EQ(ConfigList::Ints(""), std::vector<int>{});
    EXPECT_EQ(ConfigList::Ints("   "), std::vector<int>{});
    EXPECT_EQ(ConfigList::Ints(" ; ;"), std::vector<int>{});
    // Percents divides each integer by 100, so 150 becomes 1.5.
    EXPECT_EQ(ConfigList::Percents("150;200"), (std::vector<float>{1.5f, 2.0f}));
    EXPECT_EQ(ConfigList::Percents("   "), std::vector<float>{});
    EXPECT_EQ(ConfigList::Enums<RewardType>("1;5"), (std::vector<RewardType>{RewardType::GOLD, RewardType::BOX}));
}

TEST(ConfigList, MalformedEntryReadsAsZeroKeepingPositionsAndIsLogged) {
    eng::LogCapture log;
    // The bad entry keeps its place as 0. Dropping it would move 10 from index 2 to index 1 and
    // shift every value read by position.
    EXPECT_EQ(ConfigList::Ints("5;x;10"), (std::vector<int>{5, 0, 10}));
    EXPECT_TRUE(log.Contains("'x'"));
    EXPECT_FALSE(ConfigList::IsValid("5;x;10"));
    // A fraction counts as malformed in an integer list, while the blank and the closing separator
    // below are accepted.
    EXPECT_FALSE(ConfigList::IsValid("5;1.5"));
    EXPECT_TRUE(ConfigList::IsValid("5; 10;"));
    EXPECT_TRUE(ConfigList::IsValid(""));
}

TEST(ConfigList, LevelGettersDivideBy100AndCacheTheirLists) {
    LevelCf levels;
    ASSERT_TRUE(levels.CreateBinaryFile(
        "id,waveId,hpScale,enemyCombatScale,bossCombatScale,upgradeDr,buffDr,changeDr\n"
        "2,15;16;19,111,540,102.5,30,6,12\n"));
    const LevelCfR& level = *levels.Get(2);
    // The scales are stored as percentages and may have decimals: 111 gives 1.11, 540 gives 5.4
    // and 102.5 gives 1.025.
    EXPECT_FLOAT_EQ(level.HPScale(), 1.11f);
    EXPECT_FLOAT_EQ(level.EnemyCombatScale(), 5.4f);
    EXPECT_FLOAT_EQ(level.BossCombatScale(), 1.025f);
    // A second call hands out the same storage: a fresh parse would have moved in a new buffer.
    const int* waves = level.WaveIds().data();
    EXPECT_EQ(level.WaveIds(), (std::vector<int>{15, 16, 19}));
    EXPECT_EQ(level.WaveIds().data(), waves);

    const int* loot = level.LootTable().data();
    // The loot list is put together from three separate columns, upgradeDr, buffDr and changeDr,
    // in that order.
    EXPECT_EQ(level.LootTable(), (std::vector<int>{30, 6, 12}));
    EXPECT_EQ(level.LootTable().data(), loot);
}

TEST(ConfigList, CachedListParsesOnceEvenWhenTheListIsEmpty) {
    // Counts real parses, since the returned values alone cannot tell a cached list from a fresh
    // one.
    int parses = 0;
    auto parse = [&parses](std::string_view text) {
        ++parses;
        return ConfigList::Ints(text);
    };
    CachedList<int> filled;
    EXPECT_EQ(filled.Get("4;5", parse), (std::vector<int>{4, 5}));
    EXPECT_EQ(filled.Get("4;5", parse), (std::vector<int>{4, 5}));
    EXPECT_EQ(parses, 1);

    CachedList<int> empty;
    EXPECT_TRUE(empty.Get("", parse).empty());
    EXPECT_TRUE(empty.Get("", parse).empty());
    // One parse for the filled list plus one for the empty list. The cache has to remember that it
    // has parsed; judging by an empty result would parse again on each call and give 3.
    EXPECT_EQ(parses, 2);
}

}  // namespace orbitwing
