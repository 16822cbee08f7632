#pragma once
// A scrolling list: its content rectangle moves inside a viewport (clipped by a RectMask on the
// viewport) when dragged, keeps gliding after the release and slows down (inertia), and is held inside
// the viewport either hard (Clamped) or by a spring that lets it overshoot and pulls it back (Elastic).
// Runs on real time, so lists scroll while the game is paused.
//
// The content is a child of the viewport. normalizedPosition is 0 at the left / bottom end of the
// content and 1 at the right / top end (a vertical list opens at 1, its top).
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/UiRect.h"

namespace eng {

class ScrollView : public Behaviour, public IDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<UiRect> content;
    Ref<UiRect> viewport;              // none: the scroll view's own rectangle
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;           // seconds the spring takes, roughly, to pull the content back
    bool inertia = true;
    float decelerationRate = 0.135f;   // fraction of the speed left after one second of gliding
    Vec2 velocity;                     // canvas units per second

    Event<Vec2> onValueChanged;        // the normalized position after a move

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);  // stops the glide on both axes
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging_; }

    // Moves by one frame of real time: glide, spring back, clamp. Called from OnLateUpdate.
    void Step(float dt);

    void OnInitializePotentialDrag(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

    void OnLateUpdate() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    UiRect* viewRect() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;       // in the viewport's space, widened to the view where smaller
    Vec2 CalculateOffset(Vec2 delta) const;
    bool PointerInContentParent(const PointerEvent& e, Vec2& local) const;
    void SetContentPosition(Vec2 p);    // only the axes that scroll
    void SetAxis(int axis, float value);

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace eng
