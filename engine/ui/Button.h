#pragma once
// A pressable control. While interactable (its own flag and every canvas group above it) it reports
// the press and release with the pointer's screen position and a click when released over it; a
// press while not interactable is ignored from start to end. Its target graphic is tinted by state.
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Button : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // tinted by state; none: the graphic on the button's own node
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    Event<> onClick;
    Event<Vec2> onPointerDown;  // screen position of the press
    Event<Vec2> onPointerUp;    // screen position of the release, wherever it is

    // Own flag and every enabled canvas group above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    Graphic* graphic() const;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;  // keeps the tint in step with state changes made anywhere
    void Reflect(Reflector& r) override;

protected:
    // Hooks for derived controls, run after the events above fire.
    virtual void Pressed(Vec2 /*screen*/) {}
    virtual void Released(Vec2 /*screen*/) {}

private:
    void ApplyTint();
    bool pressed_ = false;  // a press accepted while interactable, not yet released
    bool armed_ = false;    // that press may still end in a click
};

}  // namespace eng
