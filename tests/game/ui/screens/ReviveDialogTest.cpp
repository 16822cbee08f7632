// The revive offer on the real panel: its countdown frame by frame, the gold price checked at the
// press, one life per opening however often it is tapped, and the advert path.
#include <gtest/gtest.h>

#include "game/ui/screens/ReviveDialog.h"
#include "tests/game/ui/screens/BattleUiWorld.h"

namespace orbitwing {
namespace {

using test::BattleUiWorld;

// Each test opens the dialog in a fresh battle world, then reads or taps its nodes through these
// paths and checks gold, life and whether the dialog still shows. Time moves only when a test runs
// frames, so the countdown can be checked at exact moments.
constexpr const char* kCount = "Dialogs/ReviveDialog/Window/Count";
constexpr const char* kGold = "Dialogs/ReviveDialog/Window/BtnGold";
constexpr const char* kAds = "Dialogs/ReviveDialog/Window/BtnAds";

TEST(ReviveDialog, CountsDownFromSixForATenthThenFiveToOneAndClosesAt5_1WithZero) {
    BattleUiWorld w;
    w.dialogs().ShowDialog(DialogIndex::REVIVE);
    // No frame has run yet, so this 5 is not the countdown's own number, which starts at 6.
    EXPECT_EQ(w.TextOf(kCount), "5");
    EXPECT_EQ(w.TextOf("Dialogs/ReviveDialog/Window/BtnGold/Price"), "2000");
    w.host().Frame(5);  // 0.083 s
    EXPECT_EQ(w.TextOf(kCount), "6");
    w.host().Frame(2);  // 0.117 s
    EXPECT_EQ(w.TextOf(kCount), "5");
    w.host().Frame(60);  // 1.117 s
    EXPECT_EQ(w.TextOf(kCount), "4");
    // 67 frames have already run, so this brings the total to 304. At 60 frames a second 5.1 s is
    // frame 306, which the next three frames cross.
    w.host().Frame(304 - 67);  // 5.067 s
    EXPECT_EQ(w.TextOf(kCount), "1");
    EXPECT_TRUE(w.dialogs().IsShowing(DialogIndex::REVIVE));
    w.host().Frame(3);  // 5.117 s
    EXPECT_FALSE(w.dialogs().IsShowing(DialogIndex::REVIVE));
    EXPECT_EQ(w.TextOf(kCount), "0");
    EXPECT_EQ(w.player->stat.Life(), 0);
}

TEST(ReviveDialog, CountdownNumberIsTheCeilingOfWhatIsLeft) {
    struct Case {
        float elapsed;
        int shown;
    };
    // The number is 5.1 minus the elapsed seconds, rounded up: 0.05 leaves 5.05 and shows 6, 0.15
    // leaves 4.95 and shows 5, and 5.05 still shows 1.
    for (const Case& c : {Case{0, 6}, Case{0.05f, 6}, Case{0.15f, 5}, Case{1.2f, 4}, Case{4.2f, 1}, Case{5.05f, 1}})
        EXPECT_EQ(ReviveDialog::CountdownNumber(c.elapsed), c.shown) << c.elapsed;
}

TEST(ReviveDialog, GoldReviveNeedsTheWholePriceAndLeavesWhatIsLeft) {
    struct Case {
        int gold;
        bool live;
        int goldAfter;
        int lifeAfter;
    };
    for (const Case& c : {Case{1999, false, 1999, 0}, Case{2000, true, 0, 1}, Case{2500, true, 500, 1}}) {
        SCOPED_TRACE(c.gold);
        BattleUiWorld w;
        // UpdateGold adds a difference, so subtracting the current balance sets the exact amount.
        w.api().UpdateGold(c.gold - w.api().GetGold());
        w.dialogs().ShowDialog(DialogIndex::REVIVE);
        w.Seconds(0.5);
        EXPECT_EQ(w.Live(kGold), c.live);
        // The tap must land even at 1999 gold, where the button is not live; the refusal shows in
        // the unchanged gold and life and the dialog staying open.
        ASSERT_TRUE(w.Tap(kGold));
        EXPECT_EQ(w.api().GetGold(), c.goldAfter);
        EXPECT_EQ(w.player->stat.Life(), c.lifeAfter);
        EXPECT_EQ(w.dialogs().IsShowing(DialogIndex::REVIVE), !c.live);
    }
}

TEST(ReviveDialog, ASecondTapDuringTheExitPaysNothingAndGrantsNothing) {
    BattleUiWorld w;
    w.orvo->videoReady = true;
    // 5000 covers the price twice, so a second charge would show as 1000 instead of 3000.
    w.api().UpdateGold(5000 - w.api().GetGold());
    w.dialogs().ShowDialog(DialogIndex::REVIVE);
    w.Seconds(0.5);
    ASSERT_TRUE(w.Tap(kGold));
    w.Tap(kGold);  // the exit fade is still playing
    w.Tap(kAds);
    EXPECT_EQ(w.api().GetGold(), 3000);
    EXPECT_EQ(w.player->stat.Life(), 1);
    EXPECT_TRUE(w.orvo->Calls("ShowVideoReward").empty());
}

TEST(ReviveDialog, GoldTakenAwayAfterTheOpeningIsCheckedAgainAtThePress) {
    BattleUiWorld w;
    w.api().UpdateGold(2000 - w.api().GetGold());
    w.dialogs().ShowDialog(DialogIndex::REVIVE);
    w.Seconds(0.5);
    // The button opened with exactly the price in hand; one coin less must now refuse the
    // purchase.
    w.api().UpdateGold(-1);
    ASSERT_TRUE(w.Tap(kGold));
    EXPECT_EQ(w.api().GetGold(), 1999);
    EXPECT_EQ(w.player->stat.Life(), 0);
    EXPECT_TRUE(w.dialogs().IsShowing(DialogIndex::REVIVE));
}

TEST(ReviveDialog, TheAdvertGrantsALifeWhenWatchedAndNothingWhenNot) {
    BattleUiWorld w;
    w.dialogs().ShowDialog(DialogIndex::REVIVE);
    EXPECT_FALSE(w.Shown(kAds));  // no advert ready
    w.dialogs().HideDialog(DialogIndex::REVIVE);
    w.Seconds(0.6);
    w.orvo->videoReady = true;
    // With more than the price in hand, the gold button can only be locked by the advert, and an
    // unchanged 3000 at the end shows the advert life cost nothing.
    w.api().UpdateGold(3000 - w.api().GetGold());
    w.dialogs().ShowDialog(DialogIndex::REVIVE);
    w.Seconds(0.5);
    ASSERT_TRUE(w.Shown(kAds));
    ASSERT_TRUE(w.Tap(kAds));
    EXPECT_FALSE(w.Live(kGold));  // locked while the advert plays
    // Calling pendingVideo ends the advert; false means it was not watched, which unlocks both
    // buttons so that the offer can be tried again.
    w.orvo->pendingVideo(false);
    EXPECT_TRUE(w.Live(kGold));
    EXPECT_TRUE(w.Live(kAds));
    EXPECT_EQ(w.player->stat.Life(), 0);
    ASSERT_TRUE(w.Tap(kAds));
    w.orvo->pendingVideo(true);
    EXPECT_EQ(w.player->stat.Life(), 1);
    EXPECT_FALSE(w.dialogs().IsShowing(DialogIndex::REVIVE));
    EXPECT_EQ(w.api().GetGold(), 3000);
}

}  // namespace
}  // namespace orbitwing
