/*
 * Fills a reward tile by handing a sprite to its icon and a formatted count to its text; a missing
 * icon or text is skipped.
 */
#include "game/ui/ItemFrame.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "game/core/GameUltis.h"
#include "game/core/QCoreExt.h"
#include "game/fx/SpriteLib.h"

namespace orbitwing {

ENG_COMPONENT(ItemFrame);

void ItemFrame::Reflect(eng::Reflector& r) {
    r("img", img);
    r("amount", amount);
}

void ItemFrame::SetReward(int rewardType, int param, int count) {
    std::string name = GameUltis::GetSpriteName(static_cast<RewardType>(rewardType), param);
    // An empty name passes a null sprite, which makes SpinItemImg disable its image.
    if (SpinItemImg* i = img.get()) i->SetSprite(name.empty() ? nullptr : SpriteLib::ins().Get(name));
    if (SpinItemText* a = amount.get())
        if (eng::Text* t = a->Text()) t->text = "+" + QCoreExt::FormatNumberK(count);
}

// Switches the amount's node both ways, so a tile reused after a zero amount shows its text again.
void ItemFrame::SetReward(const RewardParam& p) {
    SetReward(static_cast<int>(p.rewardType), p.param, p.amount);
    if (SpinItemText* a = amount.get()) a->node().SetActive(p.amount != 0);
}

}  // namespace orbitwing
