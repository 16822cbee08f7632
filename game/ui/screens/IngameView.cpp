/*
 * Keeps the battle HUD in step with the game through global events. OnInit subscribes the
 * listeners and buttons, Setup then lays the HUD out for the battle mode, and OnStartWave picks a
 * banner or the boss alert for a starting wave. A banner is faded by a routine that calls FadeStep
 * once a frame, with its progress held in the view's own fields. Pausing goes through
 * DialogManager, whether from the button, Escape or lost focus.
 */
#include "game/ui/screens/IngameView.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameGlobalEvent.h"
#include "game/core/GameGlobalParam.h"
#include "game/ui/DialogManager.h"
#include "game/ui/IngameViewParam.h"
#include "game/ui/ResourceTopBar.h"
#include "game/ui/UiText.h"
#include "game/ui/screens/PauseDialog.h"

namespace orbitwing {

ENG_COMPONENT(IngameView);

namespace {

void SetShown(eng::Ref<TextTranslator>& t, bool shown) {
    if (TextTranslator* x = t.get()) x->node().SetActive(shown);
}

void SetShown(eng::Ref<QButton>& b, bool shown) {
    if (QButton* x = b.get()) x->node().SetActive(shown);
}

// The difficulty's name in the player's language; "" for a value outside 1..3.
std::string ModeName(int gameMode) {
    static const char* const keys[] = {"txtNormal", "txtHard", "txtNightmare"};
    if (gameMode < 1 || gameMode > 3) return {};
    // Mode 1 reads keys[0], so the range check above also guards the array. A key with no record
    // gives an empty name too.
    const LanguageCfR* r = ConfigManager::ins().language.Get(std::string(keys[gameMode - 1]));
    return r ? r->GetTranslate(TextTranslator::CurrentLanguage()) : std::string();
}

}  // namespace

void IngameView::Reflect(eng::Reflector& r) {
    BaseView::Reflect(r);
    r("txtLevel", txtLevel);
    r("txtMode", txtMode);
    r("txtScore", txtScore);
    r("txtBonus", txtBonus);
    r("txtStartWave", txtStartWave);
    r("txtFinalWave", txtFinalWave);
    r("txtEndlessWave", txtEndlessWave);
    r("txtUpgrade", txtUpgrade);
    r("txtLife", txtLife);
    r("btnBomb", btnBomb);
    r("btnShield", btnShield);
    r("btnPause", btnPause);
    r("bossAlert", bossAlert);
    r("fadeTime", fadeTime);
    r("waitTime", waitTime);
}

void IngameView::OnInit() {
    // Keeps the alert off and without updates until a boss wave calls Activate.
    if (BossAlert* a = bossAlert.get()) a->InitDeactive();
    GameGlobalEvent::onCurUpgradeChange.Subscribe(*this, [this](int curUpgrade, bool isMax) {
        if (eng::Text* t = txtUpgrade.get()) t->text = isMax ? "MAX" : UiText::Int(curUpgrade);
    });
    GameGlobalEvent::onCurLifeChange.Subscribe(*this, [this](int life) {
        if (eng::Text* t = txtLife.get()) t->text = UiText::Int(life);
    });
    GameGlobalEvent::onCurScoreChange.Subscribe(*this, [this](int score) {
        if (TextTranslator* t = txtScore.get()) t->SetParam(0, static_cast<int64_t>(score));
    });
    GameGlobalEvent::onCurBonusChange.Subscribe(*this, [this](int bonus) {
        if (TextTranslator* t = txtBonus.get()) t->SetParam(0, static_cast<int64_t>(bonus));
    });
    GameGlobalEvent::onStartWave.Subscribe(*this, [this](StartWaveParam s) { OnStartWave(s); });
    if (QButton* b = btnBomb.get())
        b->onClick.Subscribe(*this, [this] {
            // The event goes out first, then the button hides, which is what limits the booster to
            // one use; Setup alone shows it again.
            GameGlobalEvent::onActivateBomb();
            SetShown(btnBomb, false);
        });
    if (QButton* b = btnShield.get())
        b->onClick.Subscribe(*this, [this] {
            GameGlobalEvent::onActivateShield();
            SetShown(btnShield, false);
        });
    if (QButton* b = btnPause.get()) b->onClick.Subscribe(*this, [this] { ShowPause(); });
}

void IngameView::Setup(const ViewParam* param) {
    const auto* p = dynamic_cast<const IngameViewParam*>(param);
    IngameViewParam none;
    // A null param or one of another type is replaced by a default IngameViewParam, so the code
    // below needs no null checks on p.
    if (!p) p = &none;
    if (TextTranslator* t = txtLevel.get()) t->SetParam(0, static_cast<int64_t>(p->level));
    // A mode outside 1..3 leaves the difficulty text as it was.
    if (p->gameMode >= 1 && p->gameMode <= 3)
        if (TextTranslator* t = txtMode.get()) t->SetParam(0, ModeName(p->gameMode));
    SetShown(btnShield, p->isShield);
    SetShown(btnBomb, p->isRocket);
    SetShown(txtStartWave, false);
    SetShown(txtFinalWave, false);
    SetShown(txtEndlessWave, false);
    // Paired with the Show in OnEndHideView; a new way out of this view must keep that pair, or
    // the bar stays hidden.
    if (ResourceTopBar* bar = ResourceTopBar::instanceOrNull()) bar->Hide();
    SetShown(txtLevel, false);
    SetShown(txtMode, false);
    // Both labels were hidden just above, so a case names just what it shows: the difficulty for a
    // boss battle, the level for endless, both for normal, neither for the tutorial.
    switch (GameGlobalParam::LEVEL_MODE) {
        case Level_Mode::BOSS: SetShown(txtMode, true); break;
        case Level_Mode::ENDLESS:
            // Endless counts waves in the level label, so this replaces the param's level with 1
            // until OnStartWave writes the real wave.
            if (TextTranslator* t = txtLevel.get()) t->SetParam(0, static_cast<int64_t>(1));
            SetShown(txtLevel, true);
            break;
        case Level_Mode::NORMAL:
            SetShown(txtLevel, true);
            SetShown(txtMode, true);
            break;
        case Level_Mode::TUTORIAL: break;
    }
}

void IngameView::OnEndHideView() {
    if (ResourceTopBar* bar = ResourceTopBar::instanceOrNull()) bar->Show();
}

// Chooses what announces the wave. All three banners are hidden first, then banner is set to the
// one to fade, or left null where the boss alert takes its place.
void IngameView::OnStartWave(const StartWaveParam& s) {
    SetShown(txtFinalWave, false);
    SetShown(txtStartWave, false);
    SetShown(txtEndlessWave, false);
    TextTranslator* banner = nullptr;
    const Level_Mode mode = GameGlobalParam::LEVEL_MODE;
    // In boss mode the alert is raised on any wave, whatever s.isBoss says.
    if (mode == Level_Mode::BOSS) {
        if (BossAlert* a = bossAlert.get()) a->Activate();
    } else if (mode == Level_Mode::ENDLESS) {
        if (TextTranslator* t = txtLevel.get()) t->SetParam(0, static_cast<int64_t>(s.wave));
        if (TextTranslator* t = txtEndlessWave.get()) t->SetParam(0, static_cast<int64_t>(s.wave));
        banner = txtEndlessWave.get();
    } else {
        // The tutorial also lands here and shows the start banner with its parameters untouched.
        banner = txtStartWave.get();
        if (mode == Level_Mode::NORMAL) {
            if (TextTranslator* t = txtStartWave.get()) {
                t->SetParam(0, static_cast<int64_t>(s.level));
                // Wave 3 of 10 fills the second parameter with "3/10".
                t->SetParam(1, UiText::Int(s.wave) + "/" + UiText::Int(s.maxWave));
            }
            // Tested before the last-wave case, so a boss on the final wave gets the alert and not
            // the final banner.
            if (s.isBoss) {
                if (BossAlert* a = bossAlert.get()) a->Activate();
                banner = nullptr;
            } else if (s.wave == s.maxWave) {
                banner = txtFinalWave.get();
            }
        }
    }
    // An inactive view starts no routine, and its banners stay hidden from the top of this method.
    if (banner && isActiveAndEnabled()) StartFade(*banner);
}

// A new banner takes the fade over from the start: the earlier banner is hidden, so two banners never
// share one clock.
void IngameView::StartFade(TextTranslator& banner) {
    StopRoutine(fadeRoutine_);
    if (TextTranslator* old = fadeText.get(); old && old != &banner) old->node().SetActive(false);
    // Must be set before SetBannerAlpha below, which writes through fadeText.
    fadeText = &banner;
    timeCount = 0;
    stage = 0;
    isFade = true;
    interpolate = 0;
    banner.node().SetActive(true);
    // The routine takes its first step a frame later, so without this the banner would appear for
    // a frame at the opacity its last fade left.
    SetBannerAlpha(0);
    fadeRoutine_ = StartRoutine(BannerFade());
}

// One step after each frame, on that frame's time.
eng::Routine IngameView::BannerFade() {
    do {
        co_await eng::wait::NextFrame{};
    } while (FadeStep(eng::Time::deltaTime()));
}

// Moves through the three stages on one clock that restarts at each change. With fadeTime 1 and
// waitTime 2, opacity is 0.25 after 0.25 s, 1 from 1 s to 3 s, and 0 at about 4 s.
bool IngameView::FadeStep(float dt) {
    if (!isFade) return false;
    timeCount += dt;
    if (stage == 0) {
        interpolate = std::clamp(timeCount / fadeTime, 0.0f, 1.0f);
        if (interpolate >= 1) {
            // Time past the end of the stage is dropped, so the whole fade can run a little longer
            // than its nominal length.
            timeCount = 0;
            stage = 1;
        }
    } else if (stage == 1) {
        interpolate = 1;
        if (timeCount / waitTime >= 1) {
            timeCount = 0;
            stage = 2;
        }
    } else {
        interpolate = 1 - std::clamp(timeCount / fadeTime, 0.0f, 1.0f);
        if (interpolate <= 0) {
            // Ends the loop in BannerFade through the return value. The final opacity of 0 is
            // still written below; the banner's node stays active but transparent until a later
            // wave or Setup hides it.
            isFade = false;
            timeCount = 0;
            stage = 0;
        }
    }
    SetBannerAlpha(interpolate);
    return isFade;
}

void IngameView::SetBannerAlpha(float a) {
    if (TextTranslator* t = fadeText.get())
        if (eng::Text* txt = t->Text()) txt->color.a = a;
}

void IngameView::ShowPause() { DialogManager::ins().ShowDialog(DialogIndex::PAUSE); }

// Escape opens the pause menu, and a second Escape continues.
void IngameView::OnUpdate() {
    if (!eng::Input::keyDown(eng::Key::Escape)) return;
    DialogManager& dialogs = DialogManager::ins();
    // Continue refuses while its button is not interactable, so another Escape during the dialog's
    // exit does nothing as long as the dialog still counts as showing.
    auto* pause = dialogs.IsShowing(DialogIndex::PAUSE) ? dynamic_cast<PauseDialog*>(dialogs.GetDialog(DialogIndex::PAUSE)) : nullptr;
    if (pause) pause->Continue();
    else ShowPause();
}

// Regaining focus does not resume the battle; the pause dialog stays until the player continues.
void IngameView::OnAppFocus(bool focused) {
    if (!focused) ShowPause();
}

}  // namespace orbitwing
