// The mission registry: routing by kind in registration order, the stop test before counting, and the
// daily draw kept for the day.
#include <gtest/gtest.h>

#include <set>

#include "engine/object/Node.h"
#include "game/core/GameConstant.h"
#include "game/mission/MissionEvent.h"
#include "game/services/AdsHelper.h"
#include "game/services/OrvoSDK.h"
#include "tests/game/services/RecordingOrvo.h"
#include "tests/game/mission/MissionWorld.h"

namespace orbitwing {

using test::MissionWorld;

namespace {

// Counts what reaches it; needs no more events once `done` is set.
class ProbeMission : public Mission {
public:
    ProbeMission(MissionKind kind, std::vector<std::string>& log, std::string name)
        : Mission(kind), log_(log), name_(std::move(name)) {}
    std::string GetDescription() override { return name_; }
    bool CheckStopReceive() override { return done; }
    void OnReceiveParam(const MissionParam&) override {
        ++count;
        log_.push_back(name_);
    }
    void OnGo() override {}
    bool CanGo() override { return false; }
    int count = 0;
    bool done = false;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace

TEST(MissionMaster, RoutesEachKindOnlyToItsMissionsInRegistrationOrder) {
    MissionWorld world;
    MissionMaster& master = world.master();
    std::vector<std::string> log;
    ProbeMission first(MissionKind::KillEnemy, log, "first"), second(MissionKind::KillEnemy, log, "second");
    ProbeMission boss(MissionKind::KillBoss, log, "boss");
    master.AddMission(MissionKind::KillEnemy, &first);
    master.AddMission(MissionKind::KillEnemy, &second);
    master.AddMission(MissionKind::KillBoss, &boss);

    MissionEvent::SpinWheel();  // no mission counts it
    MissionEvent::KillEnemy();
    MissionEvent::KillBoss();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "boss"}));

    // A payload of another kind handed straight to a mission is ignored.
    first.ReceiveParam(MissionEvent::killBoss);
    EXPECT_EQ(first.count, 1);
}

TEST(MissionMaster, StopTestRunsBeforeCountingAndStaysSet) {
    MissionWorld world;
    std::vector<std::string> log;
    ProbeMission probe(MissionKind::KillEnemy, log, "probe");
    world.master().AddMission(MissionKind::KillEnemy, &probe);
    MissionEvent::KillEnemy();
    MissionEvent::KillEnemy();
    probe.done = true;  // reached its end between two events
    MissionEvent::KillEnemy();
    EXPECT_EQ(probe.count, 2);  // the next event found it stopped and counted nothing
    EXPECT_TRUE(probe.isStopReceive);
    probe.done = false;  // once stopped, stopped for the run
    MissionEvent::KillEnemy();
    EXPECT_EQ(probe.count, 2);
}

TEST(MissionMaster, TwoAchievementsOfOneKindBothCountInTableOrder) {
    MissionWorld world;
    world.Achievements("1,3,txtKillEnemy,10;20,1;1,100;200,0;0,\n2,3,txtKillEnemy,5,1,50,0,\n3,2,txtKillBoss,1,1,10,0,\n");
    MissionMaster& master = world.Start();
    ASSERT_EQ(master.allMissions.size(), 3u);
    MissionEvent::KillEnemy();
    EXPECT_EQ(master.allMissions[0]->Data().progress, 1);
    EXPECT_EQ(master.allMissions[1]->Data().progress, 1);
    EXPECT_EQ(master.allMissions[2]->Data().progress, 0);
    ASSERT_EQ(master.dicMission[MissionKind::KillEnemy].size(), 2u);
    EXPECT_EQ(master.dicMission[MissionKind::KillEnemy][0], master.allMissions[0].get());
}

TEST(MissionMaster, NewDayDrawsEightDistinctDailyMissionsAndTheSameDayKeepsThem) {
    eng::MemoryPrefsStore saved;
    std::vector<int> drawn;
    {
        MissionWorld world;
        MissionMaster& master = world.Start();  // the shipped table has more than 8 rows
        ASSERT_EQ(master.dailyMissions.size(), static_cast<size_t>(MissionMaster::NUMBER_OF_DAILY));
        std::set<int> ids;
        for (const auto& m : master.dailyMissions) {
            ids.insert(m->Data().id);
            drawn.push_back(m->Data().id);
        }
        EXPECT_EQ(ids.size(), 8u);
        EXPECT_EQ(world.StoredDocument().dailyMissions.size(), 8u);  // saved at once
        saved = world.prefs();
    }
    // A later start on the same day, with the gameplay stream elsewhere, finds the same eight in order.
    MissionWorld later(test::At(2026, 12, 17, 20), &saved);
    for (int i = 0; i < 7; ++i) GameConstant::rnd.NextUInt64();
    std::vector<int> kept;
    for (const auto& m : later.Start().dailyMissions) kept.push_back(m->Data().id);
    EXPECT_EQ(kept, drawn);
}

TEST(MissionMaster, DailyTableShorterThanTheDayGivesAllItsRows) {
    MissionWorld world;
    world.Dailies("1,1,txtAds,3,2,10,0,\n2,3,txtKillEnemy,100,1,800,0,\n3,10,txtSpinWheel,1,1,500,0,\n");
    MissionMaster& master = world.Start();
    std::set<int> ids;
    for (const auto& m : master.dailyMissions) ids.insert(m->Data().id);
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3}));
}

TEST(MissionMaster, RowsOfUnknownKindOrMissingFromTheTableAreLeftOut) {
    MissionWorld world;
    world.Achievements("1,3,txtKillEnemy,10,1,100,0,\n2,99,txtKillEnemy,10,1,100,0,\n");
    world.Dailies("1,1,txtAds,3,2,10,0,\n2,77,txtAds,3,2,10,0,\n");
    MissionMaster& master = world.Start();
    EXPECT_EQ(master.allMissions.size(), 1u);
    EXPECT_EQ(master.dailyMissions.size(), 1u);
    // Today's entry of a row the table no longer has is skipped, the others kept.
    eng::OrderedMap<DailyMissionData> dict;
    dict.Set("K_1", DailyMissionData{1, 0, 3, false});
    dict.Set("K_42", DailyMissionData{42, 0, 3, false});
    world.api().SetAllDailyMissionData(dict);
    EXPECT_EQ(world.Start().dailyMissions.size(), 1u);
}

TEST(MissionMaster, RewardedAdvertCountsBeforeItsSuccessCallback) {
    MissionWorld world;
    world.Dailies("1,1,txtAds,3,2,10,0,\n");
    MissionMaster& master = world.Start();
    ASSERT_EQ(master.dailyMissions.size(), 1u);
    OrvoSDK& sdk = eng::Node::Create("OrvoSDK").AddComponent<OrvoSDK>();
    auto& orvo = eng::Node::Create("OrvoImpl").AddComponent<test::RecordingOrvo>();
    sdk.SetImplementation(&orvo);
    orvo.videoReady = true;

    int progressSeenBySuccess = -1;
    AdsHelper::OnAdsResult([&] { progressSeenBySuccess = master.dailyMissions[0]->Data().progress; }, {});
    ASSERT_TRUE(orvo.pendingVideo);
    orvo.pendingVideo(true);
    EXPECT_EQ(progressSeenBySuccess, 1);

    // A video closed early counts nothing.
    AdsHelper::OnAdsResult({}, {});
    orvo.pendingVideo(false);
    EXPECT_EQ(master.dailyMissions[0]->Data().progress, 1);
}

}  // namespace orbitwing
