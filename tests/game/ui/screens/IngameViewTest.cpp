// The battle HUD on the real panel: what it shows for each battle mode, the read-outs following the
// battle's events, the wave banners and their fade, the boss alert, the boosters and the pause menu
// (from its button, Escape and the window losing focus), with the time scale it holds.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/ColorEffect.h"
#include "engine/ui/Text.h"
#include "game/core/GameGlobalEvent.h"
#include "game/ui/IngameViewParam.h"
#include "game/ui/screens/BossAlert.h"
#include "game/ui/screens/IngameView.h"
#include "tests/game/ui/screens/BattleUiWorld.h"

namespace orbitwing {
namespace {

using test::BattleUiWorld;

const std::string kView = "Views/IngameView/";

// The view must be registered in the world, as the result of the cast is dereferenced at once. The
// reference lasts no longer than the world.
IngameView& Hud(BattleUiWorld& w) { return *dynamic_cast<IngameView*>(w.views().GetView(ViewIndex::IngameView)); }

// The HUD in `mode`, entered, for level 7 on hard with the given boosters.
void EnterHud(BattleUiWorld& w, Level_Mode mode, bool shield = false, bool rocket = false) {
    // The mode reaches the HUD through this global, since the parameter below is the same for
    // every Level_Mode. It has to be in place before the switch sets the view up.
    GameGlobalParam::LEVEL_MODE = mode;
    GameGlobalParam::SetLEVEL_ID(7);
    auto p = std::make_shared<IngameViewParam>();
    p->level = 7;
    // Shown by the HUD as "HARD".
    p->gameMode = 2;
    p->isShield = shield;
    p->isRocket = rocket;
    w.views().SwitchView(ViewIndex::IngameView, p);
    // Half a second of frames lets the entrance run before a test raises events or taps.
    w.Seconds(0.5);
}

// Gives -1 when the banner does not exist. No opacity has that value, so a wrong path fails the
// comparison instead of passing as a transparent banner.
float BannerAlpha(BattleUiWorld& w, const std::string& name) {
    eng::Node* n = w.Find(kView + "Banners/" + name);
    return n ? n->GetComponent<eng::Text>()->color.a : -1;
}

TEST(IngameView, ShowsLevelAndDifficultyByModeAndOnlyTheBoostersTaken) {
    struct Case {
        Level_Mode mode;
        bool level, difficulty;
        const char* levelText;
    };
    // Endless starts from "LEVEL 1" although level 7 was passed in. Text is compared for hidden
    // labels too: boss mode hides the level but still holds "LEVEL 7", because TextOf does not ask
    // whether the node is active.
    for (const Case& c : {Case{Level_Mode::NORMAL, true, true, "LEVEL 7"}, Case{Level_Mode::ENDLESS, true, false, "LEVEL 1"},
                          Case{Level_Mode::BOSS, false, true, "LEVEL 7"}, Case{Level_Mode::TUTORIAL, false, false, "LEVEL 7"}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        BattleUiWorld w;
        EnterHud(w, c.mode, true, false);
        EXPECT_EQ(w.Shown(kView + "Top/Level"), c.level);
        EXPECT_EQ(w.Shown(kView + "Top/Mode"), c.difficulty);
        EXPECT_EQ(w.TextOf(kView + "Top/Level"), c.levelText);
        EXPECT_EQ(w.TextOf(kView + "Top/Mode"), "HARD");
        EXPECT_TRUE(w.Shown(kView + "Shield"));
        EXPECT_FALSE(w.Shown(kView + "Bomb"));
        // Entering the battle alone raises no banner; that takes a wave start.
        EXPECT_FALSE(w.Shown(kView + "Banners/StartWave"));
    }
}

TEST(IngameView, ReadOutsFollowTheBattlesEvents) {
    BattleUiWorld w;
    EnterHud(w, Level_Mode::NORMAL);
    // The events are raised directly, and no frame runs before the checks, so the read-outs must
    // be written within the event call itself.
    GameGlobalEvent::onCurLifeChange(2);
    GameGlobalEvent::onCurScoreChange(12345);
    GameGlobalEvent::onCurBonusChange(37);
    GameGlobalEvent::onCurUpgradeChange(4, false);
    EXPECT_EQ(w.TextOf(kView + "Stats/Life/Value"), "2");
    EXPECT_EQ(w.TextOf(kView + "Top/Score"), "SCORE 12345");
    EXPECT_EQ(w.TextOf(kView + "Stats/Gold/Value"), "37");
    EXPECT_EQ(w.TextOf(kView + "Stats/Power/Value"), "4");
    // The flag decides, not the number: with true the 8 is replaced by "MAX", while 4 with false
    // was shown as it is.
    GameGlobalEvent::onCurUpgradeChange(8, true);
    EXPECT_EQ(w.TextOf(kView + "Stats/Power/Value"), "MAX");
}

TEST(IngameView, AWaveStartShowsTheBannerOfItsModeOrTheBossAlert) {
    struct Case {
        const char* name;
        Level_Mode mode;
        int wave, maxWave;
        bool isBoss;
        const char* banner;  // "" for none
        const char* bannerText;
        bool alert;
    };
    // The boss comes before the last wave: wave 5 of 5 shows FINAL WAVE, but with isBoss set it
    // raises the alert and no banner. Boss mode raises the alert whatever isBoss says. Endless has
    // no last wave, so its maxWave of 0 plays no part in the text.
    for (const Case& c : {
             Case{"normal wave", Level_Mode::NORMAL, 2, 5, false, "StartWave", "LEVEL 7 - WAVE 2/5", false},
             Case{"last wave", Level_Mode::NORMAL, 5, 5, false, "FinalWave", "FINAL WAVE", false},
             Case{"boss wave", Level_Mode::NORMAL, 5, 5, true, "", "", true},
             Case{"boss mode", Level_Mode::BOSS, 1, 1, false, "", "", true},
             Case{"boss mode, boss wave", Level_Mode::BOSS, 1, 1, true, "", "", true},
             Case{"endless", Level_Mode::ENDLESS, 4, 0, false, "EndlessWave", "WAVE 4", false},
             Case{"tutorial", Level_Mode::TUTORIAL, 1, 3, false, "StartWave", "", false}}) {
        SCOPED_TRACE(c.name);
        BattleUiWorld w;
        EnterHud(w, c.mode);
        GameGlobalEvent::onStartWave(StartWaveParam{7, c.wave, c.maxWave, c.isBoss});
        w.host().Frame();
        // Checks the three banners together, so a second one left on is caught. An empty expected
        // name equals none of them, which demands that they are all hidden.
        for (const char* b : {"StartWave", "FinalWave", "EndlessWave"})
            EXPECT_EQ(w.Shown(kView + "Banners/" + b), std::string(b) == c.banner) << b;
        // An empty text skips the comparison. In the tutorial case the StartWave banner must be
        // up, but its wording is left open.
        if (*c.bannerText) {
            EXPECT_EQ(w.TextOf(kView + "Banners/" + c.banner), c.bannerText);
        }
        EXPECT_EQ(Hud(w).bossAlert->isActive, c.alert);
        // In endless mode the level label follows the wave, so wave 4 turns "LEVEL 1" into "LEVEL
        // 4".
        if (c.mode == Level_Mode::ENDLESS) {
            EXPECT_EQ(w.TextOf(kView + "Top/Level"), "LEVEL 4");
        }
    }
}

TEST(IngameView, TheBannerFadesInForASecondHoldsTwoAndFadesOutInOne) {
    BattleUiWorld w;
    EnterHud(w, Level_Mode::NORMAL);
    GameGlobalEvent::onStartWave(StartWaveParam{7, 1, 5, false});
    // No frame has run since the event, so the opacity was set to 0 by the event and not by the
    // fade.
    EXPECT_FLOAT_EQ(BannerAlpha(w, "StartWave"), 0);
    // 30 frames are half of the one-second fade-in, hence 0.5.
    w.host().Frame(30);
    EXPECT_NEAR(BannerAlpha(w, "StartWave"), 0.5f, 0.02f);
    w.host().Frame(90);  // 2 s: held
    EXPECT_FLOAT_EQ(BannerAlpha(w, "StartWave"), 1);
    // 30 + 90 + 120 = 240 frames, or 4 s. Changing stage costs a frame, so a few frames of fade
    // may be left, which the tolerance of 0.05 (three frames) allows for.
    w.host().Frame(120);  // 4 s (and a frame per stage change): all but out
    EXPECT_NEAR(BannerAlpha(w, "StartWave"), 0, 0.05f);
    // Those last frames bring the opacity to exactly 0 and end the fade.
    w.host().Frame(3);
    EXPECT_FLOAT_EQ(BannerAlpha(w, "StartWave"), 0);
    EXPECT_FALSE(Hud(w).isFade);
    EXPECT_TRUE(w.Shown(kView + "Banners/StartWave"));  // stays active, transparent
}

TEST(IngameView, ANewBannerRestartsTheFadeAndHidesTheOldOne) {
    BattleUiWorld w;
    EnterHud(w, Level_Mode::NORMAL);
    GameGlobalEvent::onStartWave(StartWaveParam{7, 1, 5, false});
    // 90 frames are 1.5 s, so the first banner is fully opaque and being held when the second
    // arrives.
    w.host().Frame(90);
    GameGlobalEvent::onStartWave(StartWaveParam{7, 5, 5, false});
    EXPECT_FALSE(w.Shown(kView + "Banners/StartWave"));
    EXPECT_FLOAT_EQ(BannerAlpha(w, "FinalWave"), 0);
    // Proves that the clock restarted too: carried over, it would stand at 2 s, inside the hold,
    // and the new banner would be opaque instead of at 0.5.
    w.host().Frame(30);
    EXPECT_NEAR(BannerAlpha(w, "FinalWave"), 0.5f, 0.02f);
}

TEST(BossAlert, FadesInHoldsSirensEverySecondThenFadesOutAndSwitchesOff) {
    BattleUiWorld w;
    EnterHud(w, Level_Mode::BOSS);
    BossAlert& alert = *Hud(w).bossAlert;
    // Entering boss mode does not start the alert; it stays disabled until it is activated.
    EXPECT_FALSE(alert.enabled());
    alert.Activate();
    w.host().Frame(20);  // 1/3 s at 3 per second
    EXPECT_NEAR(alert.main->alpha, 1, 0.001f);
    // 31 frames are 0.517 s. The counter goes back to 0 with each siren, so a value within about
    // one frame of 0 means that one has just sounded.
    w.host().Frame(11);  // just past 0.5 s: the first siren
    EXPECT_NEAR(alert.delaySFXCount, 0, 0.02f);
    // 92 frames in total, 1.533 s: one second after the first siren the counter is near 0 again.
    w.host().Frame(61);  // the next a second later
    EXPECT_NEAR(alert.delaySFXCount, 0, 0.02f);
    EXPECT_TRUE(alert.isActive);
    // 181 frames in total, 3.017 s. isActive ends with the hold, while the component stays enabled
    // because it still has the fade-out to run.
    w.host().Frame(89);  // just past 3 s: fading out
    EXPECT_FALSE(alert.isActive);
    EXPECT_TRUE(alert.enabled());
    // Fading out at the same 3 per second takes 20 frames, and one more is allowed for. At zero
    // opacity the alert disables itself.
    w.host().Frame(21);
    EXPECT_FLOAT_EQ(alert.main->alpha, 0);
    EXPECT_FALSE(alert.enabled());
}

TEST(BossAlert, TheGlowPulsesFromZeroToHalfAndBackEveryTwoSeconds) {
    struct Case {
        float t, alpha;
    };
    // A triangle with a period of 2 and its peak of 0.5 at 1: 1.5 is half a second from the end,
    // giving 0.25, and 3 falls at the same point as 1, giving 0.5 again.
    for (const Case& c : {Case{0, 0}, Case{0.5f, 0.25f}, Case{1, 0.5f}, Case{1.5f, 0.25f}, Case{2, 0}, Case{3, 0.5f}})
        EXPECT_NEAR(BossAlert::GlowAlpha(c.t), c.alpha, 1e-5f) << c.t;
}

TEST(BossAlert, TheArrowsStreamAndWrapWithinTheirRow) {
    BattleUiWorld w;
    EnterHud(w, Level_Mode::BOSS);
    BossAlert& alert = *Hud(w).bossAlert;
    alert.Activate();
    eng::Node* first = w.Find(kView + "BossAlert/Arrows1/Arrow3");
    ASSERT_NE(first, nullptr);
    const float x0 = first->GetComponent<eng::UiRect>()->anchoredPosition().x;
    // Three frames are a short step, so the arrow is compared before it has wrapped back to the
    // left.
    w.host().Frame(3);
    const float x1 = first->GetComponent<eng::UiRect>()->anchoredPosition().x;
    EXPECT_GT(x1, x0);  // a falling offset moves the picture toward +x
    w.host().Frame(60);
    // After 63 frames in all, each of the ten arrows must still lie within 540 of the row's
    // middle, both ends included; arrows that streamed without wrapping would leave on the right.
    for (int i = 1; i <= 10; ++i) {
        float x = w.Find(kView + "BossAlert/Arrows1/Arrow" + std::to_string(i))->GetComponent<eng::UiRect>()->anchoredPosition().x;
        EXPECT_GE(x, -540);
        EXPECT_LE(x, 540);
    }
}

TEST(IngameView, EachBoosterFiresOnceAndItsButtonGoes) {
    BattleUiWorld w;
    EnterHud(w, Level_Mode::NORMAL, true, true);
    int bombs = 0, shields = 0;
    GameGlobalEvent::onActivateBomb.Subscribe([&bombs] { ++bombs; });
    GameGlobalEvent::onActivateShield.Subscribe([&shields] { ++shields; });
    ASSERT_TRUE(w.Tap(kView + "Bomb"));
    // The result of this tap is not checked, as what matters is that the count stays at 1.
    w.Tap(kView + "Bomb");
    ASSERT_TRUE(w.Tap(kView + "Shield"));
    EXPECT_EQ(bombs, 1);
    EXPECT_EQ(shields, 1);
    EXPECT_FALSE(w.Shown(kView + "Bomb"));
    EXPECT_FALSE(w.Shown(kView + "Shield"));
}

TEST(PauseDialog, HoldsTimeScaleZeroUntilItsExitFadeHasEnded) {
    BattleUiWorld w;
    EnterHud(w, Level_Mode::NORMAL);
    ASSERT_TRUE(w.Tap(kView + "Top/Pause"));
    EXPECT_TRUE(w.dialogs().IsShowing(DialogIndex::PAUSE));
    // The pause takes hold with the opening, not after the entrance fade.
    EXPECT_EQ(eng::Time::timeScale(), 0);
    w.Seconds(0.5);
    ASSERT_TRUE(w.Tap("Dialogs/PauseDialog/Window/BtnContinue"));
    // The manager counts the dialog as closed from the tap on, while the time scale waits for the
    // fade. Code that wants to know whether the battle is running again cannot rely on IsShowing.
    EXPECT_FALSE(w.dialogs().IsShowing(DialogIndex::PAUSE));
    EXPECT_EQ(eng::Time::timeScale(), 0);  // the exit plays on real time
    w.Seconds(0.1);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    // A quarter of a second after the tap the scale is back at 1, while at 0.1 s it was still 0,
    // so the release falls between the two.
    w.Seconds(0.15);
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST(PauseDialog, EscapeOpensItAndContinuesAndLosingFocusOpensIt) {
    BattleUiWorld w;
    EnterHud(w, Level_Mode::NORMAL);
    w.host().input().KeyDown(eng::Key::Escape);
    w.host().Frame();
    // The key is released before its next use, so that the second KeyDown is a new press and not
    // one key held down.
    w.host().input().KeyUp(eng::Key::Escape);
    w.host().Frame();
    EXPECT_TRUE(w.dialogs().IsShowing(DialogIndex::PAUSE));
    w.Seconds(0.5);
    // With the dialog open the same key acts as its continue button.
    w.host().input().KeyDown(eng::Key::Escape);
    w.host().Frame();
    w.host().input().KeyUp(eng::Key::Escape);
    EXPECT_FALSE(w.dialogs().IsShowing(DialogIndex::PAUSE));
    // The exit has to end and hand the time scale back first, or the pause checked after the focus
    // loss could be a leftover of this one.
    w.Seconds(0.5);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    w.host().PushAppEvent(eng::AppEventKind::FocusLost);
    w.host().Frame();
    EXPECT_TRUE(w.dialogs().IsShowing(DialogIndex::PAUSE));
    EXPECT_EQ(eng::Time::timeScale(), 0);
}

TEST(PauseDialog, NoEscapeOrFocusPauseOutsideTheBattle) {
    BattleUiWorld w;
    // A view outside the battle receives both triggers in the same frame, and neither may open the
    // dialog.
    w.views().SwitchView(ViewIndex::SettingView);
    w.Seconds(0.5);
    w.host().input().KeyDown(eng::Key::Escape);
    w.host().PushAppEvent(eng::AppEventKind::FocusLost);
    w.host().Frame();
    EXPECT_FALSE(w.dialogs().IsShowing(DialogIndex::PAUSE));
}

TEST(PauseDialog, TheMenuReportsTheAbandonedLevelOnlyInNormalAndBossMode) {
    struct Case {
        Level_Mode mode;
        const char* report;  // "" for none
    };
    // The second reported number is the level, taken from a different place by mode: 7 from the
    // level id in normal mode, 3 from BOSS_MODE_ID in boss mode.
    for (const Case& c : {Case{Level_Mode::NORMAL, "TrackLevelFailed(0,7,0,2,1,1)"}, Case{Level_Mode::BOSS, "TrackLevelFailed(2,3,0,2,1,1)"},
                          Case{Level_Mode::ENDLESS, ""}, Case{Level_Mode::TUTORIAL, ""}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        BattleUiWorld w;
        // Set after the world is built, because its constructor returns the battle's parameters to
        // their start values.
        GameGlobalParam::BOSS_MODE_ID = 3;
        GameGlobalParam::DIFFICULTY = GameDifficulty::HARD;
        EnterHud(w, c.mode);
        w.dialogs().ShowDialog(DialogIndex::PAUSE);
        w.Seconds(0.5);
        ASSERT_TRUE(w.Tap("Dialogs/PauseDialog/Window/BtnMenu"));
        // A second tap must add neither a report nor a menu load, which is why the checks ask for
        // exactly one of each.
        w.Tap("Dialogs/PauseDialog/Window/BtnMenu");
        std::vector<std::string> reports = w.orvo->Calls("TrackLevelFailed");
        if (*c.report) EXPECT_EQ(reports, std::vector<std::string>{c.report});
        else EXPECT_TRUE(reports.empty());
        EXPECT_EQ(w.menuLoads, 1);
    }
}

TEST(PauseDialog, TheSwitchesFlipTheSettingsAndGreyOutWhileOff) {
    BattleUiWorld w;
    EnterHud(w, Level_Mode::NORMAL);
    w.dialogs().ShowDialog(DialogIndex::PAUSE);
    w.Seconds(0.5);
    // Relies on fresh player data with music and sound on, so the first tap on a switch turns it
    // off. Grey is 1 while off and 0 while on, and Music is tapped twice to see both directions.
    ASSERT_TRUE(w.Tap("Dialogs/PauseDialog/Window/Music"));
    EXPECT_FALSE(w.api().IsMusicOn());
    EXPECT_EQ(w.Find("Dialogs/PauseDialog/Window/Music")->GetComponent<eng::ColorEffect>()->greyFactor, 1);
    ASSERT_TRUE(w.Tap("Dialogs/PauseDialog/Window/Sound"));
    EXPECT_FALSE(w.api().IsSoundOn());
    EXPECT_EQ(w.Find("Dialogs/PauseDialog/Window/Sound")->GetComponent<eng::ColorEffect>()->greyFactor, 1);
    ASSERT_TRUE(w.Tap("Dialogs/PauseDialog/Window/Music"));
    EXPECT_TRUE(w.api().IsMusicOn());
    EXPECT_EQ(w.Find("Dialogs/PauseDialog/Window/Music")->GetComponent<eng::ColorEffect>()->greyFactor, 0);
}

}  // namespace
}  // namespace orbitwing
