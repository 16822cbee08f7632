// The menu scene's keeper: the choice of the first menu view and of a pending unlock as tables, and the
// menu entry of the running game (the view it picks, what it resets, what it saves, moveTo).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "game/core/GameGlobalEvent.h"
#include "game/core/GameGlobalParam.h"
#include "game/data/DataAPIController.h"
#include "game/map/BGScroller.h"
#include "game/mission/MissionNavigator.h"
#include "game/ui/Buffer.h"
#include "game/ui/ViewManager.h"
#include "tests/game/ui/BootWorld.h"

namespace orbitwing::test {
namespace {

// The rows go by precedence. An unclaimed login reward wins whatever the other two inputs say, a
// pending unlock then beats moveTo, and moveTo decides only when neither applies. The value 9,
// made by a cast, must fall back to HomeView.
TEST(Buffer, ChoosesTheFirstViewByTheLoginRewardThenAPendingUnlockThenMoveTo) {
    struct Case {
        bool todayRewarded;
        bool unlockReady;
        MoveTo moveTo;
        ViewIndex expected;
    };
    const Case cases[] = {
        {false, false, MoveTo::HOME, ViewIndex::DailyRewardView},
        {false, true, MoveTo::UPGRADE, ViewIndex::DailyRewardView},
        {false, false, MoveTo::ENDLESS_MODE, ViewIndex::DailyRewardView},
        {true, true, MoveTo::CHOOSE_LEVEL, ViewIndex::MapView},
        {true, false, MoveTo::HOME, ViewIndex::HomeView},
        {true, false, MoveTo::CHOOSE_LEVEL, ViewIndex::ChooseLevelView},
        {true, false, MoveTo::UPGRADE, ViewIndex::UpgradeShipView},
        {true, false, MoveTo::BOSS_MODE, ViewIndex::BossView},
        {true, false, MoveTo::ENDLESS_MODE, ViewIndex::EndlessView},
        {true, false, static_cast<MoveTo>(9), ViewIndex::HomeView},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Buffer::ChooseFirstView(c.todayRewarded, c.unlockReady, c.moveTo), c.expected)
            << c.todayRewarded << " " << c.unlockReady << " " << static_cast<int>(c.moveTo);
}

// The rows pin four strict limits: HARD past 10 stars, NIGHTMARE past 30, boss mode past level 4
// and endless past level 7. One locked feature past its limit is enough for true.
TEST(Buffer, AnUnlockIsPendingPastTheStarAndLevelThresholdsWhileItsFeatureIsLocked) {
    struct Case {
        int stars, level;
        bool hard, nightmare, boss, endless;
        bool expected;
    };
    // To test one feature alone, the others must be open or out of reach. Level 8 with boss mode
    // locked would already be true through boss mode, so the endless rows set boss to true and
    // differ only in level (7 gives false, 8 gives true) or in the endless flag.
    const Case cases[] = {
        {11, 5, true, false, true, false, false},   // HARD and boss mode already open
        {31, 1, true, false, false, false, true},   // NIGHTMARE locked
        {31, 1, true, true, false, false, false},
        {10, 4, false, false, false, false, false}, // at the thresholds, not past them
        {11, 1, false, false, false, false, true},  // HARD locked
        {30, 1, true, false, false, false, false},
        {0, 5, false, false, false, false, true},   // boss mode locked
        {0, 8, false, false, true, false, true},    // endless locked
        {0, 7, false, false, true, false, false},
        {0, 8, false, false, true, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Buffer::CheckUnlock(c.stars, c.level, c.hard, c.nightmare, c.boss, c.endless), c.expected)
            << c.stars << " stars, level " << c.level;
}

// Records its resets in a shared list.
class ResetProbe : public eng::Behaviour, public IResetable {
public:
    // Points at the test's list and does not own it. It has to be set before the first reset
    // arrives, since OnReset uses it unchecked.
    std::vector<std::string>* log = nullptr;
    // Appends the node's name, so the order of the list is the order in which the parts were
    // reset.
    void OnReset() override { log->push_back(node().name()); }
};

class MenuEntry : public ::testing::Test {
protected:
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor. Sets passed by a derived fixture replace the default as a whole, so
    // they must repeat tutorialStep.
    explicit MenuEntry(const Sets& sets = {{"tutorialStep", "1"}}) : world(sets) { EXPECT_TRUE(world.BootToIdle()); }
    // Into the battle scene, through the battle (a level without waves is won at once) to its result,
    // and back to the menu with moveTo set on the way, as the result view does.
    void BattleAndBack(MoveTo moveTo) {
        world.scenes().LoadByName("Buffer", "Game", nullptr);
        // A failed ASSERT in this helper leaves only the helper; the calling test goes on with its
        // own checks.
        ASSERT_TRUE(world.host().Until([&] { return !world.scenes().isLoading; }, 300));
        ASSERT_TRUE(world.host().Until(
            [] {
                const BaseView* view = ViewManager::ins().GetCurrentView();
                // The view can be null between scenes, hence the test before its index. Waiting
                // for IsSwitching to end keeps the next load from starting in the middle of a view
                // change.
                return view && view->viewIndex == ViewIndex::WinView && !ViewManager::ins().IsSwitching();
            },
            60 * 30));
        // Must come after the arrival in the battle: loading a scene other than the menu sets
        // moveTo back to HOME, so a value set before the first load would be lost.
        GameGlobalParam::moveTo = moveTo;
        world.scenes().LoadByName("Game", "Buffer", nullptr);
        ASSERT_TRUE(world.host().Until([&] { return !world.scenes().isLoading; }, 300));
    }
    BootWorld world;
};

TEST_F(MenuEntry, TodaysUnclaimedLoginRewardComesFirstAndAViewNotBuiltYetIsLoggedWhileTheMenuStays) {
    EXPECT_EQ(Buffer::ins().firstView, ViewIndex::DailyRewardView);
    // Gives the menu time to try its first view. EmptyView is still current afterwards because the
    // daily reward view cannot be opened.
    world.host().Seconds(1);
    ASSERT_NE(ViewManager::ins().GetCurrentView(), nullptr);
    EXPECT_EQ(ViewManager::ins().GetCurrentView()->viewIndex, ViewIndex::EmptyView);
    EXPECT_EQ(BGScroller::ins().mode(), ScrollerMode::VIEW);

    eng::LogCapture log;
    BattleAndBack(MoveTo::UPGRADE);
    EXPECT_EQ(Buffer::ins().firstView, ViewIndex::DailyRewardView) << "whatever moveTo says";
    EXPECT_TRUE(log.Contains("DailyRewardView is not in this build yet"));

    // With today's reward claimed, the same UPGRADE that was overruled above now picks the view.
    DataAPIController::ins().CheckDailyReward();
    BattleAndBack(MoveTo::UPGRADE);
    EXPECT_EQ(Buffer::ins().firstView, ViewIndex::UpgradeShipView);
    BattleAndBack(MoveTo::HOME);
    EXPECT_EQ(Buffer::ins().firstView, ViewIndex::HomeView);
}

class MenuEntryWithStars : public MenuEntry {
protected:
    // 11 stars is one past the limit for HARD, which this save has not opened, so CheckUnlock
    // finds an unlock pending.
    MenuEntryWithStars() : MenuEntry({{"tutorialStep", "1"}, {"star", "11"}}) {}
};

TEST_F(MenuEntryWithStars, APendingUnlockOpensTheMap) {
    DataAPIController::ins().CheckDailyReward();
    // BOSS_MODE alone would give BossView, so MapView can only come from the pending unlock.
    BattleAndBack(MoveTo::BOSS_MODE);
    EXPECT_EQ(Buffer::ins().firstView, ViewIndex::MapView);
}

TEST_F(MenuEntry, ResetsThePartsInOrderClearsTheBattleChoicesAndSavesPendingProgress) {
    Buffer& buffer = Buffer::ins();
    std::vector<std::string> resets;
    for (const char* name : {"PlayerMaster", "LocalPool", "PickupPool"}) {
        eng::Node& part = eng::Node::Create(name, &buffer.node());
        part.AddComponent<ResetProbe>().log = &resets;
    }
    // The second call checks that gathering starts afresh or skips known parts: the probes must
    // count 3, not 6.
    buffer.Setup();
    buffer.Setup();
    // The shipped parts (the player and its gear) are gathered too; the probes come once each.
    EXPECT_EQ(std::count_if(buffer.resetables.begin(), buffer.resetables.end(),
                            [](IResetable* r) { return dynamic_cast<ResetProbe*>(r) != nullptr; }),
              3)
        << "each part once";

    std::vector<int> shipChanges;
    // Subscribed before the change below, so the expected list starts with the test's own 4; the 1
    // after it comes from the trip back to the menu.
    GameGlobalEvent::onStartShipChange.Subscribe([&](int ship) { shipChanges.push_back(ship); });
    GameGlobalParam::SetSTART_SHIP(4);
    GameGlobalParam::USED_BOOSTER = {1, 5};
    // A copy of the stored record: adding to its progress changes nothing in the store until
    // UpdateAllMission is called.
    AllMissionData progress = *DataAPIController::ins().GetAllMissionById(1);
    progress.progress += 7;
    DataAPIController::ins().UpdateAllMission(progress);  // deferred
    // Read after the update. As that write is deferred, the text still lacks the new progress, and
    // the comparison after the trip can see it arrive.
    const std::string before = world.host().prefs().GetString("DATA").value_or("");

    BattleAndBack(MoveTo::HOME);
    // Three names and not six: the trip loads two scenes but resets the parts once.
    EXPECT_EQ(resets, (std::vector<std::string>{"PlayerMaster", "LocalPool", "PickupPool"}));
    EXPECT_EQ(shipChanges, (std::vector<int>{4, 1}));
    EXPECT_TRUE(GameGlobalParam::USED_BOOSTER.empty());
    EXPECT_NE(world.host().prefs().GetString("DATA").value_or(""), before) << "the deferred write is saved";
    // Without this check a missing main camera would let the comparison below pass as null against
    // null.
    ASSERT_NE(eng::Camera::Main(), nullptr);
    EXPECT_EQ(BGScroller::ins().canvas->camera.get(), eng::Camera::Main()) << "the menu scene's camera";
}

TEST_F(MenuEntry, AMissionGoToAViewNotBuiltYetIsLoggedAndTheMenuStays) {
    // Lets the menu's own attempt at its first view pass before the log is captured.
    world.host().Seconds(1);
    eng::LogCapture log;
    MissionNavigator::OpenView("MapView", false);
    world.host().Seconds(1);
    EXPECT_TRUE(log.Contains("MapView is not in this build yet"));
    EXPECT_EQ(ViewManager::ins().GetCurrentView()->viewIndex, ViewIndex::EmptyView);
    // A view that does exist must still open after the refused request, so the refusal leaves the
    // view manager ready for the next one.
    MissionNavigator::OpenView("SettingView", false);
    world.host().Seconds(1);
    EXPECT_EQ(ViewManager::ins().GetCurrentView()->viewIndex, ViewIndex::SettingView);
}

}  // namespace
}  // namespace orbitwing::test
