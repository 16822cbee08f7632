// The game's start, driven frame by frame from the real "Boot" scene: the order of its steps and the
// frames they take, where a first and a later start lead, the managers that outlive the boot scene,
// the remove-adverts flag kept in step, and a start that stops at a table that does not load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/config/ConfigManager.h"
#include "game/core/BackdropControl.h"
#include "game/core/GameGlobalParam.h"
#include "game/data/DataAPIController.h"
#include "game/data/DataTrigger.h"
#include "game/fx/SFXManager.h"
#include "game/mission/MissionMaster.h"
#include "game/services/AdsHelper.h"
#include "game/ui/ConfirmDialogUltis.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ErrorScreen.h"
#include "game/ui/ViewManager.h"
#include "tests/game/ui/BootWorld.h"

namespace orbitwing::test {
namespace {

std::vector<std::string> StepNames(const BootLoader& boot) {
    std::vector<std::string> names;
    for (const auto& s : boot.steps()) names.push_back(s.name);
    return names;
}

// Returns the frame of the first step with this name. A missing step marks the test as failed but
// does not stop it, and the 0 returned then makes the comparisons that follow meaningless.
uint64_t FrameOf(const BootLoader& boot, const std::string& name) {
    for (const auto& s : boot.steps())
        if (s.name == name) return s.frame;
    ADD_FAILURE() << "no boot step " << name;
    return 0;
}

// Compares scene addresses: an object survives loads when its node has been moved to the world's
// kept scene.
bool Kept(const eng::Component& c) { return c.node().scene() == &eng::World::Current().keptScene(); }

// Follows a player with no stored progress from the boot to the tutorial battle, and then on to
// the menu by way of the tutorial's skip.
TEST(BootLoader, RunsItsStepsInOrderOverSeveralFramesAndAFirstStartGoesToTheTutorialBattle) {
    BootWorld world;
    ASSERT_TRUE(world.BootToIdle());
    const BootLoader& boot = *world.boot;
    EXPECT_EQ(StepNames(boot), (std::vector<std::string>{"frameRate", "tables", "playerData", "missions", "views",
                                                          "dialogs", "buffer", "sound", "removeAds", "Game"}));
    EXPECT_EQ(eng::Time::targetFrameRate(), 60);
    // One table a frame, then the player's data, the set-up and the first scene each in a later frame.
    EXPECT_GE(FrameOf(boot, "tables") - FrameOf(boot, "frameRate"), ConfigTables::kTableCount - 1);
    EXPECT_GT(FrameOf(boot, "playerData"), FrameOf(boot, "tables"));
    EXPECT_GT(FrameOf(boot, "missions"), FrameOf(boot, "playerData"));
    // The steps from "missions" to "removeAds" share one frame, so the set-up is not spread out as
    // the tables are.
    EXPECT_EQ(FrameOf(boot, "removeAds"), FrameOf(boot, "missions"));
    EXPECT_GT(FrameOf(boot, "Game"), FrameOf(boot, "removeAds"));

    EXPECT_EQ(world.activeScene(), "Game");
    EXPECT_EQ(world.scenes().curScence, "Game");
    EXPECT_EQ(GameGlobalParam::LEVEL_MODE, Level_Mode::TUTORIAL);
    EXPECT_EQ(world.appOpenAsked(), 0) << "a first start offers no app-open advert";
    EXPECT_FALSE(MissionMaster::ins().allMissions.empty());
    EXPECT_EQ(MissionMaster::ins().dailyMissions.size(), 8u);
    EXPECT_TRUE(ViewManager::ins().HasView(ViewIndex::TransitionView));
    EXPECT_FALSE(DialogManager::ins().dicDialog.empty());
    // The battle has begun: once the ship has flown in from below the screen (a few seconds), its HUD
    // follows the blank view of the load.
    EXPECT_TRUE(world.host().Until([] {
        // There may be no current view while the ship flies in, hence the null check. The limit of
        // 600 counts frames, not seconds.
        BaseView* view = ViewManager::ins().GetCurrentView();
        return view && view->viewIndex == ViewIndex::IngameView;
    }, 600));
    ASSERT_NE(BackdropControl::current(), nullptr);

    // The tutorial's skip goes to the menu through the scene switch.
    ASSERT_TRUE(ConfirmDialogUltis::loadMenuScene);
    ConfirmDialogUltis::loadMenuScene();
    // The flag must be up as soon as the call returns. The boot is already finished, so BootToIdle
    // would otherwise be satisfied at once, before the switch had begun.
    EXPECT_TRUE(world.scenes().isLoading);
    ASSERT_TRUE(world.BootToIdle());
    EXPECT_EQ(world.activeScene(), "Buffer");
    EXPECT_EQ(world.appOpenAsked(), 0) << "only the arrival from the boot offers the advert";
}

// The addresses are taken after one frame, while the boot is still under way, and compared after
// the load. A manager created anew by the next scene would show up as a different address.
TEST(BootLoader, TheManagersOutliveTheBootSceneAndAreTheSameInstancesAfterTheLoad) {
    BootWorld world;
    world.host().Frame();
    DataAPIController* data = &DataAPIController::ins();
    SFXManager* sound = &SFXManager::ins();
    ConfigManager* config = &ConfigManager::ins();
    ASSERT_TRUE(world.BootToIdle());
    EXPECT_EQ(&DataAPIController::ins(), data);
    EXPECT_EQ(&SFXManager::ins(), sound);
    EXPECT_EQ(&ConfigManager::ins(), config);
    for (const eng::Component* c : std::initializer_list<const eng::Component*>{
             data, sound, config, &MissionMaster::ins(), &world.scenes(), &ViewManager::ins(), world.boot})
        EXPECT_TRUE(Kept(*c)) << c->node().name();
    // Two scenes in total means that the boot scene itself has been unloaded.
    EXPECT_EQ(world.host().engine().world().scenes().size(), 2u) << "the kept objects and the battle scene";
}

// A stored tutorialStep of 1 makes this a later start, which leads to the menu. The test polls
// with Until and not BootToIdle, because BootToIdle would answer the advert request itself and
// hide the waiting state.
TEST(BootLoader, ALaterStartOffersTheAppOpenAdvertThreeSecondsAfterTheMenuSceneIsIn) {
    BootWorld world(Sets{{"tutorialStep", "1"}});
    ASSERT_TRUE(world.host().Until([&] { return world.activeScene() == "Buffer"; }, 600));
    const double sceneIn = eng::Time::time();
    ASSERT_TRUE(world.host().Until([&] { return world.appOpenAsked() > 0; }, 600));
    // The lower bound allows for rounding in the summed frame times. The upper one leaves a few
    // frames of slack, as both moments are seen only at frame ends.
    EXPECT_GE(eng::Time::time() - sceneIn, 3.0 - 1e-6);
    EXPECT_LT(eng::Time::time() - sceneIn, 3.1);
    EXPECT_TRUE(world.scenes().isLoading) << "the switch waits for the advert's answer";
    // The answer alone does not end the switch within this test's checks: one more frame is run
    // before the flag is expected to be down.
    world.orvo->pendingAppOpen(true);
    world.host().Frame();
    EXPECT_FALSE(world.scenes().isLoading);
    EXPECT_EQ(SFXManager::ins().lastMusicPlayed, "bgMenu");
    EXPECT_EQ(GameGlobalParam::LEVEL_MODE, Level_Mode::NORMAL);
}

TEST(BootLoader, WithAdvertsRemovedTheMenuOpensWithoutTheAdvertAndTheFlagFollowsThePlayerData) {
    BootWorld world(Sets{{"tutorialStep", "2"}, {"isRemoveAds", "true"}});
    // With answering switched off, a request would keep the switch loading and this wait would
    // time out. The 3 s limit likewise leaves no room for the delay that comes before an advert.
    ASSERT_TRUE(world.BootToIdle(3, false)) << "no 3 s wait, no advert to wait for";
    EXPECT_EQ(world.activeScene(), "Buffer");
    EXPECT_EQ(world.appOpenAsked(), 0);
    EXPECT_EQ(world.scenes().appOpenRequests(), 0);
    EXPECT_TRUE(AdsHelper::IsRemoveAds);
    // One listener keeps the static flag in step with the stored value. The changes below must
    // reach it within the setter, as no frame is run.
    EXPECT_EQ(DataTrigger::ListenerCount("isRemoveAds"), 1u);
    DataAPIController::ins().SetIsRemoveAds(false);
    EXPECT_FALSE(AdsHelper::IsRemoveAds);
    DataAPIController::ins().SetIsRemoveAds(true);
    EXPECT_TRUE(AdsHelper::IsRemoveAds);
}

// A copy of the shipped assets with one table broken.
class BrokenAssets {
public:
    // Copies the whole asset tree, so the shipped files stay untouched, and then overwrites one
    // table under Config with the given text.
    explicit BrokenAssets(const std::string& table, const std::string& text) {
        std::string pattern = (std::filesystem::temp_directory_path() / "orbitwing-boot-XXXXXX").string();
        // mkdtemp replaces the X characters in place and creates the directory. The path is
        // therefore read from pattern only after this call.
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::filesystem::copy(ORBITWING_ASSET_ROOT, root_, std::filesystem::copy_options::recursive);
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the constructor returns.
        std::ofstream(root_ / "Config" / (table + ".csv"), std::ios::trunc) << text;
    }
    ~BrokenAssets() {
        // The error_code overload keeps a failed clean-up from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    std::string root() const { return root_.string(); }

private:
    std::filesystem::path root_;
};

TEST(BootLoader, ATableThatDoesNotLoadStopsTheStartOnTheErrorScreen) {
    // Declared before the world, so it is destroyed after it and the directory exists for as long
    // as the engine may read from it. The log capture also comes first, to catch messages from the
    // boot.
    BrokenAssets assets("LevelCf", "id,waves\nnot a number,1\n");
    eng::LogCapture log;
    BootWorld world({}, assets.root());
    // BootToIdle also returns true for a failed boot, so the outcome has to be checked separately
    // below.
    ASSERT_TRUE(world.BootToIdle(3));
    EXPECT_TRUE(world.boot->failed());
    EXPECT_FALSE(world.boot->finished());
    // "stopped" stands where "tables" would have been, and none of the later steps is recorded.
    EXPECT_EQ(StepNames(*world.boot), (std::vector<std::string>{"frameRate", "stopped"}));
    ASSERT_NE(ErrorScreen::current(), nullptr);
    EXPECT_TRUE(ErrorScreen::current()->node().activeInHierarchy());
    EXPECT_NE(ErrorScreen::current()->message->text.find("LevelCf"), std::string::npos)
        << ErrorScreen::current()->message->text;
    EXPECT_TRUE(log.Contains("LevelCf"));
    // Two more seconds of frames give a boot that wrongly carried on time to show it.
    world.host().Seconds(2);
    EXPECT_EQ(world.activeScene(), "Boot") << "nothing goes on after the failure";
    // The player's data is loaded after the tables, so the controller exists but has no model.
    EXPECT_EQ(DataAPIController::ins().dataModel(), nullptr);
}

}  // namespace
}  // namespace orbitwing::test
