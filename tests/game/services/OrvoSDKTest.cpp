// The SDK facade: with no service it answers every request at once (defaults, not ready, false); with one
// it logs and forwards; each advert callback runs once; one facade per process; and the app-open advert
// on a return to the game.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"
#include "engine/testing/TestHost.h"
#include "game/services/AdsHelper.h"
#include "game/services/OrvoSDK.h"
#include "tests/game/services/RecordingOrvo.h"

namespace orbitwing::test {
// Registers the recorder as a component type, so that an object description can create it by name,
// as the template test below needs.
ENG_COMPONENT(RecordingOrvo);
}

namespace orbitwing {

using test::RecordingOrvo;

namespace {

// A null service leaves the facade in its unserviced state, which is what the first test examines.
OrvoSDK& MakeFacade(RecordingOrvo* service = nullptr) {
    OrvoSDK& sdk = eng::Node::Create("OrvoSDK").AddComponent<OrvoSDK>();
    if (service) sdk.SetImplementation(service);
    return sdk;
}

RecordingOrvo& MakeService() { return eng::Node::Create("OrvoService").AddComponent<RecordingOrvo>(); }

}  // namespace

// Both callbacks must get exactly one false within the call itself, since no frame is run here.
// Requests without an answer, such as ShowFullScreen, must just return, and the log shows that
// they were received.
TEST(OrvoSDK, WithoutAServiceEveryRequestIsAnsweredAtOnce) {
    eng::test::Host host;
    eng::LogCapture log;
    OrvoSDK& sdk = MakeFacade();
    EXPECT_EQ(sdk.GetConfigInt("fullscreenTime", 100), 100);
    EXPECT_FALSE(sdk.IsVideoRewardReady());
    EXPECT_FALSE(sdk.IsAppOpenReady());
    std::vector<bool> video, appOpen;
    sdk.ShowVideoReward([&](bool ok) { video.push_back(ok); });
    sdk.ShowAppOpen([&](bool ok) { appOpen.push_back(ok); });
    EXPECT_EQ(video, std::vector<bool>{false});
    EXPECT_EQ(appOpen, std::vector<bool>{false});
    sdk.TrackLevelStart(0, 1, 1, 500);
    sdk.ShowFullScreen();
    sdk.ShowBanner(true);
    sdk.Rate();
    for (const char* line : {"OrvoSDK: Init", "OrvoSDK: IsAppOpenReady false", "OrvoSDK: ShowVideoReward",
                             "OrvoSDK: ShowAppOpen", "OrvoSDK: TrackLevelStart", "OrvoSDK: ShowBanner = true",
                             "OrvoSDK: Rate Error"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

// Distinct argument values make a swapped or dropped argument visible in the recorded text.
TEST(OrvoSDK, ForwardsEveryOperationToTheService) {
    eng::test::Host host;
    RecordingOrvo& service = MakeService();
    OrvoSDK& sdk = MakeFacade(&service);
    service.config["fullscreenTime"] = 40;
    service.videoReady = true;
    sdk.TrackLevelStart(0, 3, 2, 900);
    sdk.TrackLevelFailed(0, 3, 4, 2, 1, 5);
    sdk.TrackLevelCompleted(2, 7, 3, 95, 1200, 1, 2, 3, 6);
    sdk.TrackPlayerDead(1, 0, 12, 4, 5, 8, 1, 2);
    sdk.TrackEndlessCompleted(1, 2, 300, 450, 12, 6, 1);
    sdk.TrackPlaneUpgrade(2, 1, 3);
    sdk.TrackRobotUpgrade(4, 2);
    sdk.TrackBoxOpen(3, 1);
    sdk.TrackDailyMissionClaim(5, 2);
    sdk.TrackAchievementClaim(6, 1);
    sdk.OnGamePause();
    sdk.ShowFullScreen();
    sdk.ShowBanner(false);
    sdk.Rate();
    // The first name is in the service's map, so 40 wins over the default of 100. The second is
    // absent and gives the default it was asked with.
    EXPECT_EQ(sdk.GetConfigInt("fullscreenTime", 100), 40);
    EXPECT_EQ(sdk.GetConfigInt("appOpenCount", 0), 0);
    EXPECT_TRUE(sdk.IsVideoRewardReady());
    // The whole list is compared, so an extra call or a changed order fails. Configuration and
    // readiness queries are not recorded. Init() is absent as well: a service handed over by
    // SetImplementation is not initialised by the facade, unlike one made from a template.
    EXPECT_EQ(service.calls, (std::vector<std::string>{
                                 "TrackLevelStart(0,3,2,900)", "TrackLevelFailed(0,3,4,2,1,5)",
                                 "TrackLevelCompleted(2,7,3,95,1200,1,2,3,6)", "TrackPlayerDead(1,0,12,4,5,8,1,2)",
                                 "TrackEndlessCompleted(1,2,300,450,12,6,1)", "TrackPlaneUpgrade(2,1,3)",
                                 "TrackRobotUpgrade(4,2)", "TrackBoxOpen(3,1)", "TrackDailyMissionClaim(5,2)",
                                 "TrackAchievementClaim(6,1)", "OnGameResume()", "ShowFullScreen()", "ShowBanner(0)",
                                 "Rate()"}));
}

TEST(OrvoSDK, AnAdvertCallbackRunsOnceHoweverOftenTheServiceAnswers) {
    eng::test::Host host;
    RecordingOrvo& service = MakeService();
    OrvoSDK& sdk = MakeFacade(&service);
    std::vector<bool> answers;
    sdk.ShowVideoReward([&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(service.pendingVideo);
    // A copy of a std::function has its own copy of whatever was captured by value. Answering
    // through both the original and this copy therefore shows that the run-once state is shared
    // between copies and not held inside each one.
    std::function<void(bool)> late = service.pendingVideo;
    service.pendingVideo(true);
    late(false);
    sdk.ShowAppOpen([&](bool ok) { answers.push_back(ok); });
    service.pendingAppOpen(false);
    service.pendingAppOpen(true);
    // The true is delivered and the late false dropped. Then the app-open false is delivered and
    // its repeated true dropped, which leaves two entries.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

// The second facade takes its whole node with it as soon as the component is added, without
// waiting for a frame, and the instance pointer stays on the first.
TEST(OrvoSDK, OnlyTheFirstFacadeLivesAndItStaysAcrossSceneLoads) {
    eng::test::Host host;
    OrvoSDK& first = MakeFacade();
    eng::Node& second = eng::Node::Create("OrvoSDK 2");
    second.AddComponent<OrvoSDK>();
    EXPECT_FALSE(second.alive());
    EXPECT_EQ(OrvoSDK::instance(), &first);
    EXPECT_EQ(first.node().scene(), &eng::World::Current().keptScene());
}

TEST(OrvoSDK, TemplateProvidesTheService) {
    eng::test::Host host;
    eng::Node* made = eng::ObjectBuilder::Build(eng::Json::parse(
        R"({"name": "OrvoSDK", "components": [{"type": "OrvoSDK", "orvoTemplate": "Test/RecordingOrvo"}]})"));
    ASSERT_NE(made, nullptr);
    OrvoSDK* sdk = made->GetComponent<OrvoSDK>();
    ASSERT_NE(sdk, nullptr);
    // The facade holds its service as the interface, so the cast proves that the object built from
    // the template is the recorder.
    auto* service = dynamic_cast<RecordingOrvo*>(sdk->orvoObj.get());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->calls, std::vector<std::string>{"Init()"});
}

// Each case goes to the background once and comes back. The limit is inclusive: 9 s asks for
// nothing, 10 s asks once. The last three cases are away for 60 s, so time alone would allow the
// advert and only the named condition holds it back.
TEST(OrvoSDK, ReturnToTheGameAsksForAnAppOpenAdvertOnlyAfterTenSecondsAway) {
    struct Case {
        const char* name;
        double away;
        bool fromAdvert, removeAds;
        int resumeSetting;
        bool asks;
    } cases[] = {
        {"9 s away", 9, false, false, 1, false},
        {"10 s away", 10, false, false, 1, true},
        {"back from an advert", 60, true, false, 1, false},
        {"adverts removed", 60, false, true, 1, false},
        {"turned off remotely", 60, false, false, 0, false},
    };
    for (const Case& c : cases) {
        eng::test::Host host;
        RecordingOrvo& service = MakeService();
        OrvoSDK& sdk = MakeFacade(&service);
        // Set in every case, so the result never rests on the default the facade uses when the
        // remote value is missing.
        service.config["showAppOpenResume"] = c.resumeSetting;
        sdk.isResumeFromAds = c.fromAdvert;
        AdsHelper::IsRemoveAds = c.removeAds;
        host.Frame();
        host.Background(c.away);
        // appOpenReady is left false throughout, so the expected request in the 10 s case also
        // shows that readiness does not hold it back.
        EXPECT_EQ(service.Calls("ShowAppOpen").size(), c.asks ? 1u : 0u) << c.name;
        // The flag covers a single return and is used up by it. If it stayed set, later returns
        // would be taken for returns from an advert too.
        EXPECT_FALSE(sdk.isResumeFromAds) << c.name;
        // The return after a return from an advert counts again.
        if (c.fromAdvert) {
            // Again 60 s away, now with the flag cleared. The total becomes one because the first
            // return asked for nothing.
            host.Background(c.away);
            EXPECT_EQ(service.Calls("ShowAppOpen").size(), 1u) << c.name;
        }
    }
}

}  // namespace orbitwing
