#pragma once
// The real UI canvas with a player in the battle, the battle's parameters at their start values and
// the menu load counted instead of run: the HUD, the battle's dialogs and the result views are driven
// by raising the battle's events and tapping.
#include <string>

#include "engine/object/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/GameGlobalParam.h"
#include "game/player/PlayerMaster.h"
#include "game/ui/ConfirmDialogUltis.h"
#include "tests/game/ui/UiTestWorld.h"

namespace orbitwing::test {

class BattleUiWorld : public UiTestWorld {
public:
    BattleUiWorld() {
        GameGlobalParam::ResetToStartValues();
        eng::Time::setTimeScale(1);
        ConfirmDialogUltis::loadMenuScene = [this] { ++menuLoads; };
        player = &eng::Node::Create("Player").AddComponent<PlayerMaster>();
        player->stat.life = 0;
    }
    ~BattleUiWorld() {
        ConfirmDialogUltis::loadMenuScene = {};
        GameGlobalParam::ResetToStartValues();
    }
    // The element is active in the hierarchy.
    bool Shown(const std::string& path) {
        eng::Node* n = Find(path);
        return n && n->activeInHierarchy();
    }
    // The element's button takes presses.
    bool Live(const std::string& path) {
        eng::Node* n = Find(path);
        eng::Button* b = n ? n->GetComponent<eng::Button>() : nullptr;
        return b && b->interactable;
    }

    PlayerMaster* player = nullptr;
    int menuLoads = 0;
};

}  // namespace orbitwing::test
