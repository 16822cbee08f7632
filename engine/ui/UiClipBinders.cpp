/*
 * Maps property names from animation clips to setters that write UI components. Static
 * initialisation registers Bind with ClipPlayer. Bind looks the component up on the target node
 * once and returns a setter that checks its Ref at each write.
 */
#include "engine/ui/UiClipBinders.h"

#include <string_view>

#include "engine/anim/ClipPlayer.h"
#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace eng {
namespace {

// A setter writing one float through a component that may be gone by the time the clip plays.
template <class C, class Fn>
Clip::Setter Through(C* component, Fn write) {
    // An empty setter means there is nothing to write, the same result Bind gives for an unknown
    // property.
    if (!component) return {};
    Ref<C> ref(component);
    return [ref, write](float v) {
        if (C* c = ref.get()) write(*c, v);
    };
}

// The position and size setters re-read the other axis at each write, so separate x and y curves
// combine: with y at 20, writing x = 5 sets (5, 20). Names must match exactly, case included.
Clip::Setter Bind(Node& target, std::string_view property) {
    if (property == "anchoredPosition.x")
        return Through(target.GetComponent<UiRect>(), [](UiRect& r, float v) { r.SetAnchoredPosition({v, r.anchoredPosition().y}); });
    if (property == "anchoredPosition.y")
        return Through(target.GetComponent<UiRect>(), [](UiRect& r, float v) { r.SetAnchoredPosition({r.anchoredPosition().x, v}); });
    if (property == "sizeDelta.x")
        return Through(target.GetComponent<UiRect>(), [](UiRect& r, float v) { r.SetSizeDelta({v, r.sizeDelta().y}); });
    if (property == "sizeDelta.y")
        return Through(target.GetComponent<UiRect>(), [](UiRect& r, float v) { r.SetSizeDelta({r.sizeDelta().x, v}); });
    if (property == "alpha") return Through(target.GetComponent<CanvasGroup>(), [](CanvasGroup& g, float v) { g.alpha = v; });
    if (property == "color.r") return Through(target.GetComponent<Graphic>(), [](Graphic& g, float v) { g.color.r = v; });
    if (property == "color.g") return Through(target.GetComponent<Graphic>(), [](Graphic& g, float v) { g.color.g = v; });
    if (property == "color.b") return Through(target.GetComponent<Graphic>(), [](Graphic& g, float v) { g.color.b = v; });
    if (property == "color.a") return Through(target.GetComponent<Graphic>(), [](Graphic& g, float v) { g.color.a = v; });
    return {};
}

// Initialising this constant runs the registration; the local static in Install keeps further
// calls from adding Bind twice.
const bool kInstalled = UiClipBinders::Install();

}  // namespace

bool UiClipBinders::Install() {
    static const bool once = [] {
        ClipPlayer::AddBinder(&Bind);
        return true;
    }();
    return once;
}

}  // namespace eng
