/*
 * Runs one revive offer from Setup until the dialog closes. Both buttons pass Open and then Lock
 * before they spend gold or start an advert, and both end in Grant, whose flag makes every later
 * Open check fail. The gold path finishes within the press, while the advert path finishes in one
 * of two callbacks: success grants the life, failure unlocks the buttons.
 */
#include "game/ui/screens/ReviveDialog.h"

#include <cmath>

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/data/DataAPIController.h"
#include "game/fx/SFXManager.h"
#include "game/services/AdsHelper.h"
#include "game/ui/DialogManager.h"
#include "game/ui/UiText.h"
#include "game/ui/screens/BattleExit.h"

namespace orbitwing {

ENG_COMPONENT(ReviveDialog);

void ReviveDialog::Reflect(eng::Reflector& r) {
    BaseDialog::Reflect(r);
    r("btnGold", btnGold);
    r("btnAds", btnAds);
    r("txtCount", txtCount);
    r("txtGold", txtGold);
}

// The ceiling holds each number until its second is used up: 0.5 s gives ceil(4.6) = 5 and 4.5 s
// gives ceil(0.6) = 1. It stays at 1 or more before 5.1 s, so OnUpdate writes the final "0"
// itself.
int ReviveDialog::CountdownNumber(float elapsed) { return static_cast<int>(std::ceil(kCountdownTime - elapsed)); }

void ReviveDialog::Lock() {
    if (QButton* b = btnGold.get()) b->interactable = false;
    if (QButton* b = btnAds.get()) b->interactable = false;
}

bool ReviveDialog::Open() const { return !granted && DialogManager::ins().IsShowing(DialogIndex::REVIVE); }

void ReviveDialog::Unlock() {
    // A failed advert can report after the countdown has closed the dialog; the buttons then stay
    // locked.
    if (!Open()) return;
    // Compared afresh, since the balance may have changed while the advert ran.
    if (QButton* b = btnGold.get()) b->interactable = DataAPIController::ins().GetGold() >= kRevivePrice;
    if (QButton* b = btnAds.get()) b->interactable = true;
}

void ReviveDialog::Grant() {
    if (granted) return;
    // Set before the life is added, so a repeated call returns at the check above.
    granted = true;
    BattleExit::AddLife(1);
    DialogManager::ins().HideDialog(DialogIndex::REVIVE);
}

void ReviveDialog::OnInit() {
    if (eng::Text* t = txtGold.get()) t->text = UiText::Int(kRevivePrice);
    if (QButton* b = btnGold.get())
        b->onClick.Subscribe(*this, [this] {
            // The gold is checked again at the press: it may have changed since the dialog opened.
            if (!Open() || DataAPIController::ins().GetGold() < kRevivePrice) return;
            // Lock, charge and grant happen in one call, so the price is taken once for the one
            // life.
            Lock();
            SFXManager::ins().PlayBuy();
            DataAPIController::ins().UpdateGold(-kRevivePrice);
            Grant();
        });
    if (QButton* b = btnAds.get())
        b->onClick.Subscribe(*this, [this] {
            if (!Open()) return;
            Lock();
            SFXManager::ins().PlayUIYes();
            // The callbacks hold a Ref instead of `this`, and do nothing if the dialog no longer
            // exists when the advert ends.
            eng::Ref<ReviveDialog> self = this;
            AdsHelper::OnAdsResult(
                [self] {
                    if (ReviveDialog* d = self.get()) d->Grant();
                },
                [self] {
                    if (ReviveDialog* d = self.get()) d->Unlock();
                });
        });
}

void ReviveDialog::Setup(const DialogParam*) {
    SFXManager::ins().PlayUIOpen();
    // These three fields still hold the last opening's values; isDone left true would keep
    // OnUpdate from counting at all.
    timeCount = 0;
    isDone = false;
    granted = false;
    if (eng::Text* t = txtCount.get()) t->text = "5";
    if (QButton* b = btnGold.get()) b->interactable = DataAPIController::ins().GetGold() >= kRevivePrice;
    if (QButton* b = btnAds.get()) {
        b->interactable = true;
        // Readiness is read only here, so an advert that loads later does not bring the button up
        // during this opening.
        b->node().SetActive(AdsHelper::IsAdsReady());
    }
}

void ReviveDialog::OnUpdate() {
    if (isDone) return;
    timeCount += eng::Time::deltaTime();
    eng::Text* t = txtCount.get();
    if (timeCount >= kCountdownTime) {
        timeCount = 0;
        // Keeps the following frames from hiding the dialog a second time while it closes.
        isDone = true;
        DialogManager::ins().HideDialog(DialogIndex::REVIVE);
        if (t) t->text = "0";
    } else if (t) {
        t->text = UiText::Int(CountdownNumber(timeCount));
    }
}

}  // namespace orbitwing
