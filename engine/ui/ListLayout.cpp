#include "engine/ui/ListLayout.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/UiRect.h"

namespace eng {

ENG_COMPONENT(ListLayout);

void ListLayout::Reflect(Reflector& r) {
    r("axis", axis);
    r("spacing", spacing);
    r("paddingLeft", paddingLeft);
    r("paddingRight", paddingRight);
    r("paddingTop", paddingTop);
    r("paddingBottom", paddingBottom);
    r("crossAlign", crossAlign);
    r("stretchCross", stretchCross);
    r("fitContent", fitContent);
}

namespace {

// One axis of a child's placement: anchors a0..a1 in a parent of length `parent`, the child starting
// `start` from the parent's low edge and `length` long.
struct AxisPlacement {
    float a0, a1, sizeDelta, anchored;
};
AxisPlacement Place(float a0, float a1, float pivot, float parent, float start, float length) {
    return {a0, a1, length - parent * (a1 - a0), start + pivot * length - parent * Lerp(a0, a1, pivot)};
}

}  // namespace

void ListLayout::Rebuild() {
    UiRect* self = node().GetComponent<UiRect>();
    if (!self) return;
    bool vertical = axis == Axis::Vertical;
    float padStart = vertical ? paddingTop : paddingLeft;
    float padEnd = vertical ? paddingBottom : paddingRight;
    float padLow = vertical ? paddingLeft : paddingBottom;   // the cross axis's low edge
    float padHigh = vertical ? paddingRight : paddingTop;

    // Own size along the axis first, so children anchored to its far edge land right.
    float needed = padStart + padEnd;
    int placed = 0;
    for (int i = 0; i < node().childCount(); ++i) {
        Node* child = node().Child(i);
        UiRect* r = child->activeSelf() ? child->GetComponent<UiRect>() : nullptr;
        if (!r) continue;
        needed += (vertical ? r->size().y : r->size().x) + (placed > 0 ? spacing : 0);
        ++placed;
    }
    contentLength_ = needed;
    if (fitContent) {
        if (vertical) self->SetHeight(needed);
        else self->SetWidth(needed);
    }

    Vec2 size = self->size();
    float mainLength = vertical ? size.y : size.x;
    float crossLength = vertical ? size.x : size.y;
    float cursor = padStart;
    for (int i = 0; i < node().childCount(); ++i) {
        Node* child = node().Child(i);
        UiRect* r = child->activeSelf() ? child->GetComponent<UiRect>() : nullptr;
        if (!r) continue;
        Vec2 childSize = r->size();
        float len = vertical ? childSize.y : childSize.x;
        float cross = vertical ? childSize.x : childSize.y;
        Vec2 pivot = r->pivot();
        float mainPivot = vertical ? pivot.y : pivot.x, crossPivot = vertical ? pivot.x : pivot.y;

        // Along the list: vertical lists hang from the top edge, horizontal ones start at the left.
        float mainStart = vertical ? mainLength - cursor - len : cursor;
        float mainAnchor = vertical ? 1.0f : 0.0f;
        AxisPlacement m = Place(mainAnchor, mainAnchor, mainPivot, mainLength, mainStart, len);

        AxisPlacement c;
        float inner = crossLength - padLow - padHigh;
        if (stretchCross) {
            c = Place(0, 1, crossPivot, crossLength, padLow, inner);
        } else {
            // Start is left for vertical lists and top for horizontal ones.
            float t = crossAlign == Align::Center ? 0.5f : (crossAlign == Align::Start) == vertical ? 0.0f : 1.0f;
            float start = padLow + (inner - cross) * t;
            c = Place(t, t, crossPivot, crossLength, start, cross);
        }
        if (vertical) {
            r->SetAnchors({c.a0, m.a0}, {c.a1, m.a1});
            r->SetSizeDelta({c.sizeDelta, m.sizeDelta});
            r->SetAnchoredPosition({c.anchored, m.anchored});
        } else {
            r->SetAnchors({m.a0, c.a0}, {m.a1, c.a1});
            r->SetSizeDelta({m.sizeDelta, c.sizeDelta});
            r->SetAnchoredPosition({m.anchored, c.anchored});
        }
        cursor += len + spacing;
    }
}

}  // namespace eng
