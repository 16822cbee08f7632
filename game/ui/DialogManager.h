#pragma once
// Owns the dialogs; any number may be open at once, each at most once. Opening an open dialog does
// nothing (not even its Setup or callback). A dialog counts as closed from the start of its exit; one
// reopened during that exit cuts the exit short and ends open. The last opened draws on top.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "game/core/SingletonMono.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/DialogIndex.h"
#include "game/ui/DialogParam.h"

namespace orbitwing {

class DialogManager : public SingletonMono<DialogManager> {
public:
    std::map<DialogIndex, eng::Ref<BaseDialog>> dicDialog;  // filled by Init
    std::vector<DialogIndex> showedDialog;                  // open now, in opening order

    // Registers every dialog among the active nodes below, in pre-order, and runs its Init.
    void Init();
    // Opens the dialog unless it is open; callback runs when its entrance has finished.
    void ShowDialog(DialogIndex dialogIndex, std::shared_ptr<const DialogParam> dialogParam = nullptr,
                    std::function<void()> callback = {});
    // Closes the dialog: it plays its exit and is deactivated at the end (also when it was not open).
    void HideDialog(DialogIndex dialogIndex);
    // The registered dialog, or none (logged).
    BaseDialog* GetDialog(DialogIndex dialogIndex) const;
    // Whether the dialog is open.
    bool IsShowing(DialogIndex dialogIndex) const;
};

}  // namespace orbitwing
