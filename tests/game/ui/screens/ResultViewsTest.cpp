// The result views on the real panels: stars by difficulty, the score's short form, which buttons each
// mode offers, the gold doubled once, the rate prompt after normal level 5, and where each departure
// sends the menu (one departure per showing).
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/UiImage.h"
#include "game/ui/LoseViewParam.h"
#include "game/ui/WinViewParam.h"
#include "game/ui/screens/WinView.h"
#include "tests/game/ui/screens/BattleUiWorld.h"

namespace orbitwing {
namespace {

using test::BattleUiWorld;

const std::string kWin = "Views/WinView/";
const std::string kLose = "Views/LoseView/";

// The mode, level and difficulty go in through the globals and the battle's results through the
// parameter; both must be ready before the switch, since the view is filled from them.
void ShowWin(BattleUiWorld& w, Level_Mode mode, int level, GameDifficulty difficulty, int gold = 350) {
    GameGlobalParam::LEVEL_MODE = mode;
    GameGlobalParam::SetLEVEL_ID(level);
    GameGlobalParam::DIFFICULTY = difficulty;
    auto p = std::make_shared<WinViewParam>();
    p->curShip = 3;
    p->curScore = 12345;
    p->curGold = gold;
    w.views().SwitchView(ViewIndex::WinView, p);
    // Long enough for the view to enter, and in ShowLose also for a win view that is still up to
    // leave first.
    w.Seconds(0.6);
}

// Leaves the difficulty as it stands, because the losing tests do not look at it.
void ShowLose(BattleUiWorld& w, Level_Mode mode, int level) {
    GameGlobalParam::LEVEL_MODE = mode;
    GameGlobalParam::SetLEVEL_ID(level);
    auto p = std::make_shared<LoseViewParam>();
    p->curShip = 2;
    p->curScore = 980;
    p->curGold = 120;
    w.views().SwitchView(ViewIndex::LoseView, p);
    w.Seconds(0.6);
}

// The path must exist, as the node is used unchecked. A missing image or sprite gives "", which
// matches no expected name.
std::string SpriteOf(BattleUiWorld& w, const std::string& path) {
    eng::UiImage* img = w.Find(path)->GetComponent<eng::UiImage>();
    return img && img->sprite ? img->sprite->name : std::string();
}

TEST(WinView, LightsOneStarPerDifficultyStep) {
    struct Case {
        GameDifficulty difficulty;
        const char* stars[3];
    };
    for (const Case& c : {Case{GameDifficulty::NORMAL, {"starOn", "starOff", "starOff"}},
                          Case{GameDifficulty::HARD, {"starOn", "starOn", "starOff"}},
                          Case{GameDifficulty::NIGHTMARE, {"starOn", "starOn", "starOn"}}}) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        BattleUiWorld w;
        ShowWin(w, Level_Mode::NORMAL, 3, c.difficulty);
        // The star nodes are numbered from 1 and the expected names from 0.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(SpriteOf(w, kWin + "Stars/Star" + std::to_string(i + 1)), c.stars[i]) << i;
    }
}

TEST(WinView, ShowsTheShipTheShortScoreAndTheGold) {
    BattleUiWorld w;
    ShowWin(w, Level_Mode::NORMAL, 3, GameDifficulty::NORMAL);
    // The thousands are kept and the rest is dropped: 12345 becomes 12K. The battle HUD shows the
    // same score in full.
    EXPECT_EQ(w.TextOf(kWin + "Score"), "SCORE 12K");
    EXPECT_EQ(w.TextOf(kWin + "Gold/Value"), "350");
    EXPECT_EQ(SpriteOf(w, kWin + "Ship"), "ship_3");
}

TEST(ResultViews, OfferTheLevelButtonsOnlyInNormalMode) {
    struct Case {
        Level_Mode mode;
        bool ads;
        bool level, adsShown;
    };
    // The advert button needs both conditions: normal mode without a ready advert lacks it, and so
    // do boss and endless mode with one ready.
    for (const Case& c : {Case{Level_Mode::NORMAL, true, true, true}, Case{Level_Mode::NORMAL, false, true, false},
                          Case{Level_Mode::BOSS, true, false, false}, Case{Level_Mode::ENDLESS, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " ads " << c.ads);
        BattleUiWorld w;
        w.orvo->videoReady = c.ads;
        ShowWin(w, c.mode, 3, GameDifficulty::NORMAL);
        EXPECT_EQ(w.Shown(kWin + "BtnNext"), c.level);
        EXPECT_EQ(w.Shown(kWin + "BtnReset"), c.level);
        EXPECT_EQ(w.Shown(kWin + "BtnAds"), c.adsShown);
        EXPECT_TRUE(w.Shown(kWin + "BtnHome"));
        // Runs in the same world, so the lose view replaces the win view and must make its own
        // choice of buttons for the mode.
        ShowLose(w, c.mode, 3);
        for (const char* b : {"BtnUpgrade", "BtnTryagain", "BtnReset"}) EXPECT_EQ(w.Shown(kLose + b), c.level) << b;
        EXPECT_TRUE(w.Shown(kLose + "BtnHome"));
    }
}

TEST(WinView, DoublesTheGoldOnceAfterAWatchedAdvert) {
    BattleUiWorld w;
    w.orvo->videoReady = true;
    ShowWin(w, Level_Mode::NORMAL, 3, GameDifficulty::NORMAL);
    // Read after the view has opened, so the later difference of 350 is the advert's reward alone.
    const int gold = w.api().GetGold();
    ASSERT_TRUE(w.Tap(kWin + "BtnAds"));
    // The recording service holds the callback until the test calls it: false stands for an advert
    // closed early, true for one watched to the end.
    w.orvo->pendingVideo(false);  // closed early: nothing, the button is free again
    EXPECT_EQ(w.api().GetGold(), gold);
    EXPECT_TRUE(w.Live(kWin + "BtnAds"));
    ASSERT_TRUE(w.Tap(kWin + "BtnAds"));
    w.Tap(kWin + "BtnAds");  // locked while the advert plays
    // Two requests: the one closed early and the one now playing. The tap on the locked button
    // added none.
    EXPECT_EQ(w.orvo->Calls("ShowVideoReward").size(), 2u);
    w.orvo->pendingVideo(true);
    EXPECT_EQ(w.api().GetGold(), gold + 350);
    // The label shows the doubled amount, 350 + 350, while the player's gold grows by the second
    // 350.
    EXPECT_EQ(w.TextOf(kWin + "Gold/Value"), "700");
    // Once rewarded, the button asks for no further advert, so the requests stay at 2 and the gold
    // stays put.
    w.Tap(kWin + "BtnAds");
    EXPECT_EQ(w.orvo->Calls("ShowVideoReward").size(), 2u);
    EXPECT_EQ(w.api().GetGold(), gold + 350);
}

TEST(WinView, NormalLevelFiveAsksForARatingAfterItsEntrance) {
    struct Case {
        Level_Mode mode;
        int level;
        bool asks;
    };
    // Both conditions count: level 4 in normal mode does not ask, and neither does level 5 in boss
    // mode.
    for (const Case& c : {Case{Level_Mode::NORMAL, 5, true}, Case{Level_Mode::NORMAL, 4, false}, Case{Level_Mode::BOSS, 5, false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " level " << c.level);
        BattleUiWorld w;
        GameGlobalParam::LEVEL_MODE = c.mode;
        GameGlobalParam::SetLEVEL_ID(c.level);
        // Switches directly instead of through ShowWin, which would run 0.6 s and skip past the
        // entrance that has to be observed.
        w.views().SwitchView(ViewIndex::WinView, std::make_shared<WinViewParam>());
        w.host().Frame(2);
        EXPECT_FALSE(w.dialogs().IsShowing(DialogIndex::CONFIRM));  // still entering
        w.Seconds(0.6);
        EXPECT_EQ(w.dialogs().IsShowing(DialogIndex::CONFIRM), c.asks);
    }
}

TEST(ResultViews, EachDepartureSetsWhereTheMenuOpensAndLeavesOnce) {
    struct Case {
        bool win;
        const char* button;
        MoveTo moveTo;
        int levelGoTo;
    };
    // Played from level 4: next leads to 5, while reset and try again lead back to 4. Home and
    // upgrade choose no level and leave 0.
    for (const Case& c : {Case{true, "BtnNext", MoveTo::CHOOSE_LEVEL, 5}, Case{true, "BtnReset", MoveTo::CHOOSE_LEVEL, 4},
                          Case{true, "BtnHome", MoveTo::HOME, 0}, Case{false, "BtnTryagain", MoveTo::CHOOSE_LEVEL, 4},
                          Case{false, "BtnReset", MoveTo::CHOOSE_LEVEL, 4}, Case{false, "BtnUpgrade", MoveTo::UPGRADE, 0},
                          Case{false, "BtnHome", MoveTo::HOME, 0}}) {
        SCOPED_TRACE(testing::Message() << (c.win ? "win " : "lose ") << c.button);
        BattleUiWorld w;
        if (c.win) ShowWin(w, Level_Mode::NORMAL, 4, GameDifficulty::NORMAL);
        else ShowLose(w, Level_Mode::NORMAL, 4);
        const std::string view = c.win ? kWin : kLose;
        ASSERT_TRUE(w.Tap(view + c.button));
        // A repeated tap and then Home must both be ignored after the first departure. Were Home
        // still taken, moveTo would turn to HOME and the menu load and the full-screen advert
        // would be counted twice.
        w.Tap(view + c.button);
        w.Tap(view + "BtnHome");
        EXPECT_EQ(GameGlobalParam::moveTo, c.moveTo);
        EXPECT_EQ(GameGlobalParam::LEVEL_GO_TO, c.levelGoTo);
        EXPECT_EQ(w.menuLoads, 1);
        EXPECT_EQ(w.orvo->Calls("ShowFullScreen").size(), 1u);
        // The result view is left for the empty one, and the wait gives that switch time to
        // finish.
        w.Seconds(0.5);
        EXPECT_EQ(w.views().GetCurrentView()->viewIndex, ViewIndex::EmptyView);
    }
}

}  // namespace
}  // namespace orbitwing
