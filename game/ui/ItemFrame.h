#pragma once
// One reward tile: the reward's icon and "+amount" in the short number form.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/core/RewardParam.h"
#include "game/ui/SpinItemImg.h"
#include "game/ui/SpinItemText.h"

namespace orbitwing {

class ItemFrame : public eng::Behaviour {
public:
    eng::Ref<SpinItemImg> img;      // the icon
    eng::Ref<SpinItemText> amount;  // "+1K"

    // The icon of (rewardType, param) and "+" with count in the short form.
    void SetReward(int rewardType, int param, int count);
    // The same, the amount text shown only when the amount is not 0.
    void SetReward(const RewardParam& p);

    void Reflect(eng::Reflector& r) override;  // img, amount
};

}  // namespace orbitwing
