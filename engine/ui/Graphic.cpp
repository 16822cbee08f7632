#include "engine/ui/Graphic.h"

#include "engine/object/Node.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/UiRect.h"

namespace eng {

UiRect* Graphic::rect() const { return node().GetComponent<UiRect>(); }

bool Graphic::HitLocal(Vec2 local) const {
    UiRect* r = rect();
    return r && r->rect().Contains(local);
}

void Graphic::Reflect(Reflector& r) {
    r("color", color);
    r("raycastTarget", raycastTarget);
}

}  // namespace eng
