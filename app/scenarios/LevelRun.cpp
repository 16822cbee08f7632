#include "app/scenarios/LevelRun.h"

#include <cmath>
#include <vector>

#include "app/scenarios/LocalAdverts.h"
#include "engine/app/Engine.h"
#include "engine/object/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/core/GameConstant.h"
#include "game/core/GameGlobalParam.h"
#include "game/core/ScenceConfig.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerMaster.h"
#include "game/services/OrvoSDK.h"
#include "game/ui/BootLoader.h"
#include "game/ui/DialogManager.h"
#include "game/ui/LoadScenceManager.h"
#include "game/ui/ViewIndexNames.h"
#include "game/ui/ViewManager.h"

namespace orbitwing {

std::string LevelRun::Boot(eng::Engine& engine, uint64_t seed, std::function<void()> onBattle) {
    if (!engine.scenes().LoadNow(ScenceConfig::BOOT_SCENCE)) return "the Boot scene did not load";
    BootLoader* boot = eng::World::Current().FindFirst<BootLoader>();
    if (!boot) return "the Boot scene has no BootLoader";
    boot->startInLevel = true;
    adverts_ = &eng::Node::Create("LocalAdverts").AddComponent<LocalAdverts>();
    eng::KeepAcrossLoads(adverts_->node());
    if (OrvoSDK* sdk = OrvoSDK::instance()) sdk->SetImplementation(adverts_);
    LoadScenceManager::ins().OnLoadScenceByNameComplete.Subscribe(
        [seed, onBattle = std::move(onBattle)](const std::string& name) {
            if (name != ScenceConfig::GAME_SCENCE) return;
            // Every battle draws the same stream whatever ran before it in this process.
            GameConstant::rnd.Seed(seed);
            if (onBattle) onBattle();
        });
    return {};
}

bool LevelRun::Replay() {
    LoadScenceManager& scenes = LoadScenceManager::ins();
    if (scenes.isLoading) return false;
    // A player answers whatever the result view opened over it (the rate request after level 5) before
    // going on; left open, it would sit over every later battle.
    if (DialogManager* dialogs = DialogManager::instanceOrNull()) {
        const std::vector<DialogIndex> open = dialogs->showedDialog;
        for (DialogIndex d : open) dialogs->HideDialog(d);
    }
    scenes.LoadByName(ScenceConfig::GAME_SCENCE, ScenceConfig::GAME_SCENCE, nullptr);
    return true;
}

bool LevelRun::ResultShown() {
    const std::string view = ViewName();
    return (view == "WinView" || view == "LoseView") && !ViewManager::ins().IsSwitching();
}

std::string LevelRun::ViewName() {
    ViewManager* views = ViewManager::instanceOrNull();
    BaseView* view = views ? views->GetCurrentView() : nullptr;
    return view ? ViewIndexNames::NameOf(view->viewIndex) : "";
}

LevelFigures LevelRun::Figures(bool ended) {
    LevelFigures f;
    f.level = GameGlobalParam::LEVEL_ID();
    LevelManager* lm = LevelManager::instanceOrNull();
    PlayerMaster* player = PlayerMaster::instanceOrNull();
    if (!lm || !player) return f;
    f.outcome = !ended ? "unfinished" : lm->isWin ? "won" : "lost";
    f.clearSeconds = std::round(static_cast<double>(lm->norm.playTime) * 10) / 10;
    // Every hit the ship takes brings it back through the revive state, except the one that ends a lost
    // battle: the lives left would miss the lives an advert or a win during the offer gave back.
    f.livesLost = player->stat.UsedLife() + (ended && !lm->isWin ? 1 : 0);
    f.gold = !ended ? 0 : lm->isWin ? lm->winViewParam.curGold : lm->loseViewParam.curGold;
    f.score = player->stat.Score();
    return f;
}

}  // namespace orbitwing
