// The day roll-over at start: whether it is a new day is decided before anything changes, so the day the
// login calendar wraps neither grants a second reward the same day nor skips the next day's reset; a
// new day before the claim clears the daily missions, and so does every later start that day until the
// claim.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/game/data/DataTestWorld.h"

namespace orbitwing {

using test::At;
using test::DataTestWorld;

namespace {

// A player whose calendar stands at `currentReward`, last claimed or reset on `lastDay`
// (`claimed`: today's reward taken), with two daily missions in progress and one claimed.
eng::MemoryPrefsStore Player(int currentReward, int lastDay, bool claimed) {
    DataTestWorld world(At(2026, 12, lastDay));
    LoginData login = *world.api().GetLoginData();
    login.currentReward = currentReward;
    login.isTodayRewarded = claimed;
    world.api().SetLoginData(login);
    eng::OrderedMap<DailyMissionData> missions;
    missions.Set("K_1", {1, 2, 5, false});
    missions.Set("K_2", {2, 5, 5, true});
    world.api().SetAllDailyMissionData(missions);
    world.api().AddClearedDM();
    world.api().AddRewardCountIndex(1);
    return world.prefs();
}

struct Expect {
    int currentReward;
    int lastDay;
    bool isTodayRewarded;
    bool missionsCleared;
};

void Check(DataTestWorld& world, const Expect& e, const char* name) {
    PlayerData& d = world.data();
    EXPECT_EQ(d.login.currentReward, e.currentReward) << name;
    const eng::LocalDateTime lastDay{At(2026, 12, e.lastDay, 0), 7 * 3600};
    EXPECT_EQ(d.login.lastLoginDate.ToIso8601(), lastDay.ToIso8601()) << name;
    EXPECT_EQ(d.login.isTodayRewarded, e.isTodayRewarded) << name;
    EXPECT_EQ(d.dailyMissions.empty(), e.missionsCleared) << name;
    EXPECT_EQ(d.clearedDailyMission, e.missionsCleared ? 0 : 1) << name;
    EXPECT_EQ(d.rewardCountIndex.empty(), e.missionsCleared) << name;
    EXPECT_EQ(world.StoredDocument(), d) << name << ": what the start changed is saved";
}

}  // namespace

TEST(LoginRollOver, StartsOnTheSameOrANewDay) {
    const int kCalendar = 28;  // DailyRewardCf rows
    struct Case {
        const char* name;
        int currentReward, lastDay;
        bool claimed;
        int startDay;
        Expect expect;
    } cases[] = {
        {"same day, claimed", 3, 17, true, 17, {3, 17, true, false}},
        {"same day, not claimed", 3, 17, false, 17, {3, 17, false, false}},
        {"new day after a claim", 3, 17, true, 18, {3, 17, false, true}},
        {"two days later", 3, 17, true, 19, {3, 17, false, true}},
        // The last calendar day was claimed today: a start the same day changes nothing.
        {"calendar used up, same day", kCalendar, 17, true, 17, {kCalendar, 17, true, false}},
        // The next day: the calendar restarts as of today and the day change still runs.
        {"calendar used up, next day", kCalendar, 17, true, 18, {0, 18, false, true}},
        {"calendar past its end, next day", kCalendar + 2, 17, true, 18, {0, 18, false, true}},
    };
    for (const Case& c : cases) {
        eng::MemoryPrefsStore disk = Player(c.currentReward, c.lastDay, c.claimed);
        eng::LogCapture log;
        DataTestWorld world(At(2026, 12, c.startDay), &disk);
        Check(world, c.expect, c.name);
        EXPECT_EQ(log.Contains("Reset Login Reward"), c.expect.currentReward == 0) << c.name;
        EXPECT_EQ(world.model().wasNewDay(), c.startDay != c.lastDay) << c.name;
    }
}

TEST(LoginRollOver, EveryStartOfANewDayBeforeTheClaimClearsTheMissionsAgain) {
    eng::MemoryPrefsStore disk = Player(3, 17, true);
    {
        DataTestWorld morning(At(2026, 12, 18, 8), &disk);
        EXPECT_TRUE(morning.data().dailyMissions.empty());
        morning.api().UpdateDailyMission({4, 1, 3, false});
        morning.api().FlushData();
        disk = morning.prefs();
    }
    {
        DataTestWorld noon(At(2026, 12, 18, 12), &disk);
        EXPECT_TRUE(noon.data().dailyMissions.empty()) << "the reward is still unclaimed, so the day starts again";
        noon.api().CheckDailyReward();
        noon.api().UpdateDailyMission({4, 1, 3, false});
        noon.api().FlushData();
        disk = noon.prefs();
    }
    DataTestWorld evening(At(2026, 12, 18, 20), &disk);
    EXPECT_EQ(evening.data().dailyMissions.size(), 1u) << "after the claim the day's missions stay";
    EXPECT_TRUE(evening.data().login.isTodayRewarded);
    EXPECT_EQ(evening.data().login.currentReward, 4);
}

TEST(LoginRollOver, DayIsTheLocalDateInTheDevicesOffset) {
    // 23:30 on the 17th at +07:00 is the 17th; 00:30 on the 18th is a new day, whatever UTC says.
    eng::MemoryPrefsStore disk = Player(3, 17, true);
    {
        DataTestWorld late(At(2026, 12, 17, 23) + 1800, &disk);
        EXPECT_FALSE(late.model().wasNewDay());
    }
    DataTestWorld past(At(2026, 12, 18, 0) + 1800, &disk);
    EXPECT_TRUE(past.model().wasNewDay());
}

}  // namespace orbitwing

namespace orbitwing {

TEST(LoginRollOver, AChangeOfZoneIsNoNewDayOnItsOwn) {
    constexpr int kHanoi = 7 * 3600, kNewYork = -5 * 3600;
    auto moment = [](int day, int hour, int offset) {
        return eng::LocalDateTime::FromLocal(2026, 12, day, hour, 0, 0, offset)->unixSeconds;
    };
    struct Case {
        const char* name;
        int64_t claimAt;
        int claimZone;
        int64_t startAt;
        int startZone;
        bool newDay;
    } cases[] = {
        // The same instant seen from the other zone: the 16th there, yet the claim of the 17th stands.
        {"west, same instant", moment(17, 10, kHanoi), kHanoi, moment(17, 10, kHanoi), kNewYork, false},
        // Claimed late on the 17th, restarted at once: the 17th in New York too.
        {"west, late claim, same instant", moment(17, 23, kHanoi), kHanoi, moment(17, 23, kHanoi), kNewYork, false},
        {"west, later that day", moment(17, 10, kHanoi), kHanoi, moment(17, 20, kNewYork), kNewYork, false},
        {"west, next local day", moment(17, 10, kHanoi), kHanoi, moment(18, 1, kNewYork), kNewYork, true},
        // Flying east at the same instant reaches the 17th, but the day claimed in New York is not over.
        {"east, same instant", moment(16, 22, kNewYork), kNewYork, moment(16, 22, kNewYork), kHanoi, false},
        {"east, once the claimed day is over", moment(16, 22, kNewYork), kNewYork, moment(17, 13, kHanoi), kHanoi, true},
        {"east, two days on", moment(16, 22, kNewYork), kNewYork, moment(18, 10, kHanoi), kHanoi, true},
        // A daylight-saving shift of one hour is no day either way, and skips none.
        {"offset one hour ahead, same day", moment(17, 10, 3600), 3600, moment(17, 23, 7200) + 1800, 7200, false},
        {"offset one hour ahead, next day", moment(17, 10, 3600), 3600, moment(18, 10, 7200), 7200, true},
        {"offset one hour back, same day", moment(17, 1, 7200), 7200, moment(17, 23, 3600) + 1800, 3600, false},
    };
    for (const Case& c : cases) {
        eng::MemoryPrefsStore disk;
        {
            test::DataTestWorld claim(c.claimAt, nullptr, 10, c.claimZone);
            claim.api().CheckDailyReward();
            ASSERT_EQ(claim.data().login.currentReward, 1) << c.name;
            disk = claim.prefs();
        }
        test::DataTestWorld start(c.startAt, &disk, 10, c.startZone);
        EXPECT_EQ(start.model().wasNewDay(), c.newDay) << c.name;
        EXPECT_EQ(start.data().login.isTodayRewarded, !c.newDay) << c.name;
        start.api().CheckDailyReward();
        EXPECT_EQ(start.data().login.currentReward, c.newDay ? 2 : 1) << c.name << ": rewards claimed";
    }
}

}  // namespace orbitwing
