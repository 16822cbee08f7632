/*
 * Turns pointer events into press state, button events and a tint. An accepted press sets pressed_
 * and armed_ together; the release clears pressed_, and the click that may follow uses up armed_.
 * The tint is worked out anew from the state on press, release and enable, and in every late
 * update.
 */
#include "engine/ui/Button.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

ENG_COMPONENT(Button);

void Button::Reflect(Reflector& r) {
    r("interactable", interactable);
    r("targetGraphic", targetGraphic);
    r("normalColor", normalColor);
    r("pressedColor", pressedColor);
    r("disabledColor", disabledColor);
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::EffectiveInteractable(node()); }

Graphic* Button::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return node().GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEvent& e) {
    armed_ = false;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    pressed_ = armed_ = true;
    ApplyTint();
    onPointerDown.Invoke(e.position);
    Pressed(e.position);
}

void Button::OnPointerUp(const PointerEvent& e) {
    // Interactability is not asked again, so a press accepted before the flag was switched off
    // still gets its release.
    if (!pressed_) return;
    pressed_ = false;
    ApplyTint();
    onPointerUp.Invoke(e.position);
    Released(e.position);
}

void Button::OnPointerClick(const PointerEvent& /*e*/) {
    // Cleared before any check, so one press gives at most one click.
    bool armed = armed_;
    armed_ = false;
    if (!armed || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable() {
    pressed_ = armed_ = false;
    if (Graphic* g = graphic()) g->SetTint(Color::White());
}

void Button::OnLateUpdate() { ApplyTint(); }

void Button::ApplyTint() {
    Graphic* g = graphic();
    if (!g) return;
    g->SetTint(!IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor);
}

}  // namespace eng
