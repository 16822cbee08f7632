#pragma once
// A headless game world with the tables, the player data, a recording advert service and the real UI
// canvas built from its templates, as the boot leaves it; taps reach elements by path or name.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/Node.h"
#include "engine/time/Time.h"
#include "game/fx/SpriteRecipes.h"
#include "engine/render/RenderSystem.h"
#include "engine/app/Engine.h"
#include "game/services/OrvoSDK.h"
#include "game/ui/DialogManager.h"
#include "game/ui/UiLocator.h"
#include "game/ui/UiPanels.h"
#include "game/ui/ViewManager.h"
#include "tests/game/data/DataTestWorld.h"
#include "tests/game/services/RecordingOrvo.h"

namespace orbitwing::test {

class UiTestWorld : public DataTestWorld {
public:
    UiTestWorld() {
        eng::SpriteLibrary& lib = host().engine().renderSystem().sprites();
        if (lib.catalogue().Size() == 0) SpriteRecipes::RegisterAll(lib.catalogue());
        OrvoSDK& sdk = eng::Node::Create("OrvoSDK").AddComponent<OrvoSDK>();
        orvo = &eng::Node::Create("OrvoImpl").AddComponent<RecordingOrvo>();
        sdk.SetImplementation(orvo);
        ui = UiPanels::BuildAndInit();
        EXPECT_NE(ui, nullptr);
        host().Frame();
    }
    ViewManager& views() { return ViewManager::ins(); }
    DialogManager& dialogs() { return DialogManager::ins(); }
    eng::Node* Find(const std::string& pathOrName) { return ui ? UiLocator::Find(*ui, pathOrName) : nullptr; }
    // Taps the centre of the element; false when it is not there.
    bool Tap(const std::string& pathOrName) {
        eng::Node* n = Find(pathOrName);
        eng::Vec2 at;
        if (!n || !UiLocator::ScreenCentre(*n, at)) return false;
        host().Tap(at);
        host().Frame();
        return true;
    }
    // The text of the element's Text component, "" when none.
    std::string TextOf(const std::string& pathOrName) {
        eng::Node* n = Find(pathOrName);
        eng::Text* t = n ? n->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : std::string();
    }
    void Seconds(double s) { host().Seconds(s); }

    RecordingOrvo* orvo = nullptr;
    eng::Node* ui = nullptr;
};

}  // namespace orbitwing::test
