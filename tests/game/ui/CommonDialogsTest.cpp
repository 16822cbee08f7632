// The common dialogs and the settings, driven frame by frame on the real panels with taps: what each
// answer grants, the two layouts of the question, the processing caption and the reward frames.
#include <gtest/gtest.h>

#include "engine/ui/ColorEffect.h"
#include "engine/ui/UiImage.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameUltis.h"
#include "game/data/DataAPIController.h"
#include "game/fx/SFXManager.h"
#include "game/ui/ConfirmDialogUltis.h"
#include "game/ui/NotifyParam.h"
#include "game/ui/ProcessingParam.h"
#include "game/ui/RewardDialogParam.h"
#include "game/ui/screens/RewardDialog.h"
#include "tests/game/ui/UiTestWorld.h"

namespace orbitwing {
namespace {

using test::UiTestWorld;

// Asks for activeInHierarchy, so a node under a hidden parent counts as hidden. A path that finds
// no node also gives false; when a node is renamed, the EXPECT_FALSE checks need the new path too,
// or they pass for the wrong reason.
bool Shown(UiTestWorld& w, const char* path) {
    eng::Node* n = w.Find(path);
    return n && n->activeInHierarchy();
}

TEST(ConfirmDialog, TheGoldOfferGrantsOnlyWhenTheAdvertIsEarned) {
    struct Case {
        const char* name;
        bool ready;
        bool earned;
        int gold;
        bool reward;
    };
    for (const Case& c : {Case{"no advert ready", false, false, 0, false}, Case{"advert closed early", true, false, 0, false},
                          Case{"advert watched", true, true, 3000, true}}) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so that neither gold nor an open dialog carries over to the
        // next.
        UiTestWorld w;
        w.orvo->videoReady = c.ready;
        const int gold = w.api().GetGold();
        ConfirmDialogUltis::AdsGold();
        w.Seconds(0.5);
        EXPECT_EQ(w.TextOf("Dialogs/ConfirmDialog/Window/DesResource"), "Watch a video to get 3000");
        ASSERT_TRUE(w.Tap("Dialogs/ConfirmDialog/Window/BtnYes"));
        // With no advert ready nothing was shown and no answer is pending, so there is nothing to
        // call. Otherwise the test plays the advert's part and reports whether the reward was
        // earned.
        if (w.orvo->pendingVideo) w.orvo->pendingVideo(c.earned);
        w.Seconds(0.5);
        EXPECT_EQ(w.api().GetGold() - gold, c.gold);
        EXPECT_EQ(w.dialogs().IsShowing(DialogIndex::REWARD), c.reward);
        // The question closes in all three cases, also when nothing is granted.
        EXPECT_FALSE(w.dialogs().IsShowing(DialogIndex::CONFIRM));
    }
}

TEST(ConfirmDialog, ADoubleTapOnYesAnswersOnce) {
    UiTestWorld w;
    w.orvo->videoReady = true;
    ConfirmDialogUltis::AdsCrystal();
    w.Seconds(0.5);
    ASSERT_TRUE(w.Tap("Dialogs/ConfirmDialog/Window/BtnYes"));
    // The result of this tap is left unchecked, since the button may already be out of reach. What
    // counts is that only one advert is requested.
    w.Tap("Dialogs/ConfirmDialog/Window/BtnYes");  // during the exit
    EXPECT_EQ(w.orvo->Calls("ShowVideoReward").size(), 1u);
    const int crystal = w.api().GetCrystal();
    // The crystals are granted inside this call; no frame has to run before they can be read.
    w.orvo->pendingVideo(true);
    EXPECT_EQ(w.api().GetCrystal() - crystal, 10);
}

TEST(ConfirmDialog, TheRateQuestionShowsOnlyItsTextAndYesTheOfferItsPictureAndMark) {
    UiTestWorld w;
    ConfirmDialogUltis::RateDialog();
    w.Seconds(0.5);
    EXPECT_TRUE(Shown(w, "Dialogs/ConfirmDialog/Window/DesRate"));
    EXPECT_TRUE(Shown(w, "Dialogs/ConfirmDialog/Window/BtnYes/Yes"));
    EXPECT_FALSE(Shown(w, "Dialogs/ConfirmDialog/Window/DesResource"));
    EXPECT_FALSE(Shown(w, "Dialogs/ConfirmDialog/Window/BtnYes/Ads"));
    EXPECT_FALSE(Shown(w, "Dialogs/ConfirmDialog/Window/Picture"));
    ASSERT_TRUE(w.Tap("Dialogs/ConfirmDialog/Window/BtnYes"));
    // The rating request goes out with the tap itself, before any more time passes.
    EXPECT_EQ(w.orvo->Calls("Rate").size(), 1u);
    w.Seconds(0.5);
    // The same panel is opened again with the other layout, so each part that the rate question
    // hid must be shown again and its text hidden.
    ConfirmDialogUltis::AdsGold();
    w.Seconds(0.5);
    EXPECT_FALSE(Shown(w, "Dialogs/ConfirmDialog/Window/DesRate"));
    EXPECT_TRUE(Shown(w, "Dialogs/ConfirmDialog/Window/BtnYes/Ads"));
    EXPECT_TRUE(Shown(w, "Dialogs/ConfirmDialog/Window/Picture"));
    EXPECT_TRUE(w.Find("Dialogs/ConfirmDialog/Window/Picture")->GetComponent<eng::UiImage>()->sprite);
}

TEST(ConfirmDialog, TheSkipQuestionActsOnTheObjectsOfTheCallThatOpenedIt) {
    UiTestWorld w;
    ConfirmDialogUltis::loadMenuScene = [] {};
    eng::Node& oldUi = eng::Node::Create("OldTutorialUi");
    eng::Node& oldCam = eng::Node::Create("OldTutorialCam");
    ConfirmDialogUltis::SkipDialog(&oldUi, &oldCam);
    w.Seconds(0.5);
    // Answering No leaves the first pair untouched. If the dialog kept its nodes from this first
    // call, the later Yes would act on them instead of the new pair.
    ASSERT_TRUE(w.Tap("Dialogs/ConfirmDialog/Window/BtnNo"));
    w.Seconds(0.5);
    eng::Destroy(oldCam);  // the battle that asked first has gone
    // The frame lets the destruction go through before the second question is asked.
    w.host().Frame();
    eng::Node& ui = eng::Node::Create("TutorialUi");
    eng::Node& cam = eng::Node::Create("TutorialCam");
    ConfirmDialogUltis::SkipDialog(&ui, &cam);
    w.Seconds(0.5);
    ASSERT_TRUE(w.Tap("Dialogs/ConfirmDialog/Window/BtnYes"));
    EXPECT_FALSE(ui.activeSelf());
    EXPECT_FALSE(cam.activeSelf());
    // The old UI node is kept alive so that it can show that the second Yes did not hide it.
    EXPECT_TRUE(oldUi.activeSelf());
    EXPECT_EQ(w.api().GetTutorialStep(), 2);
}

TEST(NotifyDialog, ShowsAKeysTranslationOrTheTextAsGiven) {
    UiTestWorld w;
    auto p = std::make_shared<NotifyParam>();
    p->isUseKey = true;
    p->textKey = "txtUnlockBossMode";
    w.dialogs().ShowDialog(DialogIndex::NOTIFY, p);
    w.Seconds(0.5);
    EXPECT_EQ(w.TextOf("Dialogs/NotifyDialog/Window/Message"), "Boss mode unlocked! Fight the bosses you have beaten");
    ASSERT_TRUE(w.Tap("Dialogs/NotifyDialog/Window/BtnClose"));
    w.Seconds(0.5);
    p = std::make_shared<NotifyParam>();
    p->isUseKey = true;
    p->textKey = "txtNoSuchKey";  // keeps the previous text
    w.dialogs().ShowDialog(DialogIndex::NOTIFY, p);
    // Read straight after ShowDialog: the text is set on opening, not at the end of the entrance.
    EXPECT_EQ(w.TextOf("Dialogs/NotifyDialog/Window/Message"), "Boss mode unlocked! Fight the bosses you have beaten");
    w.dialogs().HideDialog(DialogIndex::NOTIFY);
    w.Seconds(0.5);
    p = std::make_shared<NotifyParam>();
    // isUseKey keeps its default here, so the text skips the language table. The underscore, which
    // marks a placeholder in translated texts, must come through as written.
    p->text = "As written, _x";
    w.dialogs().ShowDialog(DialogIndex::NOTIFY, p);
    EXPECT_EQ(w.TextOf("Dialogs/NotifyDialog/Window/Message"), "As written, _x");
}

TEST(ProcessingDialog, StepsItsCaptionRunsTheActionAt2sAndClosesAt7s) {
    UiTestWorld w;
    int ran = 0;
    auto p = std::make_shared<ProcessingParam>();
    // The counter is captured by reference, so the test can see both that the action ran and that
    // it ran once.
    p->process = [&ran] { ++ran; };
    w.dialogs().ShowDialog(DialogIndex::PROCESSING, p);
    const char* caption = "Dialogs/ProcessingDialog/Window/Caption";
    EXPECT_EQ(w.TextOf(caption), "Processing");
    std::vector<std::string> seen;
    // The caption moves every 0.2 s through a cycle of four: no dot, one, two, three. The fourth
    // step therefore drops the dots and the fifth starts again with one.
    for (int step = 0; step < 5; ++step) {
        w.Seconds(0.2);
        seen.push_back(w.TextOf(caption));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Processing.", "Processing..", "Processing...", "Processing", "Processing."}));
    // The five steps took 1.0 s, so this brings the clock to 2.05 s, just past the action at 2 s.
    // The next wait reaches 6.95 s, with the dialog still up, and the last 7.05 s, with it closed.
    // Changing one wait shifts all the checks after it.
    w.Seconds(1.05);
    EXPECT_EQ(ran, 1);
    w.Seconds(4.9);
    EXPECT_TRUE(w.dialogs().IsShowing(DialogIndex::PROCESSING));
    w.Seconds(0.1);
    EXPECT_FALSE(w.dialogs().IsShowing(DialogIndex::PROCESSING));
    EXPECT_EQ(ran, 1);
}

int ShownFrames(UiTestWorld& w) {
    int n = 0;
    // Frame names count from 1, and 8 is the number of frames on the panel. The temporary string
    // lives until the call to Shown returns, so its c_str() stays valid there.
    for (int i = 1; i <= 8; ++i) n += Shown(w, ("Dialogs/RewardDialog/Window/Frames/Frame" + std::to_string(i)).c_str()) ? 1 : 0;
    return n;
}

TEST(RewardDialog, ShowsTheRewardsAsItsParameterSaysAndNeverMoreThanItsFrames) {
    struct Case {
        int listSize, numberOfReward, shown;
    };
    // A numberOfReward of 0 means the whole list. From 1 up to the list's size it is the number to
    // show; a negative one, or one above the size, shows nothing. The cut to 8 frames comes after
    // that check: 9 of 10 is accepted and shows 8, while 11 of 10 shows none.
    for (const Case& c : {Case{3, 0, 3}, Case{3, 2, 2}, Case{3, 3, 3}, Case{3, 4, 0}, Case{3, -1, 0}, Case{10, 0, 8}, Case{10, 9, 8}, Case{10, 11, 0}}) {
        SCOPED_TRACE(testing::Message() << c.listSize << " rewards, numberOfReward " << c.numberOfReward);
        UiTestWorld w;
        auto p = std::make_shared<RewardDialogParam>();
        for (int i = 0; i < c.listSize; ++i) p->rewardParams.push_back({RewardType::GOLD, 0, 100 * (i + 1)});
        p->numberOfReward = c.numberOfReward;
        w.dialogs().ShowDialog(DialogIndex::REWARD, p);
        EXPECT_EQ(ShownFrames(w), c.shown);
    }
}

TEST(RewardDialog, OkWorksAfterTheEntranceAndAZeroAmountHasNoText) {
    UiTestWorld w;
    auto p = std::make_shared<RewardDialogParam>();
    p->rewardParams = {{RewardType::GOLD, 0, 1500}, {RewardType::NO_ADS, 0, 0}};
    w.dialogs().ShowDialog(DialogIndex::REWARD, p);
    // The amount is shortened by cutting, not rounding: 1500 gives 1K.
    EXPECT_EQ(w.TextOf("Dialogs/RewardDialog/Window/Frames/Frame1/Amount"), "+1K");
    EXPECT_FALSE(Shown(w, "Dialogs/RewardDialog/Window/Frames/Frame2/Amount"));
    // Tap returns true because the button was hit; the lock shows only in the dialog staying open.
    ASSERT_TRUE(w.Tap("Dialogs/RewardDialog/Window/BtnOK"));  // still entering: locked
    EXPECT_TRUE(w.dialogs().IsShowing(DialogIndex::REWARD));
    w.Seconds(0.5);
    ASSERT_TRUE(w.Tap("Dialogs/RewardDialog/Window/BtnOK"));
    // IsShowing turns false with the tap, without waiting for the exit to play.
    EXPECT_FALSE(w.dialogs().IsShowing(DialogIndex::REWARD));
}

TEST(OfferGrants, GrantEverythingListTheAdvertsLastAndShowTheRewardDialog) {
    {
        UiTestWorld w;
        // Amounts are compared with their value before the grant, so the test does not depend on
        // what a new player starts with.
        const int gold = w.api().GetGold(), boxes = w.api().GetBoxData(1)->amount;
        GameUltis::ProcessNoAds();
        EXPECT_EQ(w.api().GetGold() - gold, 20000);
        EXPECT_EQ(w.api().GetBoxData(1)->amount - boxes, 1);
        EXPECT_TRUE(w.api().IsRemoveAds());
        // The three entries are the gold, the box and the adverts. NO_ADS must be at the back,
        // after the things that have an amount.
        ASSERT_EQ(GameUltis::singleReward().size(), 3u);
        EXPECT_EQ(GameUltis::singleReward().back().rewardType, RewardType::NO_ADS);
        EXPECT_TRUE(w.dialogs().IsShowing(DialogIndex::REWARD));
        EXPECT_EQ(ShownFrames(w), 3);
    }
    {
        UiTestWorld w;
        const int crystal = w.api().GetCrystal();
        GameUltis::ProcessIAPPackage(4);  // gold, crystal, box 3, cards of robot 7, and no adverts
        EXPECT_EQ(w.api().GetCrystal() - crystal, 500);
        // A package fills multiReward, a list apart from the singleReward used by the single
        // offers.
        ASSERT_EQ(GameUltis::multiReward().size(), 5u);
        EXPECT_EQ(GameUltis::multiReward().back().rewardType, RewardType::NO_ADS);
        EXPECT_TRUE(w.api().IsRemoveAds());
    }
    {
        UiTestWorld w;
        GameUltis::ProcessIAPGold(1);  // no bonus: only the gold is listed
        ASSERT_EQ(GameUltis::singleReward().size(), 1u);
        EXPECT_FALSE(w.api().IsRemoveAds());
        // An unknown offer leaves the list as the gold offer left it, with its one entry.
        GameUltis::ProcessIAPCrystal(99);  // no such offer: nothing
        EXPECT_EQ(GameUltis::singleReward().size(), 1u);
    }
}

TEST(SettingView, SwitchesAreSavedAndGreyedAndTheLanguageArrowsRetranslateEverything) {
    UiTestWorld w;
    w.views().SwitchView(ViewIndex::SettingView);
    w.Seconds(0.5);
    // Looked up once and read again after later taps, so the view must keep this component while
    // it is open.
    auto* soundGrey = w.Find("Views/SettingView/Window/Sound")->GetComponent<eng::ColorEffect>();
    ASSERT_TRUE(w.Tap("Views/SettingView/Window/Sound"));
    EXPECT_FALSE(w.api().IsSoundOn());
    // greyFactor is 1 for a switch that is off and 0 for one that is on.
    EXPECT_FLOAT_EQ(soundGrey->greyFactor, 1);
    ASSERT_TRUE(w.Tap("Views/SettingView/Window/Music"));
    EXPECT_FALSE(w.api().IsMusicOn());
    // The music switch has to reach the sound manager as well as the saved setting.
    EXPECT_FALSE(SFXManager::ins().IsMusicOn());
    ASSERT_TRUE(w.Tap("Views/SettingView/Window/Sound"));
    EXPECT_FLOAT_EQ(soundGrey->greyFactor, 0);

    EXPECT_EQ(w.TextOf("Views/SettingView/Window/Language/Name"), "English");
    EXPECT_EQ(w.TextOf("Views/SettingView/Window/Title"), "SETTINGS");
    ASSERT_TRUE(w.Tap("Views/SettingView/Window/Language/Right"));
    EXPECT_EQ(w.api().GetLang(), SupportLang::VI);
    EXPECT_EQ(w.TextOf("Views/SettingView/Window/Language/Name"), "Tiếng Việt");
    EXPECT_EQ(w.TextOf("Views/SettingView/Window/Title"), "CÀI ĐẶT");
    // The language change also has to reach texts on panels that are not open, such as this
    // dialog.
    EXPECT_EQ(w.TextOf("Dialogs/RewardDialog/Window/BtnOK/Label"), "OK");
    EXPECT_EQ(w.TextOf("Views/SettingView/Back/Label"), "TRANG CHỦ");
    ASSERT_TRUE(w.Tap("Views/SettingView/Window/Language/Right"));  // wraps round
    EXPECT_EQ(w.api().GetLang(), SupportLang::EN);
    // With two languages both arrows lead to the other one: Right from the last goes to the first,
    // and Left from the first goes to the last.
    ASSERT_TRUE(w.Tap("Views/SettingView/Window/Language/Left"));
    EXPECT_EQ(w.api().GetLang(), SupportLang::VI);
}

}  // namespace
}  // namespace orbitwing
