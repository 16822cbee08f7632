// The player controller's ends of a battle, driven frame by frame on the headless engine: death with the
// revive offer (paid, refused, left open, or overtaken by the win), the revive fly-in, the win fly-out
// and the gold of both results; and that nothing of one battle reaches the next.
#include <gtest/gtest.h>

#include <string>

#include "game/config/ConfigManager.h"
#include "game/core/GameGlobalParam.h"
#include "game/data/DataAPIController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/Ship.h"
#include "tests/game/player/PlayerMasterWorld.h"

namespace orbitwing {
namespace {

using test::PlayerMasterWorld;

// Level 1 with the given rewards: first wins 100 / 600 / 800, later wins `reward1` / 240 / 320.
void LevelOneRewards(int firstReward1, int reward1) {
    const std::string csv =
        "id,waveId,hpScale,enemyCombatScale,bossCombatScale,upgradeDr,buffDr,changeDr,hardStar,nightmareStar,"
        "firstReward1,firstReward2,firstReward3,reward1,reward2,reward3,life1,life2,life3\n"
        "1,11,100,500,100,30,6,12,11,31," + std::to_string(firstReward1) + ",600,800," + std::to_string(reward1) +
        ",240,320,3,2,1\n";
    ASSERT_TRUE(ConfigManager::ins().level.CreateBinaryFile(csv));
}

// Kills the ship (shield down first) and leaves it on its last life in the dead state.
void DieForGood(PlayerMasterWorld& w) {
    w.flow.life = 1;
    w.FlyInUnshielded();
    w.pm().OnDamage(nullptr);
    ASSERT_TRUE(w.In(w.pm().deadState));
}

TEST(PlayerLifeCycle, APaidReviveFliesTheShipBackBehindAShieldIntoPlay) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    DieForGood(w);
    ASSERT_TRUE(DialogManager::ins().IsShowing(DialogIndex::REVIVE));
    w.host().Seconds(1);
    w.revive->Grant();
    w.host().Frame();
    ASSERT_TRUE(w.In(pm.reviveState));
    EXPECT_EQ(pm.stat.Life(), 1);
    EXPECT_EQ(pm.stat.UsedLife(), 1);
    EXPECT_TRUE(pm.shield->IsShield());
    EXPECT_TRUE(pm.CurrentShip()->node().activeSelf());
    EXPECT_EQ(pm.Position(), (eng::Vec2{0, -10}));
    w.host().Seconds(0.9);
    EXPECT_EQ(pm.Position(), (eng::Vec2{0, -10}));  // a moment's wait before it moves
    ASSERT_TRUE(w.host().Until([&] { return w.In(pm.idleState); }, 600));
    EXPECT_NEAR(pm.Position().y, -2.5f, 0.1f);
    EXPECT_TRUE(pm.shoot->canShoot);
    EXPECT_TRUE(pm.movement->CanMove());
    EXPECT_TRUE(pm.detect->isDetect);
    EXPECT_TRUE(w.losses.empty());
}

TEST(PlayerLifeCycle, ARefusedReviveRaisesTheLossWithTheBattlesFigures) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    LevelOneRewards(100, 50);
    GameGlobalParam::SetSTART_SHIP(4);
    w.flow.life = 1;
    w.FlyInUnshielded();
    pm.stat.SetScore(1234);
    pm.stat.SetBonus(7);
    pm.OnDamage(nullptr);
    w.host().Seconds(2);
    DialogManager::ins().HideDialog(DialogIndex::REVIVE);  // its countdown ran out
    w.host().Frame();
    ASSERT_EQ(w.losses.size(), 1u);
    EXPECT_EQ(w.losses[0].curShip, 4);
    EXPECT_EQ(w.losses[0].curScore, 1234);
    EXPECT_EQ(w.losses[0].curGold, 35);  // 7 coins at ceil(50 / 10)
    EXPECT_TRUE(w.In(pm.deadState));
    w.host().Seconds(12);
    EXPECT_EQ(w.losses.size(), 1u);
}

TEST(PlayerLifeCycle, ReviveOfferLeftOpenIsGivenUpAfterTenPointTwoSeconds) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    DieForGood(w);
    w.host().Seconds(10.1);
    EXPECT_TRUE(w.losses.empty());
    EXPECT_TRUE(DialogManager::ins().IsShowing(DialogIndex::REVIVE));
    w.host().Seconds(0.15);
    EXPECT_EQ(w.losses.size(), 1u);
    EXPECT_FALSE(DialogManager::ins().IsShowing(DialogIndex::REVIVE));
    EXPECT_TRUE(w.In(pm.deadState));
    EXPECT_NEAR(pm.deadState.timeCount, 10.2f, 1.5f / 60);
}

TEST(PlayerLifeCycle, TheLossCoinMultiplierFollowsTheDifficulty) {
    struct Case {
        GameDifficulty difficulty;
        int expectedGold;  // 10 coins
    };
    // Level 1 pays 160 / 240 / 320 on later wins: 16, 24 and 32 a coin; any other difficulty 1.
    const Case cases[] = {{GameDifficulty::NORMAL, 160},
                          {GameDifficulty::HARD, 240},
                          {GameDifficulty::NIGHTMARE, 320},
                          {static_cast<GameDifficulty>(7), 10}};
    for (const Case& c : cases) {
        PlayerMasterWorld w;
        GameGlobalParam::DIFFICULTY = c.difficulty;
        w.flow.life = 1;
        w.FlyInUnshielded();
        w.pm().stat.SetBonus(10);
        w.pm().OnDamage(nullptr);
        EXPECT_EQ(w.pm().deadState.loseParam.curGold, c.expectedGold) << static_cast<int>(c.difficulty);
    }
}

TEST(PlayerLifeCycle, TheWinHoldsThenFliesOutAndRaisesTheWinOnce) {
    struct Case {
        bool isBoss;
        float hold;  // seconds before the fly-out sound
    };
    for (const Case c : {Case{false, 2}, Case{true, 4}}) {
        PlayerMasterWorld w;
        PlayerMaster& pm = w.pm();
        w.FlyInUnshielded();
        pm.Win(c.isBoss);
        EXPECT_TRUE(w.flow.isWin);
        EXPECT_TRUE(w.In(pm.winState));
        EXPECT_FALSE(pm.shoot->canShoot);
        w.host().Seconds(c.hold - 0.1);
        EXPECT_TRUE(pm.winState.isWait);
        EXPECT_TRUE(pm.detect->isDetect);  // pickups are still collected while it holds
        w.host().Seconds(0.2);
        EXPECT_FALSE(pm.winState.isWait);
        EXPECT_FALSE(pm.detect->isDetect);
        EXPECT_FALSE(pm.movement->canMove);
        EXPECT_EQ(pm.winState.endPoint, (eng::Vec2{pm.Position().x, 10}));
        const float y = pm.Position().y;
        w.host().Seconds(1.8);
        EXPECT_EQ(pm.Position().y, y);  // the sound first, then the move
        ASSERT_TRUE(w.host().Until([&] { return !w.wins.empty(); }, 600));
        EXPECT_TRUE(w.In(pm.emptyState));
        EXPECT_GT(pm.Position().y, 9.9f);
        w.host().Seconds(3);
        EXPECT_EQ(w.wins.size(), 1u) << c.isBoss;
        EXPECT_TRUE(w.losses.empty());
    }
}

// Win gold in a normal level: the level's reward (first clear or later) plus the coins at the
// difficulty's multiplier.
TEST(PlayerLifeCycle, WinGoldInANormalLevel) {
    struct Case {
        const char* name;
        GameDifficulty difficulty;
        int storedStar;  // the player's best on the level before; -1: never cleared
        int expected;
    };
    const Case cases[] = {
        {"normal, first clear", GameDifficulty::NORMAL, -1, 100 + 5 * 7},
        {"normal, cleared before", GameDifficulty::NORMAL, 1, 50 + 5 * 7},
        {"hard, never cleared", GameDifficulty::HARD, -1, 600 + 24 * 7},
        {"hard, only normal cleared", GameDifficulty::HARD, 1, 600 + 24 * 7},
        {"hard, cleared before", GameDifficulty::HARD, 2, 240 + 24 * 7},
        {"nightmare, hard cleared", GameDifficulty::NIGHTMARE, 2, 800 + 32 * 7},
        {"nightmare, cleared before", GameDifficulty::NIGHTMARE, 3, 320 + 32 * 7},
        {"another difficulty", static_cast<GameDifficulty>(0), 3, 0 + 1 * 7},
    };
    for (const Case& c : cases) {
        PlayerMasterWorld w;
        PlayerMaster& pm = w.pm();
        LevelOneRewards(100, 50);
        GameGlobalParam::SetLEVEL_ID(1);
        GameGlobalParam::DIFFICULTY = c.difficulty;
        if (c.storedStar >= 0) DataAPIController::ins().UpdateLevelData(1, 10, c.storedStar);
        w.FlyInUnshielded();
        pm.stat.SetBonus(7);
        pm.Win(false);
        ASSERT_TRUE(w.host().Until([&] { return !w.wins.empty(); }, 1200)) << c.name;
        EXPECT_EQ(w.wins[0].curGold, c.expected) << c.name;
    }
}

// Outside the map's levels there is no level reward and the coins pay as in a loss, whatever an earlier
// battle paid.
TEST(PlayerLifeCycle, WinCoinMultiplierOutsideNormalLevelsIsNeverLeftOver) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    GameGlobalParam::SetLEVEL_ID(2);  // 200 / 300 / 400 on later wins
    struct Battle {
        Level_Mode mode;
        GameDifficulty difficulty;
        int expected;  // 10 coins
    };
    const Battle battles[] = {{Level_Mode::BOSS, GameDifficulty::HARD, 300},
                              {Level_Mode::NORMAL, GameDifficulty::NORMAL, 500 + 200},
                              {Level_Mode::BOSS, GameDifficulty::NIGHTMARE, 400},
                              {Level_Mode::ENDLESS, GameDifficulty::NORMAL, 200}};
    for (const Battle& b : battles) {
        GameGlobalParam::LEVEL_MODE = b.mode;
        GameGlobalParam::DIFFICULTY = b.difficulty;
        w.flow.isWin = false;
        w.wins.clear();
        w.FlyInUnshielded();
        pm.stat.SetBonus(10);
        pm.Win(b.mode == Level_Mode::BOSS);
        ASSERT_TRUE(w.host().Until([&] { return !w.wins.empty(); }, 1200));
        EXPECT_EQ(w.wins[0].curGold, b.expected) << static_cast<int>(b.mode) << " " << static_cast<int>(b.difficulty);
    }
}

TEST(PlayerLifeCycle, WonWhileDeadWithTheOfferOpenGrantsAFreeLifeThenFliesOutWithTheFiguresOfTheWin) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    LevelOneRewards(100, 50);
    GameGlobalParam::SetLEVEL_ID(1);
    GameGlobalParam::SetSTART_SHIP(6);
    w.flow.life = 1;
    w.FlyInUnshielded();
    pm.stat.SetScore(900);
    pm.stat.SetBonus(4);
    pm.OnDamage(nullptr);
    w.host().Seconds(3);
    pm.Win(false);  // the last wave ends while the offer is open
    pm.stat.SetScore(950);  // after the win: not counted
    w.host().Frame();
    ASSERT_TRUE(w.In(pm.reviveState));
    EXPECT_EQ(pm.stat.Life(), 1);
    EXPECT_FALSE(DialogManager::ins().IsShowing(DialogIndex::REVIVE));
    EXPECT_TRUE(pm.shield->IsShield());
    EXPECT_TRUE(pm.CurrentShip()->node().activeSelf());
    EXPECT_EQ(pm.Position(), (eng::Vec2{0, -10}));
    w.host().Seconds(1.95);
    EXPECT_TRUE(w.In(pm.reviveState));
    w.host().Seconds(0.1);
    ASSERT_TRUE(w.In(pm.winState));  // 2 s after the revive began
    pm.stat.SetBonus(6);  // coins still count until the fly-out ends
    ASSERT_TRUE(w.host().Until([&] { return !w.wins.empty(); }, 1200));
    EXPECT_EQ(w.wins[0].curShip, 6);
    EXPECT_EQ(w.wins[0].curScore, 900);
    EXPECT_EQ(w.wins[0].curGold, 100 + 5 * 6);
    EXPECT_TRUE(w.losses.empty());
    w.host().Seconds(12);
    EXPECT_EQ(w.wins.size(), 1u);
    EXPECT_TRUE(w.losses.empty());
}

// A battle ends once: a win after the loss, or a second win, changes nothing.
TEST(PlayerLifeCycle, ALateOrSecondWinChangesNothing) {
    {
        PlayerMasterWorld w;
        PlayerMaster& pm = w.pm();
        DieForGood(w);
        DialogManager::ins().HideDialog(DialogIndex::REVIVE);
        w.host().Frame();
        ASSERT_EQ(w.losses.size(), 1u);
        pm.Win(false);
        w.host().Seconds(10);
        EXPECT_TRUE(w.In(pm.deadState));
        EXPECT_TRUE(w.wins.empty());
    }
    {
        PlayerMasterWorld w;
        PlayerMaster& pm = w.pm();
        w.FlyInUnshielded();
        pm.Win(false);
        ASSERT_TRUE(w.host().Until([&] { return !w.wins.empty(); }, 1200));
        pm.Win(true);
        w.host().Seconds(10);
        EXPECT_TRUE(w.In(pm.emptyState));
        EXPECT_EQ(w.wins.size(), 1u);
    }
}

TEST(PlayerLifeCycle, ReviveWaitOfABattleThatWasLeftEndsWithIt) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    DieForGood(w);
    pm.StartGame();  // a new battle while the offer of the last one is still open
    DialogManager::ins().HideDialog(DialogIndex::REVIVE);
    w.host().Seconds(12);
    EXPECT_TRUE(w.losses.empty());
    EXPECT_TRUE(w.In(pm.idleState));
}

// Every listener the controller's parts take for a battle is gone or the same after it: a second battle
// has no more listeners than the first.
TEST(PlayerLifeCycle, ABattleLeavesNoListenersBehind) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    auto counts = [&pm] {
        return std::vector<size_t>{GameGlobalEvent::onWin.ListenerCount(), GameGlobalEvent::onLose.ListenerCount(),
                                   GameGlobalEvent::onCurUpgradeChange.ListenerCount(),
                                   GameGlobalEvent::onCurLifeChange.ListenerCount(),
                                   GameGlobalEvent::onActivateShield.ListenerCount(),
                                   GameGlobalEvent::onActivateBomb.ListenerCount(), pm.winState.onWinExit.ListenerCount(),
                                   pm.startState.onExitStart.ListenerCount()};
    };
    const std::vector<size_t> before = counts();
    w.FlyInUnshielded();
    pm.Win(false);
    ASSERT_TRUE(w.host().Until([&] { return !w.wins.empty(); }, 1200));
    EXPECT_EQ(counts(), before);
    w.flow.isWin = false;
    w.flow.life = 1;
    w.FlyInUnshielded();
    pm.OnDamage(nullptr);
    DialogManager::ins().HideDialog(DialogIndex::REVIVE);
    w.host().Frame();
    ASSERT_EQ(w.losses.size(), 1u);
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(w.flow.firstWaves, 2);
}

}  // namespace
}  // namespace orbitwing
