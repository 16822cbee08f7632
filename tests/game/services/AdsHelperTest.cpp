// The advert gate: rewarded requests succeed or fail exactly once and fail at once when nothing can be
// shown; interstitials respect the remove-adverts privilege and never hold up the screen; tracking
// reaches the facade with the player's gold.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "game/services/AdsHelper.h"
#include "game/services/OrvoSDK.h"
#include "tests/game/data/DataTestWorld.h"
#include "tests/game/services/RecordingOrvo.h"

namespace orbitwing {

using test::RecordingOrvo;

namespace {

// Counts the outcomes of one rewarded request.
struct Outcome {
    // The returned callbacks hold a pointer to this Outcome, so it must outlive every request it
    // is passed to and must not be copied or moved in between.
    int success = 0, fail = 0;
    std::function<void()> Success() { return [this] { ++success; }; }
    std::function<void()> Fail() { return [this] { ++fail; }; }
};

// Wires the recording service in by hand through SetImplementation, without a template. Both nodes
// are made in the current world, so a Host must already be running, and the returned reference is
// good only as long as that host.
RecordingOrvo& FacadeWithService() {
    RecordingOrvo& service = eng::Node::Create("OrvoService").AddComponent<RecordingOrvo>();
    eng::Node::Create("OrvoSDK").AddComponent<OrvoSDK>().SetImplementation(&service);
    return service;
}

}  // namespace

// Walks the three ways a request can be impossible. In each one the fail callback must have run by
// the time OnAdsResult returns, as no frame is run between the request and the checks.
TEST(AdsHelper, RewardedRequestFailsAtOnceWhenNothingCanBeShown) {
    struct Case {
        const char* name;
        int facade;  // 0 none, 1 without a service, 2 with a service whose video is not ready
    } cases[] = {{"no facade", 0}, {"no service", 1}, {"not ready", 2}};
    for (const Case& c : cases) {
        // A new host for each case, so that the facade made for one case is not still the live
        // instance in the next.
        eng::test::Host host;
        RecordingOrvo* service = nullptr;
        if (c.facade == 1) eng::Node::Create("OrvoSDK").AddComponent<OrvoSDK>();
        if (c.facade == 2) service = &FacadeWithService();
        EXPECT_FALSE(AdsHelper::IsAdsReady()) << c.name;
        Outcome o;
        AdsHelper::OnAdsResult(o.Success(), o.Fail());
        EXPECT_EQ(o.fail, 1) << c.name;
        EXPECT_EQ(o.success, 0) << c.name;
        // Only the last case has a service. Its videoReady is still false, and the request must be
        // stopped by that check before it is forwarded.
        if (service) {
            EXPECT_TRUE(service->Calls("ShowVideoReward").empty()) << c.name;
        }
        AdsHelper::OnAdsResult(nullptr, nullptr);  // both callbacks may be absent
    }
}

TEST(AdsHelper, RewardedRequestRunsOneCallbackOnce) {
    for (bool earned : {true, false}) {
        eng::test::Host host;
        RecordingOrvo& service = FacadeWithService();
        service.videoReady = true;
        EXPECT_TRUE(AdsHelper::IsAdsReady());
        Outcome o;
        AdsHelper::OnAdsResult(o.Success(), o.Fail());
        EXPECT_EQ(o.success + o.fail, 0) << "waits for the video";
        // The service's answer is kept and given twice with opposite values. For earned = true the
        // calls are answer(true), then answer(false), and the counts must stay at success 1, fail
        // 0.
        std::function<void(bool)> answer = service.pendingVideo;
        answer(earned);
        answer(!earned);
        EXPECT_EQ(o.success, earned ? 1 : 0);
        EXPECT_EQ(o.fail, earned ? 0 : 1);
    }
}

TEST(AdsHelper, InterstitialNeverHoldsUpTheScreenAndRespectsRemovedAdverts) {
    for (bool removed : {false, true}) {
        eng::test::Host host;
        RecordingOrvo& service = FacadeWithService();
        AdsHelper::IsRemoveAds = removed;
        int ran = 0;
        // The recorder's ShowFullScreen takes no callback, so the continuation cannot come from
        // the service. It has to be run by ShowFullscreen itself, before it returns, whether or
        // not an advert was asked for.
        AdsHelper::ShowFullscreen([&] { ++ran; });
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(service.Calls("ShowFullScreen").size(), removed ? 0u : 1u);
    }
    eng::test::Host host;
    int ran = 0;
    AdsHelper::ShowFullscreen([&] { ++ran; });  // no facade at all
    EXPECT_EQ(ran, 1);
}

TEST(AdsHelper, AppOpenAndRateGoThroughTheFacade) {
    {
        // With no facade the app-open request is answered false within the call, and Rate must
        // simply return.
        eng::test::Host host;
        std::vector<bool> answers;
        AdsHelper::ShowAppOpen([&](bool ok) { answers.push_back(ok); });
        EXPECT_EQ(answers, std::vector<bool>{false});
        AdsHelper::Rate();
    }
    eng::test::Host host;
    RecordingOrvo& service = FacadeWithService();
    // The debug lines checked below depend on this flag. It is set after the host is made, because
    // a new run starts with it cleared.
    AdsHelper::isDebug = true;
    eng::LogCapture log;
    AdsHelper::ShowAppOpen([](bool) {});
    AdsHelper::Rate();
    // A null continuation must be accepted here too.
    AdsHelper::ShowFullscreen(nullptr);
    EXPECT_EQ(service.Calls("ShowAppOpen").size(), 1u);
    EXPECT_EQ(service.Calls("Rate").size(), 1u);
    for (const char* line : {"AppOpen", "RATE", "FULLSCREEN"}) EXPECT_TRUE(log.Contains(line)) << line;
}

// The expected 750 is the starting gold of 500 plus the 250 added here. Among these calls only
// LevelStart has the gold added to its arguments.
TEST(AdsHelper, TrackingReachesTheFacadeWithThePlayersGold) {
    test::DataTestWorld world;
    RecordingOrvo& service = FacadeWithService();
    world.api().UpdateGold(250);
    AdsHelper::LevelStart(Level_Mode::BOSS, 4, GameDifficulty::HARD);
    AdsHelper::LevelFail(Level_Mode::NORMAL, 3, 2, GameDifficulty::NORMAL, 1, 4);
    AdsHelper::LevelCompleted(Level_Mode::NORMAL, 3, GameDifficulty::NIGHTMARE, 80, 640, 1, 1, 2, 5);
    AdsHelper::PlayerDead(Level_Mode::ENDLESS, 0, 9, 2, 3, 14, 0, 1);
    AdsHelper::EndlessCompleted(1, 2, 200, 900, 9, 4, 0);
    AdsHelper::RobotUpgrade(3, 2);
    AdsHelper::BoxOpen(2, 1);
    // The enums reach the service as numbers: BOSS, level 4, HARD becomes 2,4,2 and ENDLESS
    // becomes 1. The "Track" prefix gathers all tracking calls in the order they were made, so a
    // swapped argument or an extra call fails the comparison.
    EXPECT_EQ(service.Calls("Track"),
              (std::vector<std::string>{"TrackLevelStart(2,4,2,750)", "TrackLevelFailed(0,3,2,1,1,4)",
                                        "TrackLevelCompleted(0,3,3,80,640,1,1,2,5)", "TrackPlayerDead(1,0,9,2,3,14,0,1)",
                                        "TrackEndlessCompleted(1,2,200,900,9,4,0)", "TrackRobotUpgrade(3,2)",
                                        "TrackBoxOpen(2,1)"}));
}

TEST(AdsHelper, DebugLinesListTheArgumentsByName) {
    test::DataTestWorld world;
    AdsHelper::isDebug = true;
    eng::LogCapture log;
    AdsHelper::LevelStart(Level_Mode::NORMAL, 3, GameDifficulty::HARD);
    EXPECT_TRUE(log.Contains("Mode: NORMAL Level: 3 Difficulty: HARD TotalGold: 500"));
}

// Both flags are static and would otherwise carry over from test to test. The inner scope ends the
// first host with the flags set, and the second host must find them cleared.
TEST(AdsHelper, FlagsStartClearInEveryRun) {
    {
        eng::test::Host host;
        AdsHelper::IsRemoveAds = true;
        AdsHelper::isDebug = true;
    }
    eng::test::Host host;
    EXPECT_FALSE(AdsHelper::IsRemoveAds);
    EXPECT_FALSE(AdsHelper::isDebug);
}

}  // namespace orbitwing
