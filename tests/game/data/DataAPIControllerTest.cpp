// Every data operation: the paths it notifies (in order), the tracking call it makes, whether it is
// saved at once or left pending; then the progression rules each one applies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/backend/headless/FakeWallClock.h"
#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/Json.h"
#include "game/services/OrvoSDK.h"
#include "tests/game/data/DataTestWorld.h"
#include "tests/game/services/RecordingOrvo.h"

namespace orbitwing {

using test::DataTestWorld;

namespace {

// What an operation leaves behind. Now means the stored text equals the data in memory and nothing
// is pending. Deferred means the stored text is still the old one and the model is marked dirty.
// Nothing means that both the stored text and the data in memory are unchanged.
enum class Saved { Now, Deferred, Nothing };

// A data world with a recording service behind the SDK facade and a listener on every path the game uses.
class DataApiWorld : public DataTestWorld {
public:
    // Puts the recorder behind the facade, so tracking calls end up in a list the test can read.
    // The recorder is a component of its own node; orvo only points to it.
    DataApiWorld() {
        eng::Node& node = eng::Node::Create("OrvoSDK");
        OrvoSDK& sdk = node.AddComponent<OrvoSDK>();
        orvo = &eng::Node::Create("OrvoImpl").AddComponent<test::RecordingOrvo>();
        sdk.SetImplementation(orvo);
    }
    // Starts recording. It is called after a case's preparation, so that heard and the tracking
    // list hold only what the operation itself causes. Notifications are stored in the order they
    // arrive, and the order is part of what is checked.
    void Listen() {
        std::vector<std::string> paths;
        // The top-level paths are read from the stored document, so a field added there gets a
        // listener without a change here. Nested paths have to be listed by hand below.
        eng::Json doc = eng::Json::parse(Stored());
        for (auto it = doc.begin(); it != doc.end(); ++it) paths.push_back(it.key());
        for (const char* s : {"setting/isMusicOn", "setting/isSoundOn", "setting/lang"}) paths.push_back(s);
        // Listeners are registered by path, whether or not the entry exists yet. That is needed
        // for entries made on first access, such as robots/K_4. An id above 12 would go unheard.
        for (const char* dict : {"ships", "levels", "boosters", "boxes", "robots", "dailyMissions", "allMissions", "bossModes"})
            for (int id = 1; id <= 12; ++id) paths.push_back(std::string(dict) + "/" + DataTrigger::ToKey(id));
        // The path is captured by value, because the list it comes from is gone when Listen
        // returns while the listener lives on.
        for (const std::string& p : paths)
            DataTrigger::RegisterValueChange(p, [this, p](const DataValue&) { heard.push_back(p); });
        // Drops the calls made during setup and preparation.
        orvo->calls.clear();
    }
    test::RecordingOrvo* orvo = nullptr;
    std::vector<std::string> heard;
};

// One operation with everything it is expected to cause. The paths and tracks are complete lists,
// so an extra or repeated notification fails the case just as a missing one does.
struct OpCase {
    const char* name;
    std::function<void(DataAPIController&)> prepare;  // before listening
    std::function<void(DataAPIController&)> op;
    std::vector<std::string> paths;
    std::vector<std::string> tracks;
    Saved saved;
};

using V = std::vector<std::string>;

}  // namespace

TEST(DataAPIController, EveryOperationNotifiesTracksAndSavesAsItShould) {
    // The BuyBooster cases capture this variable by reference, and the loop fills it in before it
    // runs them. It must be declared outside the table so that it outlives the stored functions.
    const BoosterCfR* upgrade = nullptr;
    auto none = [](DataAPIController&) {};
    // Progress alone is only left pending, so the flush makes the claim start from a saved
    // document with nothing waiting.
    auto dailyTwo = [](DataAPIController& a) { a.UpdateDailyMission({2, 5, 5, false}); a.FlushData(); };
    // A write to one entry notifies the dictionary first and then the entry, such as ships and
    // then ships/K_2. AddRobotCard lists the pair twice because robot 4 has no entry yet: one
    // write creates it and the next adds the cards. Operations that touch several fields have a
    // fixed order too: a bought booster is announced before the gold is taken, and a level's stars
    // before the level. The advert variants of the ship upgrades make no tracking call, while the
    // paid ones do.
    const OpCase cases[] = {
        {"UpdateGold", none, [](DataAPIController& a) { a.UpdateGold(50); }, V{"gold"}, V{}, Saved::Now},
        {"UpdateCrystal", none, [](DataAPIController& a) { a.UpdateCrystal(5); }, V{"crystal"}, V{}, Saved::Now},
        {"UpdateStar", none, [](DataAPIController& a) { a.UpdateStar(2); }, V{"star"}, V{}, Saved::Now},
        {"UpdateCurrentLevel", none, [](DataAPIController& a) { a.UpdateCurrentLevel(1); }, V{"currentLevel"}, V{}, Saved::Now},
        {"UpdateCurrentLevel, not current", none, [](DataAPIController& a) { a.UpdateCurrentLevel(3); }, V{}, V{}, Saved::Nothing},
        {"UpdateLevelData", none, [](DataAPIController& a) { a.UpdateLevelData(4, 900, 2); },
         V{"star", "levels", "levels/K_4"}, V{}, Saved::Now},
        {"UpShipDamage", none, [](DataAPIController& a) { a.UpShipDamage(2); }, V{"ships", "ships/K_2"},
         V{"TrackPlaneUpgrade(2,0,2)"}, Saved::Now},
        {"UpShipDamageAds", none, [](DataAPIController& a) { a.UpShipDamageAds(2); }, V{"ships", "ships/K_2"}, V{}, Saved::Now},
        {"UpShipUpgrade", none, [](DataAPIController& a) { a.UpShipUpgrade(3); }, V{"ships", "ships/K_3"},
         V{"TrackPlaneUpgrade(3,1,1)"}, Saved::Now},
        {"UpShipUpgradeAds", none, [](DataAPIController& a) { a.UpShipUpgradeAds(3); }, V{"ships", "ships/K_3"}, V{}, Saved::Now},
        {"UnlockShip", none, [](DataAPIController& a) { a.UnlockShip(5); }, V{"ships", "ships/K_5"},
         V{"TrackPlaneUpgrade(5,2,1)"}, Saved::Now},
        {"UnlockShip, owned", none, [](DataAPIController& a) { a.UnlockShip(1); }, V{}, V{}, Saved::Nothing},
        {"GetRobotData, first access", none, [](DataAPIController& a) { a.GetRobotData(4); }, V{"robots", "robots/K_4"}, V{}, Saved::Now},
        {"GetRobotData, again", [](DataAPIController& a) { a.GetRobotData(4); }, [](DataAPIController& a) { a.GetRobotData(4); },
         V{}, V{}, Saved::Nothing},
        {"AddRobotCard", none, [](DataAPIController& a) { a.AddRobotCard(4, 10); },
         V{"robots", "robots/K_4", "robots", "robots/K_4"}, V{}, Saved::Now},
        {"UpdateRobotData", none, [](DataAPIController& a) { a.UpdateRobotData({2, 5, 1}); }, V{"robots", "robots/K_2"}, V{}, Saved::Now},
        {"AddBooster", none, [](DataAPIController& a) { a.AddBooster(3, 2); }, V{"boosters", "boosters/K_3"}, V{}, Saved::Now},
        {"UseBooster", [](DataAPIController& a) { a.AddBooster(3, 2); }, [](DataAPIController& a) { a.UseBooster(3); }, V{"boosters", "boosters/K_3"}, V{}, Saved::Now},
        {"BuyBooster", none, [&](DataAPIController& a) { a.BuyBooster(*upgrade); },
         V{"boosters", "boosters/K_1", "gold"}, V{}, Saved::Now},
        {"BuyBooster, gold short", [](DataAPIController& a) { a.UpdateGold(-300); },
         [&](DataAPIController& a) { a.BuyBooster(*upgrade); }, V{}, V{}, Saved::Nothing},
        {"AddBox", none, [](DataAPIController& a) { a.AddBox(2, 1); }, V{"boxes", "boxes/K_2"}, V{}, Saved::Now},
        {"AddBoxAds", none, [](DataAPIController& a) { a.AddBoxAds(2, 6); }, V{"boxes", "boxes/K_2"}, V{}, Saved::Now},
        {"UseSpin", none, [](DataAPIController& a) { a.UseSpin(); }, V{"lastSpinTime"}, V{}, Saved::Now},
        {"RestartSpin", none, [](DataAPIController& a) { a.RestartSpin(); }, V{"lastSpinTime"}, V{}, Saved::Now},
        {"SetLoginData", none,
         [](DataAPIController& a) {
             // A copy, so the change reaches the document only through SetLoginData and its
             // notification.
             LoginData login = *a.GetLoginData();
             login.currentReward = 2;
             a.SetLoginData(login);
         },
         V{"login"}, V{}, Saved::Now},
        {"CheckDailyReward", none, [](DataAPIController& a) { a.CheckDailyReward(); }, V{"login"}, V{}, Saved::Now},
        {"CheckDailyReward, claimed", [](DataAPIController& a) { a.CheckDailyReward(); },
         [](DataAPIController& a) { a.CheckDailyReward(); }, V{}, V{}, Saved::Nothing},
        {"UpdateAllMission", none, [](DataAPIController& a) { a.UpdateAllMission({3, 7, 0}); },
         V{"allMissions", "allMissions/K_3"}, V{}, Saved::Deferred},
        {"GetAllMissionReward", none, [](DataAPIController& a) { a.GetAllMissionReward(3); },
         V{"allMissions", "allMissions/K_3"}, V{"TrackAchievementClaim(3,0)"}, Saved::Now},
        {"SetAllDailyMissionData", none,
         [](DataAPIController& a) {
             // The whole dictionary is replaced in one write, so only dailyMissions is announced
             // and no path for the single entry.
             eng::OrderedMap<DailyMissionData> missions;
             missions.Set("K_6", {6, 0, 3, false});
             a.SetAllDailyMissionData(missions);
         },
         V{"dailyMissions"}, V{}, Saved::Now},
        {"UpdateDailyMission", none, [](DataAPIController& a) { a.UpdateDailyMission({2, 1, 5, false}); },
         V{"dailyMissions", "dailyMissions/K_2"}, V{}, Saved::Deferred},
        {"GetDailyMissionReward", dailyTwo, [](DataAPIController& a) { a.GetDailyMissionReward(2); },
         V{"dailyMissions", "dailyMissions/K_2", "clearedDailyMission"}, V{"TrackDailyMissionClaim(2,1)"}, Saved::Now},
        {"AddClearedDM", none, [](DataAPIController& a) { a.AddClearedDM(); }, V{"clearedDailyMission"}, V{}, Saved::Now},
        {"AddRewardCountIndex", none, [](DataAPIController& a) { a.AddRewardCountIndex(2); }, V{"rewardCountIndex"}, V{}, Saved::Now},
        {"UpdateEndlessBest", none, [](DataAPIController& a) { a.UpdateEndlessBest(5); }, V{"endlessData"}, V{}, Saved::Now},
        {"UpdateEndlessBest, not better", none, [](DataAPIController& a) { a.UpdateEndlessBest(0); }, V{}, V{}, Saved::Nothing},
        {"UpdateEndlessReward", none, [](DataAPIController& a) { a.UpdateEndlessReward(1); }, V{"endlessData"}, V{}, Saved::Now},
        {"GetBossModeData, first access", none, [](DataAPIController& a) { a.GetBossModeData(3); },
         V{"bossModes", "bossModes/K_3"}, V{}, Saved::Now},
        {"UpdateBossModeData", none, [](DataAPIController& a) { a.UpdateBossModeData({3, 1}); },
         V{"bossModes", "bossModes/K_3"}, V{}, Saved::Now},
        {"UpdateMusic", none, [](DataAPIController& a) { a.UpdateMusic(false); }, V{"setting/isMusicOn"}, V{}, Saved::Now},
        {"UpdateSound", none, [](DataAPIController& a) { a.UpdateSound(false); }, V{"setting/isSoundOn"}, V{}, Saved::Now},
        {"SetLang", none, [](DataAPIController& a) { a.SetLang(SupportLang::VI); }, V{"setting/lang"}, V{}, Saved::Now},
        {"SetIsRemoveAds", none, [](DataAPIController& a) { a.SetIsRemoveAds(true); }, V{"isRemoveAds"}, V{}, Saved::Now},
        {"UnlockLevelHard", none, [](DataAPIController& a) { a.UnlockLevelHard(); }, V{"isUnlockLevelHard"}, V{}, Saved::Now},
        {"UnlockLevelNightmare", none, [](DataAPIController& a) { a.UnlockLevelNightmare(); }, V{"isUnlockLevelNightmare"}, V{}, Saved::Now},
        {"UnlockBossMode", none, [](DataAPIController& a) { a.UnlockBossMode(); }, V{"isUnlockBossMode"}, V{}, Saved::Now},
        {"UnlockEndlessMode", none, [](DataAPIController& a) { a.UnlockEndlessMode(); }, V{"isUnlockEndlessMode"}, V{}, Saved::Now},
        {"FinishTutorial1", none, [](DataAPIController& a) { a.FinishTutorial1(); }, V{"tutorialStep"}, V{}, Saved::Now},
        {"FinishTutorial2, step 0", none, [](DataAPIController& a) { a.FinishTutorial2(); }, V{}, V{}, Saved::Nothing},
    };
    // Each case gets a world of its own, so neither data nor listeners carry over and the order of
    // the table does not matter.
    for (const OpCase& c : cases) {
        DataApiWorld world;
        // Looked up once the world is built and before prepare runs, since the BuyBooster
        // functions dereference the pointer. If the row were missing, the assertion would end the
        // test before that.
        upgrade = ConfigManager::ins().booster.Get(1);
        ASSERT_NE(upgrade, nullptr);
        c.prepare(world.api());
        world.Listen();
        // Taken after the preparation, so whatever that saved does not count as a change made by
        // the operation.
        const std::string before = world.Stored();
        c.op(world.api());
        EXPECT_EQ(world.heard, c.paths) << c.name;
        EXPECT_EQ(world.orvo->Calls("Track"), c.tracks) << c.name;
        switch (c.saved) {
            case Saved::Now:
                // Compares the full document, so a save that left out any part of the data in
                // memory would be noticed.
                EXPECT_EQ(world.Stored(), DataModel::ToText(world.data())) << c.name;
                // Equality alone would also hold for an operation that changed nothing, so the
                // text must differ from the earlier one as well.
                EXPECT_NE(world.Stored(), before) << c.name;
                EXPECT_FALSE(world.model().isDirty) << c.name;
                break;
            case Saved::Deferred:
                EXPECT_EQ(world.Stored(), before) << c.name;
                // The dirty mark is what tells a change waiting for a later flush from one that
                // was lost.
                EXPECT_TRUE(world.model().isDirty) << c.name;
                break;
            case Saved::Nothing:
                EXPECT_EQ(world.Stored(), before) << c.name;
                // Memory is compared too: a refused operation must not leave a change behind that
                // the next save would write out.
                EXPECT_EQ(DataModel::ToText(world.data()), before) << c.name;
                break;
        }
    }
}

// Score and stars are kept as separate bests. After 1500 with 1 star, a run of 1200 with 2 stars
// keeps the 1500 and takes the 2 stars; 1600 with 1 star then raises only the score. The star
// total grows by the improvement, 2 - 1 = 1, and not by the stars of each run, so replaying a
// level can't pile them up.
TEST(DataAPIController, LevelStarsAndTheCurrentLevel) {
    DataTestWorld world;
    DataAPIController& api = world.api();
    api.UpdateLevelData(5, 1500, 1);
    EXPECT_EQ(api.GetStar(), 1);
    EXPECT_TRUE(api.UpdateLevelData(5, 1200, 2));
    EXPECT_EQ(*api.GetLevelData(5), (LevelData{5, 1500, 2}));
    EXPECT_EQ(api.GetStar(), 2);
    api.UpdateLevelData(5, 1600, 1);
    EXPECT_EQ(*api.GetLevelData(5), (LevelData{5, 1600, 2}));
    EXPECT_EQ(api.GetStar(), 2);

    // Set directly in the data to reach the state without playing through the levels. Finishing
    // level 3 while 5 is current changes nothing; with 3 current it moves on to 4.
    world.data().currentLevel = 5;
    api.UpdateCurrentLevel(3);
    EXPECT_EQ(api.GetCurrentLevel(), 5);
    world.data().currentLevel = 3;
    api.UpdateCurrentLevel(3);
    EXPECT_EQ(api.GetCurrentLevel(), 4);
}

TEST(DataAPIController, CurrenciesAddWithoutClamping) {
    DataTestWorld world;
    // A new document starts with 500 gold, so this ends at -100. The caller has to check that the
    // player can pay, as BuyBooster does.
    world.api().UpdateGold(-600);
    EXPECT_EQ(world.api().GetGold(), -100);
    world.api().UpdateCrystal(-3);
    EXPECT_EQ(world.api().GetCrystal(), -3);
}

TEST(DataAPIController, CountsStopAtTheLimitOfAStoredNumberInsteadOfOverflowing) {
    DataTestWorld world;
    DataAPIController& api = world.api();
    eng::LogCapture log;
    // Added to the 500 already there, this would pass the largest 32-bit value, so the sum is held
    // at that limit instead of wrapping round to a negative number.
    api.UpdateGold(INT32_MAX);
    EXPECT_EQ(api.GetGold(), INT32_MAX);
    api.UpdateCrystal(INT32_MIN);
    // The first step reaches the lower limit exactly and still fits; this one would go beyond it.
    api.UpdateCrystal(-1);
    EXPECT_EQ(api.GetCrystal(), INT32_MIN);
    api.AddBooster(2, INT32_MAX);
    api.AddBooster(2, 5);
    EXPECT_EQ(api.GetBoosterData(2)->amount, INT32_MAX);
    api.AddBox(1, INT32_MIN);
    api.AddBox(1, -1);
    EXPECT_EQ(api.GetBoxData(1)->amount, INT32_MIN);
    api.AddRobotCard(1, INT32_MAX);
    api.AddRobotCard(1, 1);
    EXPECT_EQ(api.GetRobotData(1)->card, INT32_MAX);
    EXPECT_TRUE(log.Contains("gold is held at its limit"));
    // Read from the stored text and not from memory, to show that the limit value survives being
    // written and parsed.
    EXPECT_EQ(world.StoredDocument().gold, INT32_MAX) << "and it reads back";
}

TEST(DataAPIController, ShipLevelsAndAdvertCounts) {
    DataTestWorld world;
    DataAPIController& api = world.api();
    api.UpShipDamageAds(4);
    api.UpShipDamageAds(4);
    api.UpShipUpgradeAds(4);
    // The last two values count adverts watched, two for damage and one for the upgrade. The
    // levels stay at 1, as watching alone does not raise them.
    EXPECT_EQ(*api.GetShipData(4), (ShipData{4, 1, 1, false, 2, 1}));
    EXPECT_TRUE(api.UpShipDamage(4));
    EXPECT_TRUE(api.UpShipUpgrade(4));
    // Both levels have gone up by one and both advert counts are back at zero, so adverts watched
    // for one level do not count towards the next.
    EXPECT_EQ(*api.GetShipData(4), (ShipData{4, 2, 2, false, 0, 0}));
    EXPECT_TRUE(api.UnlockShip(4));
    EXPECT_FALSE(api.UnlockShip(4));
    EXPECT_TRUE(api.GetShipData(4)->isUnlock);
}

TEST(DataAPIController, BoostersAndBoxes) {
    DataTestWorld world;
    DataAPIController& api = world.api();
    // Using a booster that the player has none of leaves the amount at 0 and not at -1.
    api.UseBooster(2);
    EXPECT_EQ(api.GetBoosterData(2)->amount, 0);
    api.AddBooster(2, 3);
    // 3 - 5 would be -2; booster amounts are held at 0.
    api.AddBooster(2, -5);
    EXPECT_EQ(api.GetBoosterData(2)->amount, 0);

    const BoosterCfR& life = *ConfigManager::ins().booster.Get(3);  // 800 gold for one
    // One gold short of the price. The refusal must leave the gold as it was; with exactly 800 the
    // purchase goes through and the balance ends at 0.
    world.data().gold = 799;
    EXPECT_FALSE(api.BuyBooster(life));
    EXPECT_EQ(api.GetGold(), 799);
    api.UpdateGold(1);
    EXPECT_TRUE(api.BuyBooster(life));
    EXPECT_EQ(api.GetGold(), 0);
    EXPECT_EQ(api.GetBoosterData(3)->amount, 1);

    // With three adverts needed for a box, the third one adds the box and sets the advert count
    // back to 0, giving an amount of 1.
    for (int i = 0; i < 3; ++i) api.AddBoxAds(1, 3);
    EXPECT_EQ(*api.GetBoxData(1), (BoxData{1, 1, 0}));
    // Unlike boosters, boxes have no lower bound at zero: 1 - 1 - 1 ends at -1.
    api.AddBox(1, -1);
    api.AddBox(1, -1);
    EXPECT_EQ(api.GetBoxData(1)->amount, -1);
}

TEST(DataAPIController, UnlocksAndTutorialStepsHappenOnce) {
    DataTestWorld world;
    DataAPIController& api = world.api();
    EXPECT_TRUE(api.UnlockBossMode());
    EXPECT_FALSE(api.UnlockBossMode());
    EXPECT_TRUE(api.IsUnlockBossMode());
    eng::LogCapture log;
    EXPECT_TRUE(api.UnlockLevelNightmare());
    EXPECT_FALSE(api.UnlockLevelNightmare());
    // The refused second unlock must not write the line again.
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "UN LOCK NIGHT MARE"), 1);

    // The second step is accepted only after the first, so at step 0 it is refused and the step
    // stays where it is. Repeating the first is refused as well, which keeps the step from moving
    // back or being counted twice.
    EXPECT_FALSE(api.FinishTutorial2());
    EXPECT_EQ(api.GetTutorialStep(), 0);
    EXPECT_TRUE(api.FinishTutorial1());
    EXPECT_FALSE(api.FinishTutorial1());
    EXPECT_TRUE(api.FinishTutorial2());
    EXPECT_EQ(api.GetTutorialStep(), 2);
}

TEST(DataAPIController, SpinLoginAndModes) {
    // The clock starts at a fixed moment, so the stored times can be compared exactly.
    DataTestWorld world(test::At(2026, 12, 17, 10));
    DataAPIController& api = world.api();
    EXPECT_EQ(api.GetSpinTime(), 0);
    api.UseSpin();
    EXPECT_EQ(api.GetSpinTime(), test::At(2026, 12, 17, 10));
    api.RestartSpin();
    // Restarting stores a time 28800 s, that is 8 hours, before now, instead of clearing the field
    // to 0.
    EXPECT_EQ(api.GetSpinTime(), test::At(2026, 12, 17, 10) - 28800);

    // Moves the clock by one day without loading the data again, so the claim itself has to notice
    // the new date.
    world.host().wallClock().Advance(86400);  // the game stayed open over midnight
    api.CheckDailyReward();
    api.CheckDailyReward();
    // The stored day is the start of 18 December with an offset of 7 hours. The reward has moved
    // on by one only, although the claim was made twice, because the second call finds the day
    // already claimed.
    EXPECT_EQ(*api.GetLoginData(), (LoginData{{test::At(2026, 12, 18, 0), 7 * 3600}, 1, true}));

    EXPECT_TRUE(api.UpdateEndlessReward(2));
    // A reward index can be taken once; the second try leaves the list at a single 2.
    EXPECT_FALSE(api.UpdateEndlessReward(2));
    api.UpdateEndlessBest(12);
    // A lower result does not replace the best of 12.
    api.UpdateEndlessBest(9);
    EXPECT_EQ(*api.GetEndlessData(), (EndlessData{12, {2}}));

    // Reading a boss mode that has no entry creates one with a count of 0, so the result can be
    // dereferenced at once. Robots work the same way below.
    EXPECT_EQ(*api.GetBossModeData(4), (BossModeData{4, 0}));
    api.UpdateBossModeData({4, 2});
    EXPECT_EQ(api.GetBossModeData(4)->rewardCount, 2);
    EXPECT_EQ(*api.GetRobotData(6), (RobotData{6, 0, 0}));
    api.AddRobotCard(6, 15);
    EXPECT_EQ(api.GetRobotData(6)->card, 15);
}

TEST(DataAPIController, DailyMissionAndAchievementClaims) {
    DataTestWorld world;
    DataAPIController& api = world.api();
    // Progress 5 of 5 and not yet claimed, the state in which the reward can be taken.
    api.UpdateDailyMission({3, 5, 5, false});
    api.GetDailyMissionReward(3);
    EXPECT_TRUE(api.GetDailyMissionDataById(3)->isReward);
    EXPECT_EQ(api.GetClearedDM(), 1);
    api.AddRewardCountIndex(2);
    api.AddRewardCountIndex(1);
    // The indices stay in the order they were added and are not sorted.
    EXPECT_EQ(api.GetRewardCountIndex(), (std::vector<int32_t>{2, 1}));
    api.GetAllMissionReward(9);
    api.GetAllMissionReward(9);
    // Each claim moves an achievement on by one step, so two claims lead from 0 to 2.
    EXPECT_EQ(api.GetAllMissionById(9)->rewardIndex, 2);
}

// Ships, boosters, boxes and achievements are not created on access, unlike robots and boss modes.
// An unknown id is refused or reads as null, the stored document stays the same, and the log names
// the path that was not found.
TEST(DataAPIController, IdWithNoEntryChangesNothingAndSaysSo) {
    DataTestWorld world;
    std::string before = world.Stored();
    eng::LogCapture log;
    EXPECT_FALSE(world.api().UpShipDamage(99));
    world.api().AddBooster(99, 1);
    world.api().AddBoxAds(99, 3);
    world.api().GetAllMissionReward(99);
    EXPECT_EQ(world.api().GetShipData(99), nullptr);
    EXPECT_EQ(world.Stored(), before);
    EXPECT_TRUE(log.Contains("ships/K_99"));
}

TEST(DataAPIController, BeforeInitDataReadsGiveNothing) {
    // A bare host in place of the data world, so the controller exists but InitData has not run.
    eng::test::Host host;
    eng::LogCapture log;
    DataAPIController& api = DataAPIController::ins();
    EXPECT_EQ(api.GetSpinTime(), 0);
    EXPECT_EQ(api.GetGold(), 0);
    EXPECT_EQ(api.GetShipData(1), nullptr);
    // Writing and flushing without a document must return quietly, with the log line as the only
    // trace.
    api.UpdateGold(5);
    api.FlushData();
    EXPECT_TRUE(log.Contains("before InitData"));
}

}  // namespace orbitwing
