#pragma once
// What the two result views share: the ship that flew, the score in the short form, the gold the battle
// gave (already added to the player), and the departure to the menu. A departure is one-way: the first
// press locks every departure button, so a second press, on the same button or another, does nothing.
#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseView.h"
#include "game/ui/QButton.h"
#include "game/ui/SpinItemImg.h"
#include "game/ui/TextTranslator.h"

namespace orbitwing {

class ResultView : public BaseView {
public:
    eng::Ref<SpinItemImg> imgShip;      // the ship's picture
    eng::Ref<TextTranslator> txtScore;  // "SCORE 12.5K"
    eng::Ref<eng::Text> txtGold;        // gold of the battle
    eng::Ref<QButton> btnHome;          // back to the home view, always shown

    void Reflect(eng::Reflector& r) override;  // BaseView's and the references above

protected:
    // Score, gold and ship picture of the battle.
    void ShowBattle(int curShip, int curScore, int curGold);
    // Every departure button shown live again.
    void UnlockDepartures();
    // Subscribes `button` to leave for the menu: confirm sound, every departure locked, the interstitial,
    // then `prepare` (where the menu opens), the blank view and the menu scene.
    void OnDeparture(eng::Ref<QButton>& button, std::function<void()> prepare);

private:
    std::vector<eng::Ref<QButton>> departures_;  // filled by OnDeparture
};

}  // namespace orbitwing
