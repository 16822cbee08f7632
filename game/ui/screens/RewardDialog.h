#pragma once
// The shared dialog (REWARD) that shows what was just received; the granting happens before it opens.
// It shows at most as many rewards as it has frames: a longer list (a big package) is granted whole
// and shown as far as the frames go.
#include <vector>

#include "engine/object/Ref.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/ItemFrame.h"
#include "game/ui/QButton.h"

namespace orbitwing {

class RewardDialog : public BaseDialog {
public:
    eng::Ref<QButton> btnOK;               // closes, live only after the entrance
    std::vector<eng::Ref<ItemFrame>> frames;  // one per reward shown

    void OnInit() override;
    // Sound "win", OK locked, the frames of the rewards shown (numberOfReward 0: all; 1..n of the list:
    // the first n; anything else: none), never more than the frames.
    void Setup(const DialogParam* param) override;
    void OnShowDialog() override;  // OK unlocked

    // How many rewards a parameter shows with `frameCount` frames.
    static int ShownCount(int listSize, int numberOfReward, int frameCount);

    void Reflect(eng::Reflector& r) override;  // BaseDialog's, btnOK, frames
};

}  // namespace orbitwing
