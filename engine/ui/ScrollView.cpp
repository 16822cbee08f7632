/*
 * Moves a content rectangle behind a viewport by drag, glide and spring. OnDrag places the content
 * straight from the pointer, while Step, run after the frame's updates, measures the drag's speed
 * and, once released, glides on or pulls the content back. Both ask CalculateOffset how far the
 * content has left its limits, and both move it through SetContentPosition, which raises
 * onValueChanged. Bounds are measured in the viewport's own space.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Node.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace eng {

ENG_COMPONENT(ScrollView);

namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// A critically damped spring towards target; velocity carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame does not make
    // the spring blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

// How far the content shows when pulled past its end by `over`: less and less as it is pulled further.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Tends towards viewSize without reaching it: in a view of 100, a pull of 100 shows as about
    // 35.5 and one of 200 as about 52.4.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollView::Reflect(Reflector& r) {
    r("content", content);
    r("viewport", viewport);
    r("horizontal", horizontal);
    r("vertical", vertical);
    r("movementType", movementType);
    r("elasticity", elasticity);
    r("inertia", inertia);
    r("decelerationRate", decelerationRate);
}

UiRect* ScrollView::viewRect() const {
    if (UiRect* v = viewport.get()) return v;
    return node().GetComponent<UiRect>();
}

ScrollView::Bounds ScrollView::ViewBounds() const {
    UiRect* v = viewRect();
    if (!v) return {};
    Rect r = v->rect();
    return {{r.x, r.y}, {r.x + r.w, r.y + r.h}};
}

ScrollView::Bounds ScrollView::ContentBounds() const {
    UiRect* c = content.get();
    UiRect* v = viewRect();
    if (!c || !v) return {};
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vec3& w : corners) {
        Vec2 p = v->transform().InverseTransformPoint(w).xy();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view counts as view-sized about its pivot, so it rests where authored.
    Bounds view = ViewBounds();
    // With a view of 0..100 and content at 60..100 with pivot 1, the excess of 60 all goes below,
    // giving 0..100 and nothing to correct.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = At(view.size(), axis) - At(b.size(), axis);
        if (excess <= 0) continue;
        float pivot = At(c->pivot(), axis);
        At(b.min, axis) -= excess * pivot;
        At(b.max, axis) += excess * (1 - pivot);
    }
    return b;
}

// The correction that brings the content back in range after a move by delta. With view 0..100 and
// content 0..300, a delta of 20 opens a gap at the low edge and gives -20; a delta of -220 puts
// the high edge at 80 and gives 20.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(), c = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float lo = At(c.min, axis) + At(delta, axis), hi = At(c.max, axis) + At(delta, axis);
        float minOffset = At(view.min, axis) - lo, maxOffset = At(view.max, axis) - hi;
        if (minOffset < -0.001f) At(offset, axis) = minOffset;
        else if (maxOffset > 0.001f) At(offset, axis) = maxOffset;
    }
    return offset;
}

void ScrollView::SetContentPosition(Vec2 p) {
    UiRect* c = content.get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

// Gives 0 when the low edges of content and view meet and 1 when the high edges do: content
// -50..250 in view 0..100 hides 200, so 50 / 200 = 0.25. With nothing hidden the result is just 0
// or 1.
Vec2 ScrollView::normalizedPosition() const {
    Vec2 n;
    Bounds view = ViewBounds(), c = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = At(c.size(), axis) - At(view.size(), axis);
        if (hidden <= 0.001f) At(n, axis) = At(view.min, axis) > At(c.min, axis) + 0.001f ? 1.0f : 0.0f;
        else At(n, axis) = (At(view.min, axis) - At(c.min, axis)) / hidden;
    }
    return n;
}

// Inverts normalizedPosition: for 0.25 with 200 hidden, the content's low edge goes 50 below the
// view's. The value is not clamped, and a glide on this axis ends even if the move is too small to
// apply.
void ScrollView::SetAxis(int axis, float value) {
    UiRect* c = content.get();
    if (!c) return;
    Bounds view = ViewBounds(), b = ContentBounds();
    float hidden = At(b.size(), axis) - At(view.size(), axis);
    float wantedMin = At(view.min, axis) - value * hidden;
    Vec2 pos = c->anchoredPosition();
    float moved = At(pos, axis) + wantedMin - At(b.min, axis);
    At(velocity, axis) = 0;
    if (std::fabs(moved - At(pos, axis)) <= 0.01f) return;
    At(pos, axis) = moved;
    c->SetAnchoredPosition(pos);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
    SetAxis(0, p.x);
    SetAxis(1, p.y);
}
void ScrollView::SetHorizontalNormalizedPosition(float v) { SetAxis(0, v); }
void ScrollView::SetVerticalNormalizedPosition(float v) { SetAxis(1, v); }

bool ScrollView::PointerInContentParent(const PointerEvent& e, Vec2& local) const {
    UiRect* c = content.get();
    if (!c || !e.canvas) return false;
    // Measured in the parent, because anchoredPosition shifts the content there and that space
    // stays put while the content moves.
    UiRect* space = c->parentRect();
    if (!space) space = viewRect();
    return space && space->RayToLocal(e.canvas->PointerRay(e.position), local);
}

// A press halts a glide at once; elastic content past its end still springs back, as Step also
// acts on the offset.
void ScrollView::OnInitializePotentialDrag(const PointerEvent& /*e*/) { velocity = {}; }

void ScrollView::OnBeginDrag(const PointerEvent& e) {
    UiRect* c = content.get();
    if (!c || !isActiveAndEnabled()) return;
    // The gesture counts from where the drag was taken over, so the content does not jump by the threshold.
    if (!PointerInContentParent(e, pointerStart_)) return;
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(const PointerEvent& e) {
    UiRect* c = content.get();
    Vec2 local;
    if (!dragging_ || !c || !PointerInContentParent(e, local)) return;
    Vec2 position = contentStart_ + (local - pointerStart_);
    // Takes back the whole overshoot; elastic movement then returns part of it, so 100 too far in
    // a view of 100 leaves about 35.5 showing.
    Vec2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& /*e*/) { dragging_ = false; }

void ScrollView::OnDisable() {
    dragging_ = false;
    // Otherwise the first drag step after enabling again could read a jump from an old position as
    // speed.
    hasPrevious_ = false;
    velocity = {};
}

void ScrollView::OnLateUpdate() { Step(Time::unscaledDeltaTime()); }

void ScrollView::Step(float dt) {
    UiRect* c = content.get();
    if (!c || dt <= 0) return;
    Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity != Vec2{})) {
        Vec2 pos = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (!(axis == 0 ? horizontal : vertical)) {
                At(velocity, axis) = 0;
                continue;
            }
            float& v = At(velocity, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float p = At(pos, axis);
                At(pos, axis) = SmoothDamp(p, p + At(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising to dt makes the slowdown independent of frame rate: at a rate of 0.25, a
                // speed of 1000 becomes 500 after half a second, in one step or many.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                At(pos, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vec2 clamp = CalculateOffset(pos - c->anchoredPosition());
            pos += clamp;
            // A glide that reached an end stops there.
            if (clamp.x != 0) velocity.x = 0;
            if (clamp.y != 0) velocity.y = 0;
        }
        SetContentPosition(pos);
    }
    Vec2 now = c->anchoredPosition();
    if (dragging_ && inertia && hasPrevious_) {
        Vec2 measured = (now - previousPosition_) / dt;
        // Smooths the speed a release will start from: a 0.02 s frame moves velocity a fifth of
        // the way to the measured speed, and frames of 0.1 s or more take it whole.
        velocity = Vec2::Lerp(velocity, measured, std::min(1.0f, dt * 10));
    }
    // Kept up outside drags too, so a new drag measures from the last step's position.
    previousPosition_ = now;
    hasPrevious_ = true;
}

}  // namespace eng
