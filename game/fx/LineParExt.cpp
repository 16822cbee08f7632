/*
 * Stretches a box collider between two nodes every frame and retires the link once either is lost.
 * OnUpdate fits the box, and OnLateUpdate checks the ends afterwards.
 */
#include "game/fx/LineParExt.h"

#include <cmath>

#include "engine/object/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(LineParExt);

void LineParExt::OnCreate() {
    LinePar::OnCreate();
    boxCol = node().GetComponent<eng::BoxCollider2D>();
    if (boxCol) currentSize = boxCol->size();
}

void LineParExt::Cal() {
    eng::Node* from = a.get();
    eng::Node* to = b.get();
    if (!from || !to) return;
    eng::Vec3 pa = from->transform().position(), pb = to->transform().position();
    eng::Vec2 d = (pb - pa).xy();
    float length = d.Length();
    currentSize.x = length;
    if (eng::BoxCollider2D* box = boxCol.get()) box->setSize({length, currentSize.y});
    // Ends at the same point give no direction, so the last rotation stays. From (0, 0) to (3, 4)
    // the box is 5 long, turned about 53 degrees and centred at (1.5, 2).
    if (length > 0.00001f) transform().SetRotationZ(std::atan2(d.y, d.x) * eng::kRad2Deg);
    transform().SetPosition((pa + pb) * 0.5f);
}

void LineParExt::CalUpdate() {
    Cal();
    for (auto& line : particleLines)
        if (ParticleLine* l = line.get()) l->CalUpdate();
}

void LineParExt::OnUpdate() { Cal(); }

bool LineParExt::Lost(const eng::Ref<eng::Node>& end) {
    if (!end.id()) return false;  // never set: the link is still waiting for its ends
    eng::Node* n = end.get();
    return !n || !n->activeInHierarchy();
}

void LineParExt::OnLateUpdate() {
    if (!Lost(a) && !Lost(b)) return;
    // Clears the particle lines' ends too, so a reactivated link does not span the old pair.
    SetAB(nullptr, nullptr);
    node().SetActive(false);
}

}  // namespace orbitwing
