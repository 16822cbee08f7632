/*
 * Fills in the battle's figures and wires the one-way departures of a result view. OnDeparture
 * both subscribes a button and records it in departures_, so the lock at a press and
 * UnlockDepartures cover exactly the registered buttons. A derived view registers its buttons once
 * and calls UnlockDepartures at each showing.
 */
#include "game/ui/screens/ResultView.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteLibrary.h"
#include "game/config/ConfigManager.h"
#include "game/core/QCoreExt.h"
#include "game/fx/SFXManager.h"
#include "game/ui/UiText.h"
#include "game/ui/screens/BattleExit.h"

namespace orbitwing {

void ResultView::Reflect(eng::Reflector& r) {
    BaseView::Reflect(r);
    r("imgShip", imgShip);
    r("txtScore", txtScore);
    r("txtGold", txtGold);
    r("btnHome", btnHome);
}

void ResultView::ShowBattle(int curShip, int curScore, int curGold) {
    if (TextTranslator* t = txtScore.get()) t->SetParam(0, QCoreExt::FormatNumberK(curScore));
    if (eng::Text* t = txtGold.get()) t->text = UiText::Int(curGold);
    if (SpinItemImg* img = imgShip.get()) {
        // An id with no ship row passes a null sprite instead of keeping the last ship's picture.
        const ShipCfR* ship = ConfigManager::ins().ship.Get(curShip);
        img->SetSprite(ship ? eng::SpriteLibrary::Current().Get(ship->Img()) : nullptr);
    }
}

void ResultView::UnlockDepartures() {
    for (eng::Ref<QButton>& b : departures_)
        if (QButton* q = b.get()) q->interactable = true;
}

void ResultView::OnDeparture(eng::Ref<QButton>& button, std::function<void()> prepare) {
    QButton* q = button.get();
    if (!q) return;
    departures_.push_back(button);
    // The handler keeps its own Ref, because `button` is only a reference to the caller's field.
    eng::Ref<QButton> self = q;
    q->onClick.Subscribe(*this, [this, self, prepare = std::move(prepare)] {
        QButton* b = self.get();
        // A press that arrives after the lock ends here, before the sound and the exit.
        if (!b || !b->interactable) return;
        SFXManager::ins().PlayUIYes();
        for (eng::Ref<QButton>& d : departures_)
            if (QButton* x = d.get()) x->interactable = false;
        BattleExit::LeaveResults(prepare);
    });
}

}  // namespace orbitwing
