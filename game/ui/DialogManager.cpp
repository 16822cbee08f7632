/*
 * Maps each DialogIndex to its dialog and keeps the list of those open. Init must run before the
 * first ShowDialog, because an index that is not registered is only logged and ignored. Showing
 * activates the node, fills it through Setup and then sends the entrance message; hiding sends the
 * exit message and leaves the deactivation to that message's callback.
 */
#include "game/ui/DialogManager.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "game/core/GameUltis.h"
#include "game/ui/RewardDialogParam.h"

namespace orbitwing {

ENG_COMPONENT(DialogManager);

void DialogManager::Init() {
    std::vector<BaseDialog*> dialogs;
    node().GetComponentsInChildren(dialogs);
    for (BaseDialog* d : dialogs) {
        // Tests count first, because operator[] alone would insert an empty entry for an index not
        // seen before.
        if (dicDialog.count(d->dialogIndex) && dicDialog[d->dialogIndex])
            eng::Log::Error("DialogManager: two dialogs carry the index " + std::to_string(static_cast<int>(d->dialogIndex)) +
                            " (" + dicDialog[d->dialogIndex]->node().name() + ", " + d->node().name() + "); the later wins");
        dicDialog[d->dialogIndex] = d;
        d->Init();
    }
    // The shop's grants end in the reward dialog.
    GameUltis::SetRewardPresenter([](const std::vector<RewardParam>& rewards) {
        // Takes a copy: the list passed in is a shared one that the next offer clears and refills.
        auto p = std::make_shared<RewardDialogParam>();
        p->rewardParams = rewards;
        DialogManager::ins().ShowDialog(DialogIndex::REWARD, p);
    });
}

BaseDialog* DialogManager::GetDialog(DialogIndex dialogIndex) const {
    auto it = dicDialog.find(dialogIndex);
    BaseDialog* d = it == dicDialog.end() ? nullptr : it->second.get();
    if (!d) eng::Log::Error("DialogManager: no dialog carries the index " + std::to_string(static_cast<int>(dialogIndex)));
    return d;
}

bool DialogManager::IsShowing(DialogIndex dialogIndex) const {
    return std::find(showedDialog.begin(), showedDialog.end(), dialogIndex) != showedDialog.end();
}

void DialogManager::ShowDialog(DialogIndex dialogIndex, std::shared_ptr<const DialogParam> dialogParam,
                               std::function<void()> callback) {
    if (IsShowing(dialogIndex)) return;
    BaseDialog* dialog = GetDialog(dialogIndex);
    if (!dialog) return;
    dialog->node().SetActive(true);
    dialog->node().transform().SetAsLastSibling();
    // Setup gets a bare pointer that this call keeps alive only until it returns; a dialog that
    // reads it later depends on the caller still owning the record.
    dialog->Setup(dialogParam.get());
    // The entrance stops an exit still playing, so its deactivation never comes.
    UiMessage::Send(dialog->node(), "ShowDialog", DialogCallBack{std::move(callback)});
    showedDialog.push_back(dialogIndex);
}

void DialogManager::HideDialog(DialogIndex dialogIndex) {
    BaseDialog* dialog = GetDialog(dialogIndex);
    if (!dialog) return;
    eng::Ref<BaseDialog> ref = dialog;
    // Runs when the exit has ended, by which time the dialog may have been destroyed, so the
    // callback holds a Ref and not a pointer.
    UiMessage::Send(dialog->node(), "HideDialog", DialogCallBack{[ref] {
                        if (BaseDialog* d = ref.get()) d->node().SetActive(false);
                    }});
    showedDialog.erase(std::remove(showedDialog.begin(), showedDialog.end(), dialogIndex), showedDialog.end());
}

}  // namespace orbitwing
