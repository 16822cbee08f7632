/*
 * Handles the menu's side of a scene switch: Setup subscribes to the scene loader once, and each
 * completed load then arrives in OnScenceLoaded. For the menu scene that method sets the backdrop
 * and music, runs ResetAll, and only then picks a view from the login state, the unlocks and
 * moveTo. ResetAll walks the list that Setup gathers, so Setup has to come first.
 * GameGlobalParam::moveTo carries the wanted screen across the load and must be set before the
 * menu scene completes.
 */
#include "game/ui/Buffer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/core/BackdropControl.h"
#include "game/core/GameGlobalParam.h"
#include "game/core/ScenceConfig.h"
#include "game/data/DataAPIController.h"
#include "game/fx/SFXManager.h"
#include "game/ui/LoadScenceManager.h"
#include "game/ui/ViewIndexNames.h"
#include "game/ui/ViewManager.h"

namespace orbitwing {

ENG_COMPONENT(Buffer);

void Buffer::Reflect(eng::Reflector& r) { r("parts", parts); }

void Buffer::Setup() {
    GameGlobalParam::moveTo = MoveTo::HOME;
    if (!setUp_) {
        // Keeps a second Setup from subscribing twice and building the parts again; the lists
        // below are gathered anew at each call.
        setUp_ = true;
        LoadScenceManager::ins().OnLoadScenceByNameComplete.Subscribe(node(), [this](const std::string& name) {
            OnScenceLoaded(name);
        });
        for (const std::string& path : parts)
            if (!eng::Instantiate(path, &node())) eng::Log::Error("Buffer: the part " + path + " is left out");
    }
    resetables.clear();
    owners_.clear();
    std::vector<eng::Component*> components;
    node().GetComponentsInChildren(components, true);
    for (eng::Component* c : components) {
        auto* r = dynamic_cast<IResetable*>(c);
        if (!r || std::find(resetables.begin(), resetables.end(), r) != resetables.end()) continue;
        resetables.push_back(r);
        // Pushed in step with resetables: index i in both lists is the same component, and this
        // Ref tells ResetAll whether the raw pointer may still be called.
        owners_.emplace_back(c);
    }
    node().SetActive(true);
}

void Buffer::ResetAll() {
    if (BackdropControl* backdrop = BackdropControl::current()) backdrop->SetCamera(eng::Camera::Main());
    for (size_t i = 0; i < resetables.size(); ++i)
        if (owners_[i]) resetables[i]->OnReset();
    GameGlobalParam::SetSTART_SHIP(1);
    GameGlobalParam::USED_BOOSTER.clear();
    DataAPIController::ins().FlushData();
}

bool Buffer::CheckUnlock(int stars, int level, bool hardUnlocked, bool nightmareUnlocked, bool bossUnlocked,
                         bool endlessUnlocked) {
    // The limits are strict: with HARD locked, 10 stars give false and 11 give true. With HARD
    // unlocked and NIGHTMARE locked, 20 stars give false and 31 give true.
    const bool difficulty = stars > 10 && (!hardUnlocked || (stars > 30 && !nightmareUnlocked));
    const bool mode = level > 4 && (!bossUnlocked || (level > 7 && !endlessUnlocked));
    return difficulty || mode;
}

bool Buffer::CheckUnlock() {
    DataAPIController& api = DataAPIController::ins();
    return CheckUnlock(api.GetStar(), api.GetCurrentLevel(), api.IsUnlockLevelHard(), api.IsUnlockLevelNightmare(),
                       api.IsUnlockBossMode(), api.IsUnlockEndlessMode());
}

ViewIndex Buffer::ChooseFirstView(bool isTodayRewarded, bool unlockReady, MoveTo moveTo) {
    if (!isTodayRewarded) return ViewIndex::DailyRewardView;
    if (unlockReady) return ViewIndex::MapView;
    switch (moveTo) {
        case MoveTo::CHOOSE_LEVEL: return ViewIndex::ChooseLevelView;
        case MoveTo::UPGRADE: return ViewIndex::UpgradeShipView;
        case MoveTo::BOSS_MODE: return ViewIndex::BossView;
        case MoveTo::ENDLESS_MODE: return ViewIndex::EndlessView;
        case MoveTo::HOME: break;
    }
    return ViewIndex::HomeView;
}

void Buffer::OnScenceLoaded(const std::string& name) {
    if (name != ScenceConfig::BUFFER_SCENCE) {
        // Drops a wish from the previous menu visit; a battle that wants a certain screen
        // afterwards sets moveTo after its own load.
        GameGlobalParam::moveTo = MoveTo::HOME;
        return;
    }
    if (BackdropControl* backdrop = BackdropControl::current()) backdrop->SetBehavior(ScrollerMode::VIEW);
    SFXManager::ins().PlayMusic("bgMenu", 1);
    ResetAll();

    const LoginData* login = DataAPIController::ins().GetLoginData();
    // A missing login record counts as already rewarded, so the calendar stays closed. With 12
    // stars, HARD locked and moveTo at UPGRADE the result is MapView, because an unlock goes
    // before moveTo.
    firstView = ChooseFirstView(login ? login->isTodayRewarded : true, CheckUnlock(), GameGlobalParam::moveTo);
    ViewManager& views = ViewManager::ins();
    if (!views.HasView(firstView)) {
        eng::Log::Info("Menu: " + ViewIndexNames::NameOf(firstView) +
                       " is not in this build yet; the menu stays on the screen it shows");
        return;
    }
    views.SwitchView(firstView);
}

}  // namespace orbitwing
