#pragma once
// The won battle (WinView): the ship, one to three lit stars for the difficulty, the score, the gold,
// and in normal mode the next level, play again and (while an advert is ready) doubling the gold once.
// Normal level 5 asks for a rating once the view has entered.
#include "engine/object/Ref.h"
#include "engine/ui/UiImage.h"
#include "game/ui/WinViewParam.h"
#include "game/ui/screens/ResultView.h"

namespace orbitwing {

class WinView : public ResultView {
public:
    eng::Ref<eng::UiImage> star1;
    eng::Ref<eng::UiImage> star2;
    eng::Ref<eng::UiImage> star3;
    eng::Ref<QButton> btnAds;    // doubles the gold after a rewarded advert, once
    eng::Ref<QButton> btnNext;   // the next level's choice
    eng::Ref<QButton> btnReset;  // this level's choice again
    WinViewParam p;
    bool isDoubled = false;      // this showing has doubled its gold

    void OnInit() override;
    void Setup(const ViewParam* param) override;
    void OnStartShowView() override;  // the fanfare
    void OnEndShowView() override;    // normal level 5: the rate prompt

    // Lit stars for a difficulty: 1 normal, 2 hard, 3 nightmare (clamped to 0..3).
    static int LitStars(int difficulty);

    void Reflect(eng::Reflector& r) override;  // ResultView's and the references above

private:
    void DoubleGold();
};

}  // namespace orbitwing
