#pragma once
// The battle HUD (IngameView): level and difficulty, score, coins picked up, weapon level and lives
// follow the battle's events; a banner fades in, holds and fades out when a wave starts (the boss
// alert instead on a boss wave); the rocket and shield boosters taken into the battle can each be fired
// once; pause opens the pause dialog, and so do Escape and the window losing focus.
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/StartWaveParam.h"
#include "game/ui/BaseView.h"
#include "game/ui/QButton.h"
#include "game/ui/TextTranslator.h"
#include "game/ui/screens/BossAlert.h"

namespace orbitwing {

class IngameView : public BaseView {
public:
    eng::Ref<TextTranslator> txtLevel;        // "LEVEL n" (in endless: the wave)
    eng::Ref<TextTranslator> txtMode;         // the difficulty's name
    eng::Ref<TextTranslator> txtScore;        // "SCORE n"
    eng::Ref<TextTranslator> txtBonus;        // coins picked up
    eng::Ref<TextTranslator> txtStartWave;    // banner "LEVEL n - WAVE w/m"
    eng::Ref<TextTranslator> txtFinalWave;    // banner of the last wave
    eng::Ref<TextTranslator> txtEndlessWave;  // banner "WAVE w" of endless mode
    eng::Ref<eng::Text> txtUpgrade;           // weapon level, "MAX" at the ship's maximum
    eng::Ref<eng::Text> txtLife;              // lives left
    eng::Ref<QButton> btnBomb;                // the rocket booster, once per battle
    eng::Ref<QButton> btnShield;              // the shield booster, once per battle
    eng::Ref<QButton> btnPause;               // opens the pause dialog
    eng::Ref<BossAlert> bossAlert;

    // The wave banner's fade, owned by the view: 0 fade in, 1 hold, 2 fade out.
    float timeCount = 0;
    int stage = 0;
    bool isFade = false;
    float fadeTime = 1;        // seconds of each fade
    float waitTime = 2;        // seconds the banner holds
    float interpolate = 0;     // the banner's opacity now
    eng::Ref<TextTranslator> fadeText;  // the banner fading now

    void OnInit() override;                   // the alert off, the listeners and the buttons
    void Setup(const ViewParam* p) override;  // texts and boosters for the battle (IngameViewParam)
    void OnEndHideView() override;            // the resource top bar comes back
    void OnUpdate() override;                 // Escape pauses
    void OnAppFocus(bool focused) override;   // losing focus pauses

    // The wave banner or boss alert of a starting wave, by the battle mode.
    void OnStartWave(const StartWaveParam& s);
    // One step of the banner fade after `dt` seconds; false once it has faded out.
    bool FadeStep(float dt);

    void Reflect(eng::Reflector& r) override;  // BaseView's, the references, fadeTime, waitTime

private:
    eng::Routine BannerFade();
    void StartFade(TextTranslator& banner);
    void ShowPause();
    void SetBannerAlpha(float a);
    eng::RoutineHandle fadeRoutine_;
};

}  // namespace orbitwing
