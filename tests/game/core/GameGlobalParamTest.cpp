// The game-wide battle parameters: the level clamp against the level table, the start-ship event,
// and the difficulty's HP addition.
#include <gtest/gtest.h>

#include "engine/testing/TestHost.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameConstant.h"
#include "game/core/GameGlobalEvent.h"
#include "game/core/GameGlobalParam.h"

namespace orbitwing {

namespace {

// The values under test are static and shared by the whole process, so each test sets them through
// their setters or directly, reads them back, and leaves the fixture to restore the start values.
// The clamp is tried both with a loaded level table and without one, since its upper bound comes
// from that table.
class GameGlobalParamTest : public ::testing::Test {
protected:
    void TearDown() override { GameGlobalParam::ResetToStartValues(); }
};

}  // namespace

TEST_F(GameGlobalParamTest, LevelIdIsClampedToTheLevelTable) {
    eng::test::HostOptions options;
    options.assetRoot = ORBITWING_ASSET_ROOT;
    eng::test::Host host(options);
    ConfigManager& config = ConfigManager::ins();
    ASSERT_TRUE(config.LoadTable(4, *host.engine().platform().files)) << config.error();  // LevelCf
    int count = config.level.LevelCount();
    // With more than two levels, 2 lies strictly between the bounds and must come back unchanged.
    ASSERT_GT(count, 2);

    struct Case {
        int set;
        int expected;
    };
    // With ten levels, 0 and -5 read back as 1, 10 stays 10, and 11 and 1000 read back as 10.
    const Case cases[] = {{0, 1}, {-5, 1}, {1, 1}, {2, 2}, {count - 1, count - 1}, {count, count}, {count + 1, count}, {1000, count}};
    for (const Case& c : cases) {
        GameGlobalParam::SetLEVEL_ID(c.set);
        EXPECT_EQ(GameGlobalParam::LEVEL_ID(), c.expected) << "set " << c.set;
    }
}

TEST_F(GameGlobalParamTest, LevelIdWithoutLevelTablesKeepsOnlyTheLowerBound) {
    GameGlobalParam::SetLEVEL_ID(0);
    EXPECT_EQ(GameGlobalParam::LEVEL_ID(), 1);
    // With no table there is no last level to clamp to, so 40 stays.
    GameGlobalParam::SetLEVEL_ID(40);
    EXPECT_EQ(GameGlobalParam::LEVEL_ID(), 40);
}

TEST_F(GameGlobalParamTest, StartShipIsStoredThenAnnounced) {
    std::vector<std::pair<int, int>> seen;  // (payload, START_SHIP at the time of the call)
    // The callback reads the stored value while it is being called. Announcing before storing
    // would pair the new ship with the old one and fail the comparison.
    eng::Subscription token = GameGlobalEvent::onStartShipChange.Subscribe(
        [&](int ship) { seen.emplace_back(ship, GameGlobalParam::START_SHIP()); });
    GameGlobalParam::SetSTART_SHIP(4);
    GameGlobalParam::SetSTART_SHIP(1);  // the menu entry's reset announces too
    GameGlobalEvent::onStartShipChange.Unsubscribe(token);
    // Sent after unsubscribing: it must add no third pair, yet still be stored.
    GameGlobalParam::SetSTART_SHIP(6);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{4, 4}, {1, 1}}));
    EXPECT_EQ(GameGlobalParam::START_SHIP(), 6);
}

TEST_F(GameGlobalParamTest, DifficultyAddsToTheLevelHpScale) {
    struct Case {
        GameDifficulty difficulty;
        float add;
    };
    // The value cast from 0 must add nothing, like NORMAL.
    const Case cases[] = {{GameDifficulty::NORMAL, 0.0f}, {GameDifficulty::HARD, 0.5f}, {GameDifficulty::NIGHTMARE, 1.0f},
                          {static_cast<GameDifficulty>(0), 0.0f}};
    for (const Case& c : cases) {
        GameGlobalParam::DIFFICULTY = c.difficulty;
        // Exact comparison is fine here because 0, 0.5 and 1 have exact float values.
        EXPECT_EQ(GameConstant::GetModelHPScale(), c.add) << static_cast<int>(c.difficulty);
    }
}

}  // namespace orbitwing
