// Whole battles with the real player: the fly-in hands the battle to the level, the waves run, the last
// one cleared makes the player win (a longer wait after a boss), and the win ends the battle once with
// its gold, progress and view; a second battle in the same run is paid once, by its own controller.
#include <gtest/gtest.h>

#include <vector>

#include "game/player/PlayerShield.h"
#include "tests/game/level/LevelTestWorld.h"

namespace orbitwing {

namespace {

using test::LevelTestWorld;

TEST(LevelLifeCycle, ALevelOfOneWaveIsWonAfterItAndTheWinFollowsTheWavesKind) {
    struct Case {
        const char* name;
        bool boss;
        float winWait;  // seconds the player waits before the fly-out
    };
    const Case cases[] = {{"enemy wave", false, 2.0f}, {"boss wave", true, 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelTestWorld w;
        PlayerMaster& player = w.Player();
        std::vector<WinParam> wins;
        GameGlobalEvent::onWin.Subscribe([&wins](WinParam p) { wins.push_back(p); });
        const int gold = w.data().GetGold();
        LevelManager& lm = w.Battle(1, {1.0f}, {c.boss});
        ASSERT_TRUE(w.host().Until([&] { return lm.norm.isStartWave; }, 60 * 20)) << "the fly-in never handed over";
        EXPECT_FALSE(lm.isWin);
        ASSERT_TRUE(w.host().Until([&] { return player.currentState == &player.winState; }, 60 * 5));
        EXPECT_TRUE(lm.isWin);  // the player's win raises the level's flag before the fly-out
        EXPECT_FLOAT_EQ(player.winState.delayInternal, c.winWait);
        EXPECT_TRUE(player.shield->IsShield());
        ASSERT_TRUE(w.host().Until([&] { return lm.ended(); }, 60 * 20));
        ASSERT_EQ(wins.size(), 1u);
        EXPECT_EQ(w.data().GetGold(), gold + wins[0].curGold);
        EXPECT_EQ(w.data().GetCurrentLevel(), 2);
        w.host().Seconds(1);
        EXPECT_EQ(w.View(), "WinView");
        EXPECT_EQ(wins.size(), 1u);
    }
}

TEST(LevelLifeCycle, ASecondBattleIsPaidOnceByItsOwnController) {
    LevelTestWorld w;
    PlayerMaster& player = w.Player();
    std::vector<WinParam> wins;
    GameGlobalEvent::onWin.Subscribe([&wins](WinParam p) { wins.push_back(p); });
    LevelManager* first = &w.Battle(1, {0.5f});
    ASSERT_TRUE(w.host().Until([&] { return first->ended(); }, 60 * 40));
    eng::Destroy(first->node());
    w.host().Frame();

    const int gold = w.data().GetGold();
    LevelManager& second = w.Battle(1, {0.5f});
    ASSERT_TRUE(w.host().Until([&] { return second.ended(); }, 60 * 40)) << player.state;
    ASSERT_EQ(wins.size(), 2u);
    EXPECT_EQ(w.data().GetGold(), gold + wins[1].curGold);
    EXPECT_EQ(w.orvo->Calls("TrackLevelCompleted").size(), 2u);
    EXPECT_EQ(GameGlobalEvent::onWin.ListenerCount(), 1u);  // the test's own
    EXPECT_EQ(GameGlobalEvent::onLose.ListenerCount(), 0u);
}

}  // namespace

}  // namespace orbitwing
