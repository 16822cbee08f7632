/*
 * Shows a lost battle's result and offers the ways out of it. OnInit gives ResultView's
 * OnDeparture an action per button that sets where the menu opens, and Setup fills in the figures
 * and picks the buttons for the battle mode.
 */
#include "game/ui/screens/LoseView.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "game/core/GameGlobalParam.h"
#include "game/fx/SFXManager.h"

namespace orbitwing {

ENG_COMPONENT(LoseView);

void LoseView::Reflect(eng::Reflector& r) {
    ResultView::Reflect(r);
    r("btnUpgrade", btnUpgrade);
    r("btnTryagain", btnTryagain);
    r("btnReset", btnReset);
}

void LoseView::OnInit() {
    // The level is read when the action runs, not here, so one subscription serves whichever level
    // was lost.
    auto retry = [] {
        GameGlobalParam::moveTo = MoveTo::CHOOSE_LEVEL;
        GameGlobalParam::LEVEL_GO_TO = GameGlobalParam::LEVEL_ID();
    };
    OnDeparture(btnReset, retry);
    OnDeparture(btnTryagain, retry);
    // Home passes no action and so leaves moveTo as it is.
    OnDeparture(btnHome, nullptr);
    OnDeparture(btnUpgrade, [] { GameGlobalParam::moveTo = MoveTo::UPGRADE; });
}

void LoseView::Setup(const ViewParam* param) {
    if (const auto* l = dynamic_cast<const LoseViewParam*>(param)) p = *l;
    else p = LoseViewParam{};
    // p was reset to defaults if the param was of another type, so no earlier battle's figures
    // show here.
    ShowBattle(p.curShip, p.curScore, p.curGold);
    UnlockDepartures();
    const bool normal = GameGlobalParam::LEVEL_MODE == Level_Mode::NORMAL;
    // In the boss, endless and tutorial modes, home is the one button of these four left showing.
    for (eng::Ref<QButton>* b : {&btnUpgrade, &btnTryagain, &btnReset})
        if (QButton* q = b->get()) q->node().SetActive(normal);
    if (QButton* q = btnHome.get()) q->node().SetActive(true);
}

void LoseView::OnStartShowView() {
    SFXManager::ins().StopMusic();
    SFXManager::ins().PlaySound("lose", 1);
}

}  // namespace orbitwing
