#pragma once
// Something a canvas draws and taps can hit: a colour (its alpha included), whether it takes taps, and
// a tint that controls such as buttons lay over it (pressed, disabled) without touching its colour.
#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"

namespace eng {

class UiRect;

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;  // false: taps go through to what lies below

    // The rectangle it fills; none when the node has no UiRect (then it draws and takes nothing).
    UiRect* rect() const;
    // Multiplies the colour when drawn; set by the control that owns this graphic.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // colour × tint: what reaches the canvas before canvas groups fade it.
    Color drawColor() const { return color * tint_; }
    // Whether a point of its own space counts as a hit (the rectangle by default).
    virtual bool HitLocal(Vec2 local) const;

    void Reflect(Reflector& r) override;

private:
    Color tint_ = Color::White();
};

}  // namespace eng
