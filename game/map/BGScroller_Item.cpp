/*
 * Moves one backdrop object down its canvas: the manager sets its factor once, then calls Move on
 * each scroll report until the object drops out below.
 */
#include "game/map/BGScroller_Item.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace orbitwing {

ENG_COMPONENT(BGScroller_Item);

void BGScroller_Item::Reflect(eng::Reflector& r) {
    r("trans", trans);
    r("img", img);
}

void BGScroller_Item::OnCreate() {
    if (!trans) trans = node().GetComponent<eng::UiRect>();
    if (!img) img = node().GetComponent<eng::UiImage>();
}

void BGScroller_Item::Setup(float scrollFactor) { scrollFactor_ = scrollFactor; }

void BGScroller_Item::Move(float deltaTime, float amount, float bottom) {
    if (!trans) return;
    eng::Vec2 at = trans->anchoredPosition();
    // With factor 90000, a frame of 0.02 s and amount 0.002 lowers the item by 3.6 canvas units.
    at.y -= deltaTime * amount * scrollFactor_;
    trans->SetAnchoredPosition(at);
    // Gone past the bottom edge with room for its size: back to the pool.
    if (at.y < bottom - trans->sizeDelta().y * 2) node().SetActive(false);
}

}  // namespace orbitwing
