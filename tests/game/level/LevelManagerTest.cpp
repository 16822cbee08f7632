// The normal-mode battle controller driven frame by frame: the waves in order with their pauses and
// once-a-second checks, the answers of the level's record, and the one end of a battle with its gold,
// progress, missions, reports and result view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "game/config/LevelCf.h"
#include "game/core/ILevelFlow.h"
#include "game/data/LevelData.h"
#include "game/level/PlayTimeCounter.h"
#include "tests/game/level/LevelTestWorld.h"

namespace orbitwing {

namespace {

using test::LevelTestWorld;
using test::RecordingMission;

// The steps of every test wave of the battle, one string per wave.
std::vector<std::string> Steps(LevelManager& lm) {
    std::vector<std::string> out;
    // A wave destroys itself once it is over, and its Ref then tests false, so a finished wave
    // reads as "gone" here. The cast gives a usable pointer only while the list holds the W_Timed
    // waves that Battle puts there; another kind of wave would make it null.
    for (eng::Ref<Wave>& w : lm.norm.waves) out.push_back(w ? dynamic_cast<test::W_Timed*>(w.get())->steps : "gone");
    return out;
}

TEST(LevelManager, RegistersAsTheLevelFlowForItsLifeAndAnswersForItsLevel) {
    LevelTestWorld w;
    LevelManager& lm = w.Battle(1, {});
    EXPECT_EQ(ILevelFlow::Current(), &lm);
    const LevelCfR* record = ConfigManager::ins().level.Get(1);
    ASSERT_NE(record, nullptr);
    // The three getters are static and answer through the registered controller, so they must
    // match the level's record while it lives. Once it is gone they fall back to a neutral 1, as
    // the end of this test checks.
    EXPECT_FLOAT_EQ(ILevelFlow::LevelHPScaleOr1(), record->HPScale());
    EXPECT_FLOAT_EQ(ILevelFlow::EnemyCombatScaleOr1(), record->EnemyCombatScale());
    EXPECT_FLOAT_EQ(ILevelFlow::BossCombatScaleOr1(), record->BossCombatScale());
    EXPECT_EQ(lm.GetLootTable(), (std::vector<int>{record->UpgradeDr(), record->BuffDr(), record->ChangeDr()}));
    EXPECT_EQ(lm.GetLife(), record->Life1());
    // No frame has run since Battle returned, so the start is reported while the controller is
    // being created, once, even for a battle without waves.
    EXPECT_EQ(w.orvo->Calls("TrackLevelStart").size(), 1u);
    eng::Destroy(lm.node());
    w.host().Frame();
    EXPECT_EQ(ILevelFlow::Current(), nullptr);
    EXPECT_FLOAT_EQ(ILevelFlow::LevelHPScaleOr1(), 1.0f);
}

TEST(LevelManager, WavesRunInOrderWithTheirPauseAndAreNoticedWithinASecond) {
    LevelTestWorld w;
    w.Player();
    std::vector<StartWaveParam> started;
    // Listen before the battle is created, so that the first wave's start cannot be missed. The
    // mission recorder below registers itself with the mission master in its constructor and is
    // ready early for the same reason.
    GameGlobalEvent::onStartWave.Subscribe([&started](StartWaveParam p) { started.push_back(p); });
    RecordingMission passed(MissionKind::PassWaveNormalMode);
    LevelManager& lm = w.Battle(1, {1.5f, 0.5f});
    w.host().Frame();
    EXPECT_EQ(Steps(lm), (std::vector<std::string>{"", ""}));  // nothing before the player's fly-in ends
    ASSERT_TRUE(w.host().Until([&] { return !started.empty(); }, 60 * 20));
    // The announcement comes when the wave is set up and spawned, while the pause before its start
    // still runs. The second wave has not been touched yet.
    EXPECT_EQ(Steps(lm), (std::vector<std::string>{"setup spawned", ""}));
    EXPECT_EQ(started[0].level, 1);
    EXPECT_EQ(started[0].wave, 1);
    EXPECT_EQ(started[0].maxWave, 2);
    EXPECT_FALSE(started[0].isBoss);
    // Timed from the announcement: at 1.9 s the 2 s pause still holds, and at 2.1 s it is over.
    // The two short steps pin the length of the pause from both sides.
    w.host().Seconds(1.9);
    EXPECT_FALSE(lm.norm.isStartWave);  // still the 2 s pause
    w.host().Seconds(0.2);
    EXPECT_TRUE(lm.norm.isStartWave);
    // Over 1.5 s after its start; the checks come every second, so the second check sees it.
    w.host().Seconds(1.8);
    // On the same clock the wave starts at 2.0 s and is over at 3.5 s, with checks at about 3.0 s
    // and 4.0 s. At 3.9 s nothing is counted yet; at 4.2 s the wave is passed and the next one is
    // already announced.
    EXPECT_EQ(passed.count, 0);
    w.host().Seconds(0.3);
    EXPECT_EQ(passed.count, 1);
    EXPECT_EQ(lm.norm.index, 1);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].wave, 2);
    EXPECT_FALSE(lm.norm.waves[0]);  // the wave destroyed itself when over
    // The second wave repeats the cycle: announced at about 4.0 s, started at 6.0 s, over at 6.5 s
    // and noticed at 7.0 s, well before 8.2 s. The index then equals the number of waves, one past
    // the last.
    w.host().Seconds(4);
    EXPECT_EQ(passed.count, 2);
    EXPECT_EQ(lm.norm.index, 2);
}

TEST(LevelManager, TheWaveHitPointScaleGrowsByAFifthOfATenthPerWave) {
    LevelTestWorld w;
    w.Player();
    std::vector<float> scales;
    std::vector<bool> boss;
    GameGlobalEvent::onStartWave.Subscribe([&](StartWaveParam p) {
        // The scale is read inside the listener because it belongs to the wave being announced;
        // read after the battle, it would no longer tell the waves apart.
        scales.push_back(ILevelFlow::WaveHPScaleOr1());
        boss.push_back(p.isBoss);
    });
    // Waves of zero seconds still cost their pause and the wait for a check, so ten of them take
    // up to about 30 s of game time. The limit leaves room for the fly-in and the fly-out as well.
    LevelManager& lm = w.Battle(1, std::vector<float>(10, 0.0f), {false, false, false, false, false, false, false, false, false, true});
    ASSERT_TRUE(w.host().Until([&] { return lm.ended(); }, 60 * 60));
    ASSERT_EQ(scales.size(), 10u);
    EXPECT_FLOAT_EQ(scales[0], 1.0f);
    // Ten waves make nine steps: 1 + 9 x 0.05 = 1.45. The first wave gets no increase, so the step
    // counts from the wave's zero-based position.
    EXPECT_FLOAT_EQ(scales[9], 1.45f);
    EXPECT_FALSE(boss[8]);
    EXPECT_TRUE(boss[9]);
}

TEST(LevelManager, ALevelWithNoBuildableWaveCountsAsClearedOnce) {
    // Without a HUD the player hands the battle over in the middle of its own state change.
    for (bool hud : {true, false}) {
        SCOPED_TRACE(hud ? "with the HUD" : "without a HUD");
        LevelTestWorld w;
        // The view has to go before the player is created, so that the player finds no HUD from
        // its first frame on; Player() runs a frame before it returns.
        if (!hud) eng::Destroy(ViewManager::ins().GetView(ViewIndex::IngameView)->node());
        w.Player();
        eng::LogCapture log;
        LevelManager& lm = w.Battle(1, {});
        ASSERT_TRUE(w.host().Until([&] { return lm.ended(); }, 60 * 20));
        // The message is counted, not just looked for: if the level were cleared a second time,
        // the line would appear twice while the win flag looked the same.
        EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                                [](const std::string& line) { return line.find("it counts as cleared") != std::string::npos; }),
                  1);
        EXPECT_TRUE(lm.isWin);
        EXPECT_EQ(w.data().GetCurrentLevel(), 2);
    }
}

// A level record of its own: hpScale, then the lives at NORMAL, HARD and NIGHTMARE.
struct ScaleCase {
    const char* name;
    // In percent: 120 stands for a factor of 1.2.
    int hpScale;
    // Kept as a plain number, so that a case can also hold a value outside the three difficulties.
    int difficulty;
    float levelHPScale;
    int life;
};

TEST(LM_Norm, TheLevelsScaleAddsTheDifficultysAndLivesFollowTheDifficulty) {
    // The scale is a sum, not a product: hpScale / 100 plus 0 on normal, 0.5 on hard and 1 on
    // nightmare, so hard gives 1.2 + 0.5 = 1.7. A difficulty outside 1 to 3 adds nothing and gives
    // one life instead of a column's value.
    const ScaleCase cases[] = {
        {"normal", 100, 1, 1.0f, 7},
        {"hard 120", 120, 2, 1.7f, 8},
        {"nightmare", 150, 3, 2.5f, 9},
        {"below the range", 120, 0, 1.2f, 1},
        {"above the range", 120, 4, 1.2f, 1},
    };
    LevelTestWorld w;
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelCf table;
        const std::string csv = std::string(
                                    "id,waveId,hpScale,enemyCombatScale,bossCombatScale,upgradeDr,buffDr,changeDr,hardStar,"
                                    "nightmareStar,firstReward1,firstReward2,firstReward3,reward1,reward2,reward3,life1,life2,life3\n"
                                    "1,1,") +
                                std::to_string(c.hpScale) + ",500,120,30,6,12,11,31,400,600,800,160,240,320,7,8,9\n";
        ASSERT_TRUE(table.CreateBinaryFile(csv)) << table.error();
        // The difficulty is global and is read by the mode's getters, so it must be set before
        // they are called.
        GameGlobalParam::DIFFICULTY = static_cast<GameDifficulty>(c.difficulty);
        // The mode is used on its own, without a controller: these getters need just the level's
        // record and the global difficulty. The table is declared first and so outlives the record
        // pointer kept here.
        LM_Norm norm;
        norm.levelCfR = table.Get(1);
        EXPECT_NEAR(norm.GetLevelHPScale(), c.levelHPScale, 1e-6);
        EXPECT_EQ(norm.GetLife(), c.life);
        // The combat scales are percentages too, 500 giving 5.0 and 120 giving 1.2, and the
        // difficulty does not change them. The drop values below are passed on as they stand in
        // the table.
        EXPECT_FLOAT_EQ(norm.GetEnemyCombatScale(), 5.0f);
        EXPECT_FLOAT_EQ(norm.GetBossCombatScale(), 1.2f);
        EXPECT_EQ(norm.LootTable(), (std::vector<int>{30, 6, 12}));
    }
}

TEST(LevelManager, AWinPaysItsGoldUnlocksTheNextLevelStoresTheStarsAndShowsTheWin) {
    LevelTestWorld w;
    LevelManager& lm = w.Battle(1, {0.5f}, {}, GameDifficulty::HARD);
    RecordingMission won(MissionKind::WinNormalMode);
    const int gold = w.data().GetGold();
    w.host().Seconds(5);
    // The win is raised by hand, with no player in the scene. Gold, progress, stars, missions and
    // the report are checked before another frame runs, so all of them must happen inside this
    // call; the view alone is given a second to appear.
    GameGlobalEvent::onWin.Invoke(WinParam{3, 1200, 135});
    EXPECT_TRUE(lm.isWin);
    EXPECT_EQ(w.data().GetGold(), gold + 135);
    EXPECT_EQ(w.data().GetCurrentLevel(), 2);
    ASSERT_NE(w.data().GetLevelData(1), nullptr);
    // The stars follow the difficulty played: a win on HARD stores 2.
    EXPECT_EQ(w.data().GetLevelData(1)->star, 2);
    EXPECT_EQ(w.data().GetLevelData(1)->score, 1200);
    EXPECT_EQ(won.wins, (std::vector<std::pair<int, bool>>{{1, true}}));
    EXPECT_EQ(lm.winViewParam.curShip, 3);
    EXPECT_EQ(lm.winViewParam.curScore, 1200);
    EXPECT_EQ(lm.winViewParam.curGold, 135);
    const std::vector<std::string> done = w.orvo->Calls("TrackLevelCompleted");
    ASSERT_EQ(done.size(), 1u);
    const int seconds = static_cast<int>(std::floor(lm.norm.playTime));
    // rfind with position 0 tests for a prefix, so the arguments after the gold are left open. The
    // play time is reported in whole seconds, rounded down, and no frame has run since the win to
    // change it.
    EXPECT_EQ(done[0].rfind("TrackLevelCompleted(0,1,2," + std::to_string(seconds) + ",135,", 0), 0u) << done[0];
    w.host().Seconds(1);
    EXPECT_EQ(w.View(), "WinView");
}

TEST(LevelManager, WinningALevelBelowTheCurrentOneIsNoFirstWinAndUnlocksNothing) {
    LevelTestWorld w;
    // Each call reports a level as beaten and unlocks the one after it, so levels 1 to 4 bring the
    // current level to 5. The win on level 3 below is then a replay.
    for (int level = 1; level < 5; ++level) w.data().UpdateCurrentLevel(level);
    ASSERT_EQ(w.data().GetCurrentLevel(), 5);
    w.Battle(3, {});
    RecordingMission won(MissionKind::WinNormalMode);
    GameGlobalEvent::onWin.Invoke(WinParam{1, 10, 0});
    EXPECT_EQ(won.wins, (std::vector<std::pair<int, bool>>{{3, false}}));
    EXPECT_EQ(w.data().GetCurrentLevel(), 5);
}

TEST(LevelManager, ALossKeepsTheGoldCollectedAndShowsTheLoss) {
    LevelTestWorld w;
    LevelManager& lm = w.Battle(2, {});
    const int gold = w.data().GetGold();
    // Level 2 is played while level 1 is still the current one, which shows that a loss leaves the
    // progress alone although it pays its 350 gold in full.
    GameGlobalEvent::onLose.Invoke(LoseParam{2, 800, 350});
    EXPECT_FALSE(lm.isWin);
    EXPECT_EQ(w.data().GetGold(), gold + 350);
    EXPECT_EQ(w.data().GetCurrentLevel(), 1);
    EXPECT_EQ(lm.loseViewParam.curGold, 350);
    EXPECT_EQ(lm.loseViewParam.curScore, 800);
    EXPECT_EQ(w.orvo->Calls("TrackLevelFailed"), (std::vector<std::string>{"TrackLevelFailed(0,2,0,1,0,0)"}));
    w.host().Seconds(1);
    EXPECT_EQ(w.View(), "LoseView");
}

TEST(LevelManager, AWaveStillRunningAfterALossIsNotCountedAsCleared) {
    LevelTestWorld w;
    w.Player();
    RecordingMission passed(MissionKind::PassWaveNormalMode);
    LevelManager& lm = w.Battle(1, {0.5f});
    ASSERT_TRUE(w.host().Until([&] { return lm.norm.isStartWave; }, 60 * 20));
    GameGlobalEvent::onLose.Invoke(LoseParam{1, 0, 0});
    // Five seconds cover the wave's 0.5 s and several of the once-a-second checks, so a controller
    // that kept checking after the loss would count the wave.
    w.host().Seconds(5);
    EXPECT_EQ(passed.count, 0);
    EXPECT_EQ(lm.norm.index, 0);
    EXPECT_FALSE(lm.isWin);
    EXPECT_EQ(w.View(), "LoseView");
}

TEST(LevelManager, ABattleEndsOnceAndTheNextBattlesControllerHearsOnlyItsOwnEnd) {
    LevelTestWorld w;
    LevelManager* first = &w.Battle(1, {});
    const int gold = w.data().GetGold();
    // The first end makes the controller drop both its subscriptions, so the two calls after it
    // reach no listener and their 1000 gold is not paid. The counts below are zero while the
    // controller still exists, so this does not wait for its destruction.
    GameGlobalEvent::onWin.Invoke(WinParam{1, 100, 40});
    GameGlobalEvent::onLose.Invoke(LoseParam{1, 100, 1000});  // a stray loss after the win
    GameGlobalEvent::onWin.Invoke(WinParam{1, 100, 1000});
    EXPECT_EQ(w.data().GetGold(), gold + 40);
    EXPECT_EQ(GameGlobalEvent::onWin.ListenerCount(), 0u);
    EXPECT_EQ(GameGlobalEvent::onLose.ListenerCount(), 0u);
    EXPECT_EQ(w.orvo->Calls("TrackLevelCompleted").size(), 1u);
    EXPECT_TRUE(w.orvo->Calls("TrackLevelFailed").empty());

    eng::Destroy(first->node());
    w.host().Frame();
    LevelManager& second = w.Battle(1, {});
    EXPECT_EQ(GameGlobalEvent::onWin.ListenerCount(), 1u);
    EXPECT_EQ(GameGlobalEvent::onLose.ListenerCount(), 1u);
    GameGlobalEvent::onLose.Invoke(LoseParam{1, 100, 5});
    // 40 from the first battle's win and 5 from the second one's loss.
    EXPECT_EQ(w.data().GetGold(), gold + 45);
    EXPECT_EQ(w.orvo->Calls("TrackLevelFailed").size(), 1u);
    EXPECT_EQ(GameGlobalEvent::onWin.ListenerCount(), 0u);
    EXPECT_TRUE(second.ended());
}

TEST(LevelManager, ModesNotBuiltYetPlayTheNormalModeAndTheTutorialPlaysLevelOne) {
    struct Case {
        Level_Mode mode;
        int levelPlayed;
        const char* said;
    };
    const Case cases[] = {
        {Level_Mode::TUTORIAL, 1, "the tutorial is not in this build yet; level 1 is played as a normal level"},
        {Level_Mode::ENDLESS, 4, "level mode 1 is not in this build yet; level 4 is played as a normal level"},
        {Level_Mode::BOSS, 4, "level mode 2 is not in this build yet; level 4 is played as a normal level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        LevelTestWorld w;
        GameGlobalParam::SetLEVEL_ID(4);
        GameGlobalParam::LEVEL_MODE = c.mode;
        eng::LogCapture log;
        // Created directly, not through Battle, which would set the mode back to NORMAL. The log
        // capture stands before it because the message is written during creation.
        LevelManager& lm = eng::Node::Create("LevelManager").AddComponent<LevelManager>();
        EXPECT_TRUE(log.Contains(c.said));
        EXPECT_EQ(lm.currentState, &lm.norm);
        EXPECT_EQ(GameGlobalParam::LEVEL_ID(), c.levelPlayed);
        GameGlobalEvent::onWin.Invoke(WinParam{1, 10, 0});
        EXPECT_EQ(w.data().GetTutorialStep(), c.mode == Level_Mode::TUTORIAL ? 1 : 0);
    }
}

TEST(PlayTimeCounter, CountsSecondsOfRealTimeEvenWhileTheGameIsPaused) {
    LevelTestWorld w;
    RecordingMission played(MissionKind::PlayTime);
    PlayTimeCounter& counter = eng::Node::Create("PlayTime").AddComponent<PlayTimeCounter>();
    w.host().Seconds(1.5);
    EXPECT_EQ(counter.timePass, 1);
    eng::Time::setTimeScale(0);
    // At time scale 0 game time stands still, so the counter must run on real time: 1.5 s and 2 s
    // make 3.5 s, which is 3 whole seconds, each sent as one mission event. The scale is global
    // and is set back right after.
    w.host().Seconds(2);
    eng::Time::setTimeScale(1);
    EXPECT_EQ(counter.timePass, 3);
    EXPECT_EQ(played.count, 3);
}

}  // namespace

}  // namespace orbitwing
