#pragma once
// Something a canvas draws and taps can hit: a colour (its alpha included), whether it takes taps, the
// material that draws it, and a tint that controls such as buttons lay over it (pressed, disabled)
// without touching its colour. Like renderers, graphics share their material until material() is
// first called, which gives the graphic its own copy.
#include <memory>

#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"

namespace eng {

class UiDrawContext;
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

    const Material& sharedMaterial() const { return *shared_; }
    void SetSharedMaterial(std::shared_ptr<const Material> material);
    Material& material();  // own copy, made on first call
    const Material& activeMaterial() const { return own_ ? *own_ : *shared_; }

    // Draws itself into the canvas being drawn (nothing by default).
    virtual void Draw(UiDrawContext& /*ctx*/) const {}

    void Reflect(Reflector& r) override;  // color, raycastTarget, shader (a name)

    // The material the UI shader draws this graphic with while a colour effect is on it.
    Material& effectMaterial() const;
    // The plain material graphics start with (the engine's Sprite shader).
    static const std::shared_ptr<const Material>& DefaultMaterial();

private:
    Color tint_ = Color::White();
    std::shared_ptr<const Material> shared_ = DefaultMaterial();
    std::unique_ptr<Material> own_;
    mutable std::unique_ptr<Material> effect_;
};

}  // namespace eng
