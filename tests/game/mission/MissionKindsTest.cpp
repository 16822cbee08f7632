// Every achievement and daily kind: what it counts, its description, its go button; then the claims.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/mission/MissionEvent.h"
#include "game/mission/MissionNavigator.h"
#include "tests/game/mission/MissionWorld.h"

namespace orbitwing {

using test::MissionWorld;

namespace {

// One row of a mission table and the events to raise against it. Each test puts id 1 in front of
// the row. startProgress is stored before the missions are built, which only the achievements test
// does; the daily rows all give 0.
struct CountCase {
    const char* name;
    std::string row;  // the table row, without id (id 1)
    int startProgress;
    std::function<void()> events;
    int expected;
};

using Events = std::function<void()>;
// Takes a plain function pointer, so it fits the events without arguments; those with arguments
// are written out as lambdas in the rows. The closure keeps copies of both values because it is
// called after this function has returned.
Events Times(int n, void (*raise)()) {
    return [n, raise] {
        for (int i = 0; i < n; ++i) raise();
    };
}

}  // namespace

TEST(Achievements, EachKindCountsItsEventsByItsRule) {
    // The first number of a row picks the kind, followed by the text key, the target of each stage
    // and the stages' reward types and amounts, split by semicolons. The last field holds the
    // kind's own settings: 120;10 asks for wave 10 within 120 seconds. Progress stops at the last
    // target, so 99 and five more kills give 100, not 104.
    const CountCase cases[] = {
        {"kill enemy adds one each", "3,txtKillEnemy,10;50;100,1;1;1,1;1;1,0;0;0,", 0, Times(3, MissionEvent::KillEnemy), 3},
        {"kill enemy caps at the last target", "3,txtKillEnemy,10;50;100,1;1;1,1;1;1,0;0;0,", 99,
         Times(5, MissionEvent::KillEnemy), 100},
        {"kill enemy ignores other kinds", "3,txtKillEnemy,10,1,1,0,", 0, Times(3, MissionEvent::KillBoss), 0},
        {"kill boss", "2,txtKillBoss,1;5,1;1,1;1,0;0,", 0, Times(2, MissionEvent::KillBoss), 2},
        {"pass level keeps the highest", "4,txtPassLevel,5;10;33,1;1;1,1;1;1,0;0;0,", 12, [] { MissionEvent::WinNormalMode(5, false); }, 12},
        {"pass level rises", "4,txtPassLevel,5;10;33,1;1;1,1;1;1,0;0;0,", 12, [] { MissionEvent::WinNormalMode(14, true); }, 14},
        {"pass level wave", "5,txtPassLevelWave,20,1,1,0,", 0, Times(4, MissionEvent::PassWaveNormalMode), 4},
        {"endless time attack in time", "1,txtEndlessTimeAtk,1,1,1,0,120;10", 0, [] { MissionEvent::PassWaveEndlessMode(10, 110); }, 1},
        {"endless time attack too slow", "1,txtEndlessTimeAtk,1,1,1,0,120;10", 0, [] { MissionEvent::PassWaveEndlessMode(10, 130); }, 0},
        {"endless time attack too few waves", "1,txtEndlessTimeAtk,1,1,1,0,120;10", 0, [] { MissionEvent::PassWaveEndlessMode(9, 50); }, 0},
        {"endless time attack never past one", "1,txtEndlessTimeAtk,3,1,1,0,120;10", 0, [] {
             // Both events meet the rule, being at wave 10 or later and under 120 seconds, and the
             // target is 3, yet the progress stays at 1: this kind records that the feat was done,
             // not how often.
             MissionEvent::PassWaveEndlessMode(10, 100);
             MissionEvent::PassWaveEndlessMode(11, 105);
         }, 1},
        {"win boss mode at any difficulty", "6,txtWinBossMode,5,1,1,0,", 0, [] {
             // This kind looks at neither the difficulty nor the first-win flag, so both wins
             // count.
             MissionEvent::WinBossMode(GameDifficulty::NORMAL, false);
             MissionEvent::WinBossMode(GameDifficulty::NIGHTMARE, true);
         }, 2},
        {"first boss-mode win at its difficulty only", "7,txtBossMode,5,1,1,0,2", 0, [] {
             // The setting 2 means HARD. The first event counts, the second is no first win and
             // the third has the wrong difficulty, which leaves 1.
             MissionEvent::WinBossMode(GameDifficulty::HARD, true);
             MissionEvent::WinBossMode(GameDifficulty::HARD, false);
             MissionEvent::WinBossMode(GameDifficulty::NORMAL, true);
         }, 1},
        {"win level times", "8,txtWinLevel,10,1,1,0,", 0, [] {
             // Winning the same level again counts as well; this kind adds up wins, while the
             // pass-level kind above keeps the highest level.
             MissionEvent::WinNormalMode(1, true);
             MissionEvent::WinNormalMode(1, false);
         }, 2},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        MissionWorld world;
        world.Achievements("1," + c.row + "\n");
        // The values are the id, the progress and the number of stages already claimed. They must
        // be stored before Start, which builds the missions from the table and the saved progress.
        world.api().UpdateAllMission({1, c.startProgress, 0});
        MissionMaster& master = world.Start();
        ASSERT_EQ(master.allMissions.size(), 1u);
        c.events();
        EXPECT_EQ(master.allMissions[0]->Data().progress, c.expected);
        // The count must also reach the player's data in memory at once, though it is written to
        // storage later.
        EXPECT_EQ(world.api().GetAllMissionById(1)->progress, c.expected);
    }
}

TEST(DailyMissions, EachKindCountsItsEventsByItsRule) {
    // Daily kinds have their own numbering: 1 is ads here but the endless time attack among the
    // achievements. A daily row has a single target, and progress stops there, so nine kills
    // against a target of 5 give 5.
    const CountCase cases[] = {
        {"ads", "1,txtAds,3,2,10,0,", 0, Times(2, MissionEvent::Ads), 2},
        {"boss mode at difficulty 2 ignores normal and nightmare", "2,txtBossMode,3,1,1,0,2", 0, [] {
             // With the setting 2 only HARD counts, and unlike the achievement of that name it
             // needs no first win: the event that counts carries false.
             MissionEvent::WinBossMode(GameDifficulty::NORMAL, true);
             MissionEvent::WinBossMode(GameDifficulty::NIGHTMARE, true);
             MissionEvent::WinBossMode(GameDifficulty::HARD, false);
         }, 1},
        {"boss mode at difficulty 0 takes any", "2,txtBossMode,3,1,1,0,0", 0, [] {
             // A setting of 0 switches the difficulty filter off.
             MissionEvent::WinBossMode(GameDifficulty::NORMAL, false);
             MissionEvent::WinBossMode(GameDifficulty::NIGHTMARE, false);
         }, 2},
        {"kill enemy caps at require", "3,txtKillEnemy,5,1,800,0,", 0, Times(9, MissionEvent::KillEnemy), 5},
        {"open box", "4,txtOpenBox,2,1,1,0,", 0, Times(1, MissionEvent::OpenBox), 1},
        {"play endless", "5,txtPlayEndless,2,1,1,0,", 0, Times(2, MissionEvent::LoseEndless), 2},
        {"play normal", "6,txtPlayNormal,3,1,1,0,", 0, [] { MissionEvent::WinNormalMode(4, false); }, 1},
        {"play time in seconds", "7,txtPlayTime,600,1,1,0,", 0, Times(600, MissionEvent::PlayTime), 600},
        {"up fighter", "8,txtUpFighter,2,1,1,0,", 0, Times(1, MissionEvent::UpFighter), 1},
        {"use booster", "9,txtUseBoosters,2,1,1,0,", 0, Times(2, MissionEvent::UseBooster), 2},
        {"spin wheel", "10,txtSpinWheel,1,1,1,0,", 0, Times(1, MissionEvent::SpinWheel), 1},
        {"kill enemy ignores spins", "3,txtKillEnemy,5,1,800,0,", 0, Times(2, MissionEvent::SpinWheel), 0},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        MissionWorld world;
        world.Dailies("1," + c.row + "\n");
        MissionMaster& master = world.Start();
        ASSERT_EQ(master.dailyMissions.size(), 1u);
        c.events();
        EXPECT_EQ(master.dailyMissions[0]->Data().progress, c.expected);
    }
}

TEST(Missions, CountingIsDeferredAndAClaimIsSavedAtOnce) {
    MissionWorld world;
    world.Dailies("3,3,txtKillEnemy,2,1,800,0,\n");
    world.Achievements("1,3,txtKillEnemy,2,1,100,0,\n");
    MissionMaster& master = world.Start();
    // Both missions count kills, so each kill moves the two of them together. The stored text is
    // kept here to show that neither kill causes a write.
    const std::string before = world.Stored();
    MissionEvent::KillEnemy();
    MissionEvent::KillEnemy();
    EXPECT_EQ(world.Stored(), before);  // counted, not yet written
    EXPECT_EQ(world.StoredDocument().allMissions.Find("K_1")->progress, 0);

    const int gold = world.api().GetGold();
    // The claim is made on the daily mission alone, but the save it triggers writes the whole
    // player data, so the achievement's count of 2 reaches storage too.
    EXPECT_EQ(master.dailyMissions[0]->Claim().size(), 1u);
    EXPECT_EQ(world.api().GetGold(), gold + 800);
    const PlayerData stored = world.StoredDocument();
    EXPECT_TRUE(stored.dailyMissions.Find("K_3")->isReward);
    EXPECT_EQ(stored.allMissions.Find("K_1")->progress, 2);  // the pending count went out with the claim
}

TEST(Missions, AClaimPaysOnceAndAClaimedDailyMissionIgnoresEvents) {
    MissionWorld world;
    world.Dailies("3,3,txtKillEnemy,2,1,800,0,\n");
    MissionMaster& master = world.Start();
    DailyMission& daily = *master.dailyMissions[0];
    // With no kills yet, Claim itself refuses and returns an empty list, so a caller that skips
    // CanClaim gets no reward.
    EXPECT_FALSE(daily.CanClaim());
    EXPECT_TRUE(daily.Claim().empty());
    MissionEvent::KillEnemy();
    MissionEvent::KillEnemy();
    const int gold = world.api().GetGold();
    ASSERT_TRUE(daily.CanClaim());
    daily.Claim();
    EXPECT_TRUE(daily.Claim().empty());  // the second tap
    EXPECT_EQ(world.api().GetGold(), gold + 800);
    EXPECT_EQ(world.api().GetClearedDM(), 1);
    MissionEvent::KillEnemy();
    // The flag is the telling check here: the progress would stay at 2 after the extra kill
    // anyway, because it is capped at the target.
    EXPECT_TRUE(daily.isStopReceive);
    EXPECT_EQ(daily.Data().progress, 2);
}

TEST(Missions, AchievementStagesAreCumulativeAndTheDescriptionShowsTheCurrentTarget) {
    MissionWorld world;
    world.Achievements("1,3,txtKillEnemy,10;50;100,1;1;2,100;200;5,0;0;0,\n");
    // Progress starts at 60, past the first two targets of 10 and 50, with no stage claimed yet.
    // Stages are still claimed one at a time, so the description begins with the target of 10.
    world.api().UpdateAllMission({1, 60, 0});
    MissionMaster& master = world.Start();
    AllMission& m = *master.allMissions[0];
    EXPECT_EQ(m.GetDescription(), "Destroy 10 enemies");
    const int gold = world.api().GetGold();
    ASSERT_EQ(m.Claim().size(), 1u);
    EXPECT_EQ(m.GetDescription(), "Destroy 50 enemies");
    EXPECT_TRUE(m.CanClaim());  // 60 already passes stage 2
    m.Claim();
    // 100 for the first stage and 200 for the second. A claim does not take its target off the
    // progress: 60 stays 60, which is why the third stage still needs 40 more kills.
    EXPECT_EQ(world.api().GetGold(), gold + 300);
    EXPECT_EQ(m.GetDescription(), "Destroy 100 enemies");
    EXPECT_FALSE(m.CanClaim());
    EXPECT_TRUE(m.Claim().empty());
    // The index counts the claimed stages and so also points at the stage shown now: 2 is the
    // third one, with the target 100.
    EXPECT_EQ(m.Data().rewardIndex, 2);
    EXPECT_EQ(world.StoredDocument().allMissions.Find("K_1")->rewardIndex, 2);

    // All stages claimed: complete, showing the last stage.
    for (int i = 0; i < 40; ++i) MissionEvent::KillEnemy();
    // 60 + 40 reaches the last target of 100 exactly. This claim moves the index past the last
    // stage, where the target asked for must stay 100 and must not be read from beyond the list.
    m.Claim();
    EXPECT_TRUE(m.IsComplete());
    EXPECT_EQ(m.GetCurRequire(), 100);
    EXPECT_TRUE(m.Claim().empty());
}

TEST(Missions, DescriptionsFillTheirPlaceholdersInThePlayersLanguage) {
    MissionWorld world;
    // The settings give the seconds first and the wave second, while the sentence names the wave
    // first, so the placeholders are not filled simply in the order of the setting. For boss
    // battles the setting becomes a difficulty name, 2 being HARD and 3 NIGHTMARE.
    world.Achievements("1,1,txtEndlessTimeAtk,1,1,1,0,120;10\n2,7,txtBossMode,3;6,1;1,1;1,0;0,2\n");
    world.Dailies("7,7,txtPlayTime,600,1,1,0,\n2,2,txtBossMode,3,1,1,0,3\n");
    MissionMaster& master = world.Start();
    EXPECT_EQ(master.allMissions[0]->GetDescription(), "Reach wave 10 of endless mode within 120 seconds");
    EXPECT_EQ(master.allMissions[1]->GetDescription(), "Win 3 boss battles on HARD");
    DailyMission* playTime = nullptr;
    DailyMission* boss = nullptr;
    // The missions are picked by id, so the test does not depend on the order in which the master
    // keeps them.
    for (auto& d : master.dailyMissions) (d->Data().id == 7 ? playTime : boss) = d.get();
    ASSERT_TRUE(playTime && boss);
    EXPECT_EQ(playTime->GetDescription(), "Play for 10 minutes");
    EXPECT_EQ(boss->GetDescription(), "Win 3 boss battles on NIGHTMARE");
    // The play-time target shows in whole minutes: 0/10 at first, 10/10 after ten minutes.
    EXPECT_EQ(playTime->FilterRequire(playTime->Data().progress), 0);
    // Stored and counted in seconds, shown in minutes: 600 / 60 = 10. The conversion belongs to
    // the play-time kind; the boss mission below hands its number back unchanged.
    EXPECT_EQ(playTime->FilterRequire(playTime->Data().require), 10);
    for (int i = 0; i < 600; ++i) MissionEvent::PlayTime();
    EXPECT_EQ(playTime->FilterRequire(playTime->Data().progress), 10);
    EXPECT_EQ(boss->FilterRequire(7), 7);

    // The sentence is put together when it is asked for, so a change of language shows at once on
    // missions that already exist.
    world.api().SetLang(SupportLang::VI);
    EXPECT_EQ(master.allMissions[1]->GetDescription(), "Thắng 3 trận đấu trùm ở độ khó KHÓ");
}

TEST(Missions, GoOpensTheKindsViewFromTheMenuSceneOnlyUnlessItOpensAnywhere) {
    MissionWorld world;
    world.Achievements("1,6,txtWinBossMode,5,1,1,0,\n");
    world.Dailies("1,1,txtAds,3,2,10,0,\n4,4,txtOpenBox,2,1,1,0,\n");
    MissionMaster& master = world.Start();
    std::vector<std::string> opened;
    MissionNavigator::openView = [&](const std::string& view) { opened.push_back(view); };
    std::string scene = "Game";
    // The lambda reads the local string by reference, so assigning to it further down moves the
    // navigator to another scene.
    MissionNavigator::currentScene = [&] { return scene; };

    DailyMission* ads = nullptr;
    DailyMission* box = nullptr;
    for (auto& d : master.dailyMissions) (d->Data().id == 1 ? ads : box) = d.get();
    ASSERT_TRUE(ads && box);
    EXPECT_FALSE(ads->CanGo());
    // The scene is still "Game" at this point: CanGo says whether the kind has a view to open, and
    // the scene is looked at later, in Go.
    EXPECT_TRUE(master.allMissions[0]->CanGo());

    master.allMissions[0]->Go();  // in battle: stays
    box->Go();                    // opens from any scene
    scene = "Buffer";
    master.allMissions[0]->Go();
    // Ads have no view to open, so this call does nothing even in the menu scene. Of the four
    // calls two open a view, the box from battle and then the boss view from the menu.
    ads->Go();
    EXPECT_EQ(opened, (std::vector<std::string>{"BoxView", "BossView"}));
}

TEST(Missions, DailyMilestonesNeedTheirClearedCountAndPayOnce) {
    MissionWorld world;
    // Each mission needs a single event, so one event and one claim apiece bring the cleared count
    // to 3.
    world.Dailies("3,3,txtKillEnemy,1,1,800,0,\n4,4,txtOpenBox,1,1,1,0,\n10,10,txtSpinWheel,1,1,500,0,\n");
    MissionMaster& master = world.Start();
    const DailyCountMissionRewardCfR* milestone = ConfigManager::ins().dailyCount.Get(1);
    ASSERT_NE(milestone, nullptr);
    // The milestones come from the loaded configuration, not from this test's rows, so the
    // requirement is checked before the steps below rely on it.
    ASSERT_EQ(milestone->Require(), 3);
    MissionEvent::KillEnemy();
    MissionEvent::OpenBox();
    MissionEvent::SpinWheel();
    // It is the claim that raises the cleared count: all three missions have reached their targets
    // by now, but none counts as cleared until its reward is taken.
    master.dailyMissions[0]->Claim();
    master.dailyMissions[1]->Claim();
    EXPECT_FALSE(master.CanClaimDailyCount(*milestone));  // two cleared of three
    master.dailyMissions[2]->Claim();
    ASSERT_TRUE(master.CanClaimDailyCount(*milestone));
    // Read after the three claims, which pay rewards of their own, so that the difference below is
    // the milestone's 1000 alone.
    const int gold = world.api().GetGold();
    const std::vector<MissionReward> granted = master.ClaimDailyCount(*milestone);
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[0].rewardType, RewardType::GOLD);
    EXPECT_EQ(granted[0].amount, 1000);
    EXPECT_EQ(granted[1].rewardType, RewardType::BOOSTER);
    EXPECT_EQ(world.api().GetGold(), gold + 1000);
    EXPECT_TRUE(master.ClaimDailyCount(*milestone).empty());
    EXPECT_EQ(world.api().GetGold(), gold + 1000);
    // The claimed milestone is remembered by its id and is already in storage, so it stays claimed
    // when the data is loaded again.
    EXPECT_EQ(world.StoredDocument().rewardCountIndex, (std::vector<int32_t>{1}));
}

}  // namespace orbitwing
