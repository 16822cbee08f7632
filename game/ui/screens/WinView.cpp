/*
 * Presents a won battle and the ways on from it. Setup copies the parameter into p, and the rest
 * of the showing, the doubled gold included, reads that copy. Next and replay differ only in the
 * level they leave in GameGlobalParam before the departure that ResultView carries out. The advert
 * button is not one of those departures and has its own lock in DoubleGold.
 */
#include "game/ui/screens/WinView.h"

#include <algorithm>

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "game/core/GameGlobalParam.h"
#include "game/data/DataAPIController.h"
#include "game/fx/SFXManager.h"
#include "game/services/AdsHelper.h"
#include "game/ui/ConfirmDialogUltis.h"
#include "game/ui/UiText.h"

namespace orbitwing {

ENG_COMPONENT(WinView);

void WinView::Reflect(eng::Reflector& r) {
    ResultView::Reflect(r);
    r("star1", star1);
    r("star2", star2);
    r("star3", star3);
    r("btnAds", btnAds);
    r("btnNext", btnNext);
    r("btnReset", btnReset);
}

// The clamp keeps the count within the three images: 5 gives 3 and -1 gives 0.
int WinView::LitStars(int difficulty) { return std::clamp(difficulty, 0, 3); }

void WinView::OnInit() {
    if (QButton* b = btnAds.get()) b->onClick.Subscribe(*this, [this] { DoubleGold(); });
    // The target is written when the button is pressed, not here: after level 7, LEVEL_GO_TO
    // becomes 8.
    OnDeparture(btnNext, [] {
        GameGlobalParam::moveTo = MoveTo::CHOOSE_LEVEL;
        GameGlobalParam::LEVEL_GO_TO = GameGlobalParam::LEVEL_ID() + 1;
    });
    OnDeparture(btnReset, [] {
        GameGlobalParam::moveTo = MoveTo::CHOOSE_LEVEL;
        GameGlobalParam::LEVEL_GO_TO = GameGlobalParam::LEVEL_ID();
    });
    // Home has no prepare step, so this view changes neither moveTo nor LEVEL_GO_TO for it.
    OnDeparture(btnHome, nullptr);
}

void WinView::Setup(const ViewParam* param) {
    // Without a WinViewParam the default record replaces the last battle's figures, which would
    // otherwise be shown and doubled again.
    if (const auto* w = dynamic_cast<const WinViewParam*>(param)) p = *w;
    else p = WinViewParam{};
    isDoubled = false;
    ShowBattle(p.curShip, p.curScore, p.curGold);
    const int lit = LitStars(static_cast<int>(GameGlobalParam::DIFFICULTY));
    eng::UiImage* stars[] = {star1.get(), star2.get(), star3.get()};
    // With lit = 2, images 0 and 1 get starOn and image 2 gets starOff.
    for (int i = 0; i < 3; ++i)
        if (stars[i]) stars[i]->SetSprite(i < lit ? "starOn" : "starOff");
    // Undoes the lock that a departure from an earlier showing left on these buttons.
    UnlockDepartures();
    if (QButton* b = btnAds.get()) b->interactable = true;
    const bool normal = GameGlobalParam::LEVEL_MODE == Level_Mode::NORMAL;
    if (QButton* b = btnNext.get()) b->node().SetActive(normal);
    if (QButton* b = btnReset.get()) b->node().SetActive(normal);
    // Readiness is read once per showing, so the button does not appear later if an advert loads
    // meanwhile.
    if (QButton* b = btnAds.get()) b->node().SetActive(normal && AdsHelper::IsAdsReady());
    if (QButton* b = btnHome.get()) b->node().SetActive(true);
}

void WinView::OnStartShowView() { SFXManager::ins().PlaySound("win", 1); }

void WinView::OnEndShowView() {
    if (GameGlobalParam::LEVEL_ID() == 5 && GameGlobalParam::LEVEL_MODE == Level_Mode::NORMAL) ConfirmDialogUltis::RateDialog();
}

// The button is locked while the advert plays, so the gold is asked for once; a failed advert frees it.
void WinView::DoubleGold() {
    QButton* b = btnAds.get();
    if (!b || !b->interactable || isDoubled) return;
    b->interactable = false;
    SFXManager::ins().PlayBuy();
    // The view may be gone when the advert ends, so both callbacks go through a Ref and check it.
    eng::Ref<WinView> self = this;
    AdsHelper::OnAdsResult(
        [self] {
            WinView* v = self.get();
            if (!v || v->isDoubled) return;
            v->isDoubled = true;
            // The battle's gold is already in the balance, so one more share doubles it: 300
            // earned adds 300 here and shows 600.
            DataAPIController::ins().UpdateGold(v->p.curGold);
            // Widened before the multiplication, so that twice a large int does not overflow.
            if (eng::Text* t = v->txtGold.get()) t->text = UiText::Int(2 * static_cast<int64_t>(v->p.curGold));
        },
        [self] {
            WinView* v = self.get();
            // A failure reported after a success leaves the button locked.
            if (v && !v->isDoubled)
                if (QButton* ads = v->btnAds.get()) ads->interactable = true;
        });
}

}  // namespace orbitwing
