// Scene switches of the running game: the order of a switch's notices, its real-time and scaled-time
// waits, the progress on the loading bar, a request dropped while one runs, the app-open answer that
// never comes, and a scene that is missing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "game/core/GameGlobalParam.h"
#include "game/ui/ErrorScreen.h"
#include "game/ui/TransitionView.h"
#include "game/ui/ViewManager.h"
#include "tests/game/ui/BootWorld.h"

namespace orbitwing::test {
namespace {

// A started game in the menu with today's login reward already claimed.
class InMenu : public ::testing::Test {
protected:
    // The boot has to be over before a test asks for a switch, since a request made while another
    // runs is dropped. EXPECT is used because a fatal assertion cannot return from a constructor.
    InMenu() : world(Sets{{"tutorialStep", "1"}}) { EXPECT_TRUE(world.BootToIdle()); }
    BootWorld world;
};

TEST_F(InMenu, ASwitchRaisesItsStartThenEndsOnTheBlankViewWithTheCallbackBeforeTheCompletion) {
    auto* transition = dynamic_cast<TransitionView*>(ViewManager::ins().GetView(ViewIndex::TransitionView));
    ASSERT_TRUE(transition && transition->progressBar && transition->progressBar->fg);
    std::vector<float> fills;
    std::vector<std::string> seen;
    // Both subscriptions come before the request, so that the start notice cannot be missed.
    world.scenes().OnLoadScenceByNameStart.Subscribe([&](const std::string& n) { seen.push_back("start " + n); });
    world.scenes().OnLoadScenceByNameComplete.Subscribe([&](const std::string& n) {
        // Notes isLoading at the moment of the notice: it must already be false when the
        // completion is raised.
        seen.push_back("complete " + n + (world.scenes().isLoading ? " loading" : " idle"));
    });
    // Set to something other than HOME, so that the reset checked below can be seen.
    GameGlobalParam::moveTo = MoveTo::BOSS_MODE;
    world.scenes().LoadByName("Buffer", "Game", [&] { seen.push_back("callback " + world.activeScene()); });
    EXPECT_TRUE(world.scenes().isLoading);
    ASSERT_TRUE(world.host().Until(
        [&] {
            // The fill is sampled on every pass, because the half-way value is gone by the end.
            // 0.5 is exact in a float, so an equality search finds it.
            fills.push_back(transition->progressBar->fg->fillAmount);
            return !world.scenes().isLoading;
        },
        300));
    EXPECT_NE(std::find(fills.begin(), fills.end(), 0.5f), fills.end()) << "the half-way progress of the load";
    EXPECT_EQ(fills.back(), 1.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"start Game", "callback Game", "complete Game idle"}));
    EXPECT_EQ(world.scenes().curScence, "Game");
    EXPECT_EQ(GameGlobalParam::moveTo, MoveTo::HOME) << "a scene other than the menu sends moveTo home";
    EXPECT_EQ(world.appOpenAsked(), 1) << "only the first arrival from the boot offers the advert";
    // The battle begins: once the ship has flown in from below the screen, its HUD follows the blank view.
    EXPECT_TRUE(world.host().Until([] {
        BaseView* view = ViewManager::ins().GetCurrentView();
        return view && view->viewIndex == ViewIndex::IngameView;
    }, 600));
}

TEST_F(InMenu, TheWaitsBeforeTheLoadAreRealTimeWhateverTheTimeScale) {
    eng::Time::setTimeScale(0.25f);
    const double asked = eng::Time::realtimeSinceStartup();
    // -1 means not seen yet. If either event never comes, a check below fails on the negative
    // value.
    double started = -1, swapped = -1;
    world.scenes().OnLoadScenceByNameStart.Subscribe([&](const std::string&) { started = eng::Time::realtimeSinceStartup(); });
    world.scenes().LoadByName("Buffer", "Game", nullptr);
    ASSERT_TRUE(world.host().Until(
        [&] {
            // Keeps the first time at which the new scene is active; later passes must not move
            // it.
            if (swapped < 0 && world.activeScene() == "Game") swapped = eng::Time::realtimeSinceStartup();
            return !world.scenes().isLoading;
        },
        600));
    ASSERT_GE(started, asked);
    // 0.1 s and 0.5 s of real time, then the two frames of the load; in scaled time it would be 2.4 s.
    EXPECT_GE(swapped - started, 0.6);
    // Leaves 0.15 s above the 0.6 s of waits for the load's frames, still far below the 2.4 s that
    // scaled time would take.
    EXPECT_LT(swapped - started, 0.75);
    // The time scale is global, so it is put back for whatever runs next.
    eng::Time::setTimeScale(1);
}

TEST_F(InMenu, ASecondRequestWhileOneRunsIsDropped) {
    int starts = 0, callbacks = 0;
    world.scenes().OnLoadScenceByNameStart.Subscribe([&](const std::string&) { ++starts; });
    world.scenes().LoadByName("Buffer", "Game", [&] { ++callbacks; });
    // 0.3 s falls within the 0.6 s of waits before the load, so the first switch is still running
    // when the second is requested.
    world.host().Seconds(0.3);
    world.scenes().LoadByName("Game", "Buffer", [&] { ++callbacks; });
    ASSERT_TRUE(world.host().Until([&] { return !world.scenes().isLoading; }, 300));
    // Extra time in which a request that had been queued instead of dropped would start and take
    // the game back to the menu.
    world.host().Seconds(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(world.activeScene(), "Game");
    EXPECT_EQ(world.scenes().curScence, "Game");
}

TEST_F(InMenu, AMissingSceneIsLoggedAndShownAndALaterSwitchStillRuns) {
    eng::LogCapture log;
    int completions = 0, callbacks = 0;
    world.scenes().OnLoadScenceByNameComplete.Subscribe([&](const std::string&) { ++completions; });
    world.scenes().LoadByName("Buffer", "Nowhere", [&] { ++callbacks; });
    // isLoading has to clear after a failure too, or each later request would be dropped.
    ASSERT_TRUE(world.host().Until([&] { return !world.scenes().isLoading; }, 300));
    EXPECT_TRUE(log.Contains("Nowhere"));
    ASSERT_NE(ErrorScreen::current(), nullptr);
    EXPECT_NE(ErrorScreen::current()->message->text.find("\"Nowhere\""), std::string::npos);
    EXPECT_EQ(world.activeScene(), "Buffer") << "the scene shown stays";
    // Both counters only go up, so a sum of 0 means that neither the completion nor the callback
    // ran.
    EXPECT_EQ(completions + callbacks, 0);

    world.scenes().LoadByName("Buffer", "Game", nullptr);
    ASSERT_TRUE(world.host().Until([&] { return !world.scenes().isLoading; }, 300));
    EXPECT_EQ(world.activeScene(), "Game");
    // The one completion belongs to this second switch; the failed one raised none.
    EXPECT_EQ(completions, 1);
}

TEST(LoadScenceManager, AnAppOpenAdvertThatNeverAnswersHoldsTheMenuTenSecondsAtMostAndALateAnswerChangesNothing) {
    // Built without BootToIdle, because the wait under test is part of the boot itself.
    BootWorld world(Sets{{"tutorialStep", "1"}});
    int completions = 0;
    world.scenes().OnLoadScenceByNameComplete.Subscribe([&](const std::string&) { ++completions; });
    ASSERT_TRUE(world.host().Until([&] { return world.appOpenAsked() > 0; }, 900));
    const double asked = eng::Time::realtimeSinceStartup();
    // The limit is 60 * 12 = 720 passes, about 12 s at 60 a second, so the ten-second wait can run
    // out before the test gives up.
    ASSERT_TRUE(world.host().Until([&] { return !world.scenes().isLoading; }, 60 * 12));
    EXPECT_NEAR(eng::Time::realtimeSinceStartup() - asked, 10.0, 0.05);
    EXPECT_EQ(completions, 1);
    // The advert's answer is still held after the wait has ended. Giving it now must not complete
    // the switch a second time.
    ASSERT_TRUE(world.orvo->pendingAppOpen);
    world.orvo->pendingAppOpen(true);
    world.host().Seconds(1);
    EXPECT_EQ(completions, 1);
}

TEST(LoadScenceManager, ComingBackToTheGameEndsTheWaitForTheAppOpenAnswer) {
    BootWorld world(Sets{{"tutorialStep", "1"}});
    ASSERT_TRUE(world.host().Until([&] { return world.appOpenAsked() > 0; }, 900));
    // One second is well short of the ten-second limit, so the wait ending below can only be due
    // to the return to the game.
    world.host().Seconds(1);
    EXPECT_TRUE(world.scenes().isLoading);
    world.host().PushAppEvent(eng::AppEventKind::FocusLost);
    world.host().Frame();
    EXPECT_TRUE(world.scenes().isLoading) << "leaving the game is no answer";
    world.host().PushAppEvent(eng::AppEventKind::FocusGained);
    // Two frames, so that the event is taken in and the waiting switch can then finish.
    world.host().Frame(2);
    EXPECT_FALSE(world.scenes().isLoading);
}

}  // namespace
}  // namespace orbitwing::test
