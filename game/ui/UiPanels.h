#pragma once
// The one UI canvas of the game, kept across scenes: portrait, laid out at 1080 x 1920 and scaled to
// the screen. Its template ("ui/UICanvas") holds the managers, the resource top bar and this list of
// panel templates; Build makes the canvas and every panel under it, so a new screen is a new template
// and one more line in the list, never code that places it.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace eng {
class Node;
}

namespace orbitwing {

class UiPanels : public eng::Behaviour {
public:
    std::vector<std::string> views;       // view templates, drawn in this order under viewsParent
    std::vector<std::string> dialogs;     // dialog templates, over the views and the top bar
    eng::Ref<eng::Node> viewsParent;      // where the views go
    eng::Ref<eng::Node> dialogsParent;    // where the dialogs go

    // Makes the canvas from its template and every listed panel under it, kept across scene loads;
    // none (logged) when the canvas template is missing. Panels that fail to load are logged and skipped.
    static eng::Node* Build(const std::string& canvasTemplate = "ui/UICanvas");
    // Build, then the boot's registration: ViewManager::Init and DialogManager::Init.
    static eng::Node* BuildAndInit(const std::string& canvasTemplate = "ui/UICanvas");

    void Reflect(eng::Reflector& r) override;  // views, dialogs, viewsParent, dialogsParent
};

}  // namespace orbitwing
