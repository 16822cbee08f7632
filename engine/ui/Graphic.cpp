/*
 * Settles which material a graphic uses: its own copy once one is made, else the shared one.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/Node.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"

namespace eng {

UiRect* Graphic::rect() const { return node().GetComponent<UiRect>(); }

bool Graphic::HitLocal(Vec2 local) const {
    UiRect* r = rect();
    return r && r->rect().Contains(local);
}

const std::shared_ptr<const Material>& Graphic::DefaultMaterial() { return Renderer::DefaultMaterial(); }

void Graphic::SetSharedMaterial(std::shared_ptr<const Material> material) {
    // Null falls back to the default, since sharedMaterial() dereferences the pointer unchecked.
    // Any private copy goes, along with its edits.
    shared_ = material ? std::move(material) : DefaultMaterial();
    own_.reset();
}

Material& Graphic::material() {
    if (!own_) own_ = std::make_unique<Material>(activeMaterial());
    return *own_;
}

Material& Graphic::effectMaterial() const {
    if (!effect_) effect_ = std::make_unique<Material>("UI");
    return *effect_;
}

void Graphic::Reflect(Reflector& r) {
    r("color", color);
    r("raycastTarget", raycastTarget);
    std::string shader = activeMaterial().shader();
    r("shader", shader);
    // Setting a shader makes a private copy, so an unchanged name is skipped to keep the material
    // shared.
    if (r.IsReading() && shader != activeMaterial().shader()) material().SetShader(shader);
}

}  // namespace eng
