/*
 * Turns reported battle scroll into drifting objects. Setup has to come first: it fills the pool,
 * measures the canvas and subscribes to the event. Each report then moves the active items and
 * adds to a running total, which brings in another item once it reaches amountPerSpawn. The event
 * is kept by pointer, so it must still exist when OnDestroy unsubscribes.
 */
#include "game/map/BGScroller_ItemManager.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "engine/ui/UiImage.h"

namespace orbitwing {

ENG_COMPONENT(BGScroller_ItemManager);

void BGScroller_ItemManager::Reflect(eng::Reflector& r) {
    r("canvasRectTrans", canvasRectTrans);
    r("fadeColor", fadeColor);
    r("itemTemplate", itemTemplate);
    r("bigObjSpriteBlur", bigObjSpriteBlur);
    r("bigObjSprite", bigObjSprite);
    r("amountPerSpawn", amountPerSpawn);
}

void BGScroller_ItemManager::Setup(eng::Event<float>& onScrollAmount) {
    bigObj_ = TK_Local_Pool<BGScroller_Item>(itemTemplate, kPoolSize, &node());
    // An item's factor starts at 0, so without this pass it would never move.
    for (const eng::Ref<BGScroller_Item>& item : bigObj_.list())
        if (item) item->Setup(kScrollFactor);
    if (canvasRectTrans) {
        const eng::Rect rect = canvasRectTrans->rect();
        top = rect.h;
        horizontal = rect.w * 0.5f;
    }
    source_ = &onScrollAmount;
    subscription_ = onScrollAmount.Subscribe(node(), [this](float amount) { OnScroll(amount); });
}

void BGScroller_ItemManager::OnDestroy() {
    if (source_) source_->Unsubscribe(subscription_);
    source_ = nullptr;
}

void BGScroller_ItemManager::OnScroll(float amount) {
    // Scroll reported while this is off is dropped, not saved up for later.
    if (!isActiveAndEnabled()) return;
    const float deltaTime = eng::Time::deltaTime();
    const float bottom = -top;
    for (const eng::Ref<BGScroller_Item>& item : bigObj_.list())
        if (item && item->node().activeSelf()) item->Move(deltaTime, amount, bottom);
    curAmount += amount;
    if (curAmount < amountPerSpawn) return;
    // The surplus is discarded: with a threshold of 1, a total of 1.3 restarts at 0, and one
    // report spawns at most one item.
    curAmount = 0;
    SpawnOne();
}

void BGScroller_ItemManager::SpawnOne() {
    const int count = static_cast<int>(bigObjSpriteBlur.size() + bigObjSprite.size());
    if (count == 0) return;
    eng::Rng& rnd = rnd_;
    // One draw covers both lists laid end to end: with 3 blurred and 2 sharp sprites, index 4
    // gives bigObjSprite[1].
    const int index = rnd.Range(0, count);
    const bool blurred = index < static_cast<int>(bigObjSpriteBlur.size());
    const std::string& sprite =
        blurred ? bigObjSpriteBlur[static_cast<size_t>(index)] : bigObjSprite[static_cast<size_t>(index) - bigObjSpriteBlur.size()];
    const float sizeFactor = static_cast<float>(rnd.RangeInclusive(2, 3));
    BGScroller_Item* item = bigObj_.Spawn();
    if (!item || !item->trans || !item->img) return;
    item->img->SetSprite(sprite);
    item->img->color = blurred ? eng::Color::White() : fadeColor;
    // Needs the new sprite in place, and renews the size that Move tests at the bottom edge.
    item->img->SetNativeSize();
    const float x = rnd.Range(-horizontal, horizontal);
    item->trans->SetAnchoredPosition({x, top});
    // Read after the anchored position is set, so that only z changes here.
    eng::Vec3 pos = item->node().transform().localPosition();
    item->node().transform().SetLocalPosition({pos.x, pos.y, -1});
    const float flip = rnd.Range(0, 2) == 0 ? -1.0f : 1.0f;
    item->node().transform().SetLocalScale({flip * sizeFactor, sizeFactor, 1});
}

}  // namespace orbitwing
