/*
 * Assembles the UI canvas from templates in two stages. Build instantiates the canvas, reads the
 * panel lists from the UiPanels component on its root and creates the panels under their parents.
 * BuildAndInit then lets the managers on that same root register what was created.
 */
#include "game/ui/UiPanels.h"

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"

namespace orbitwing {

ENG_COMPONENT(UiPanels);

void UiPanels::Reflect(eng::Reflector& r) {
    r("views", views);
    r("dialogs", dialogs);
    r("viewsParent", viewsParent);
    r("dialogsParent", dialogsParent);
}

eng::Node* UiPanels::Build(const std::string& canvasTemplate) {
    eng::Node* root = eng::Instantiate(canvasTemplate);
    if (!root) return nullptr;
    UiPanels* panels = root->GetComponent<UiPanels>();
    if (!panels) {
        // Without the component there are no lists to read, so the caller gets the canvas with
        // only what its own template holds.
        eng::Log::Error("UI canvas " + canvasTemplate + " has no panel list");
        return root;
    }
    // An unset parent falls back to the canvas root, so the panels are still created under the
    // canvas.
    eng::Node* viewParent = panels->viewsParent ? panels->viewsParent.get() : root;
    eng::Node* dialogParent = panels->dialogsParent ? panels->dialogsParent.get() : root;
    for (const std::string& path : panels->views)
        if (!eng::Instantiate(path, viewParent)) eng::Log::Error("UI canvas: the view " + path + " is left out");
    for (const std::string& path : panels->dialogs)
        if (!eng::Instantiate(path, dialogParent)) eng::Log::Error("UI canvas: the dialog " + path + " is left out");
    eng::KeepAcrossLoads(*root);
    return root;
}

eng::Node* UiPanels::BuildAndInit(const std::string& canvasTemplate) {
    eng::Node* root = Build(canvasTemplate);
    if (!root) return nullptr;
    // Must come after Build: Init registers the views it finds below the node at that moment, and
    // one added later would be unknown to GetView.
    if (ViewManager* vm = root->GetComponent<ViewManager>()) vm->Init();
    if (DialogManager* dm = root->GetComponent<DialogManager>()) dm->Init();
    return root;
}

}  // namespace orbitwing
