/*
 * Shows a list of rewards in a fixed set of frames. Setup hides every frame before filling the
 * first ones, so nothing remains from an earlier opening. OK is locked from Setup until
 * OnShowDialog and again from its first press, so one showing sends a single close request through
 * it.
 */
#include "game/ui/screens/RewardDialog.h"

#include <algorithm>

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "game/fx/SFXManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/RewardDialogParam.h"

namespace orbitwing {

ENG_COMPONENT(RewardDialog);

void RewardDialog::Reflect(eng::Reflector& r) {
    BaseDialog::Reflect(r);
    r("btnOK", btnOK);
    r("frames", frames);
}

// With 4 frames and a list of 6, numberOfReward 0 gives min(6, 4) = 4 and 2 gives 2, while 7 or -1
// is out of range and gives 0.
int RewardDialog::ShownCount(int listSize, int numberOfReward, int frameCount) {
    int n = numberOfReward == 0 ? listSize : (numberOfReward >= 1 && numberOfReward <= listSize ? numberOfReward : 0);
    return std::min(n, frameCount);
}

void RewardDialog::OnInit() {
    if (QButton* b = btnOK.get())
        b->onClick.Subscribe(*this, [this] {
            QButton* ok = btnOK.get();
            if (!ok || !ok->interactable) return;
            ok->interactable = false;
            SFXManager::ins().PlayUIYes();
            DialogManager::ins().HideDialog(DialogIndex::REWARD);
        });
}

void RewardDialog::Setup(const DialogParam* param) {
    SFXManager::ins().PlaySound("win", 1);
    if (QButton* b = btnOK.get()) b->interactable = false;
    for (auto& f : frames)
        if (ItemFrame* frame = f.get()) frame->node().SetActive(false);
    // A null parameter or one of another type leaves the dialog open with all frames hidden.
    const auto* p = dynamic_cast<const RewardDialogParam*>(param);
    if (!p) return;
    const int n = ShownCount(static_cast<int>(p->rewardParams.size()), p->numberOfReward, static_cast<int>(frames.size()));
    for (int i = 0; i < n; ++i) {
        // ShownCount keeps n within both sizes, so the same i fits the list and the frames. The
        // reward of an unset frame is skipped, not moved to the next one.
        ItemFrame* frame = frames[static_cast<size_t>(i)].get();
        if (!frame) continue;
        frame->node().SetActive(true);
        frame->SetReward(p->rewardParams[static_cast<size_t>(i)]);
    }
}

void RewardDialog::OnShowDialog() {
    if (QButton* b = btnOK.get()) b->interactable = true;
}

}  // namespace orbitwing
