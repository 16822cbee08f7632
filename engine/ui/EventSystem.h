#pragma once
// Turns the primary pointer into UI events, first thing in the Update phase so buttons act in it.
//
// A press hit-tests the canvases (UiRaycaster) and walks up from the graphic hit to the first handler
// of each kind: pointer-down gets the press at once, the drag handler hears that a drag may follow.
// Once the pointer has moved kDragThreshold pixels from the press, the drag handler (a scroll view)
// takes the gesture and no click will follow. The release goes to the pointer-up handler of the press
// wherever the pointer is, then, unless a drag took the gesture, a click to the press's click handler
// if the release hits a graphic whose first click handler is that same one.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvent.h"

namespace eng {

class EventSystem : public Behaviour {
public:
    static constexpr int kExecutionOrder = -1000;
    static constexpr float kDragThreshold = 10;  // screen pixels

    // The primary pointer of one frame.
    struct PointerSample {
        bool down = false;  // went down this frame
        bool up = false;    // went up this frame
        bool held = false;  // down at the end of this frame
        Vec2 position;      // screen pixels
    };

    // One frame of pointer input (the Update hook feeds it from Input).
    void Process(const PointerSample& sample);
    bool gestureActive() const { return active_; }
    bool dragging() const { return event_.dragging; }
    Node* pressedNode() const { return pressed_.get(); }

    static EventSystem* Current();  // the first enabled one: the one that handles the pointer

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;  // a gesture in progress ends without release events
    void Reflect(Reflector& /*r*/) override {}

private:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Reset();
    // Where the primary pointer is: the finger it follows on touch input, else the mouse.
    Vec2 PrimaryPosition(bool pressedNow);

    bool active_ = false;
    bool clickEligible_ = false;
    PointerEvent event_;
    Ref<Node> pressed_;
    Ref<Canvas> canvas_;
    Ref<Behaviour> downHandler_, upHandler_, clickHandler_, dragHandler_;
    int64_t trackedFinger_ = 0;  // the finger the primary pointer follows
    bool tracking_ = false;      // false: it follows the mouse
    Vec2 lastPosition_;
};

}  // namespace eng
