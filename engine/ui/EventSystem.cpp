/*
 * Turns input into pointer and drag events for the UI, following one pointer at a time. OnUpdate
 * builds a sample and Process splits it into Press, Move and Release. Press raycasts once and
 * stores the handlers it finds, so the later events of that press go to the same ones even when
 * the pointer leaves them. Reset clears this state at the start of a press, at its end and on
 * disable.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiRaycaster.h"

namespace eng {

ENG_COMPONENT(EventSystem);

namespace {

// The first enabled behaviour implementing I on the way from a node up to the canvas's node.
template <class I>
Behaviour* FindHandler(Node* from, const Node* top) {
    for (Node* n = from; n; n = n->parent()) {
        for (const auto& c : n->components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (b && b->alive() && b->isActiveAndEnabled() && dynamic_cast<I*>(b)) return b;
        }
        if (n == top) break;
    }
    return nullptr;
}

// The handler behind a reference while it is still there to hear events.
template <class I>
I* Live(const Ref<Behaviour>& ref) {
    // Looked up anew before each call, because an earlier handler may have destroyed or disabled
    // this one.
    Behaviour* b = ref.get();
    return b && b->isActiveAndEnabled() ? dynamic_cast<I*>(b) : nullptr;
}

}  // namespace

namespace {
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}
}  // namespace

// The system enabled first leads; once it is disabled the next in the list takes over.
EventSystem* EventSystem::Current() { return Enabled().empty() ? nullptr : Enabled().front(); }

void EventSystem::OnEnable() { Enabled().push_back(this); }

void EventSystem::Process(const PointerSample& s) {
    if (s.down) {
        // A new press while one is active first ends the old one at its last position, so its
        // handlers still hear a release.
        if (active_) Release(lastPosition_);
        Press(s.position);
    }
    if (active_ && s.position != lastPosition_) Move(s.position);
    // Down and up in the same sample give a full press and release. A pointer no longer held ends
    // the press even if its up was missed.
    if (active_ && (s.up || !s.held)) Release(s.position);
}

void EventSystem::Press(Vec2 position) {
    Reset();
    active_ = true;
    lastPosition_ = position;
    event_ = PointerEvent{};
    event_.position = event_.pressPosition = position;
    UiRaycaster::Hit hit = UiRaycaster::Raycast(position);
    if (!hit) return;
    Node* node = &hit.graphic->node();
    const Node* top = &hit.canvas->node();
    pressed_ = node;
    canvas_ = hit.canvas;
    event_.pressedNode = node;
    event_.canvas = hit.canvas;
    downHandler_ = FindHandler<IPointerDownHandler>(node, top);
    upHandler_ = FindHandler<IPointerUpHandler>(node, top);
    clickHandler_ = FindHandler<IPointerClickHandler>(node, top);
    dragHandler_ = FindHandler<IDragHandler>(node, top);
    clickEligible_ = clickHandler_.get() != nullptr;
    if (auto* h = Live<IDragHandler>(dragHandler_)) h->OnInitializePotentialDrag(event_);
    if (auto* h = Live<IPointerDownHandler>(downHandler_)) h->OnPointerDown(event_);
}

void EventSystem::Move(Vec2 position) {
    event_.delta = position - lastPosition_;
    event_.position = position;
    event_.pressedNode = pressed_.get();
    event_.canvas = canvas_.get();
    lastPosition_ = position;
    // The distance is taken from where the press began, so slow movement adds up to the threshold.
    if (!event_.dragging && Vec2::Distance(position, event_.pressPosition) >= kDragThreshold) {
        if (auto* h = Live<IDragHandler>(dragHandler_)) {
            event_.dragging = true;
            // From here the press can end in a drag but not in a click.
            clickEligible_ = false;
            h->OnBeginDrag(event_);
        }
    }
    if (event_.dragging)
        if (auto* h = Live<IDragHandler>(dragHandler_)) h->OnDrag(event_);
}

void EventSystem::Release(Vec2 position) {
    event_.delta = position - lastPosition_;
    event_.position = position;
    event_.pressedNode = pressed_.get();
    event_.canvas = canvas_.get();
    if (auto* h = Live<IPointerUpHandler>(upHandler_)) h->OnPointerUp(event_);
    if (clickEligible_) {
        // Raycast again after the release handler ran: the click counts only if the graphic now
        // hit leads to the same handler, though it may be a different child of the same button.
        UiRaycaster::Hit hit = UiRaycaster::Raycast(position);
        Behaviour* over = hit ? FindHandler<IPointerClickHandler>(&hit.graphic->node(), &hit.canvas->node()) : nullptr;
        if (over && over == clickHandler_.get())
            if (auto* h = Live<IPointerClickHandler>(clickHandler_)) h->OnPointerClick(event_);
    }
    if (event_.dragging)
        if (auto* h = Live<IDragHandler>(dragHandler_)) h->OnEndDrag(event_);
    Reset();
}

void EventSystem::Reset() {
    active_ = false;
    clickEligible_ = false;
    event_ = PointerEvent{};
    pressed_ = nullptr;
    canvas_ = nullptr;
    downHandler_ = upHandler_ = clickHandler_ = dragHandler_ = nullptr;
}

void EventSystem::OnDisable() {
    Reset();
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Vec2 EventSystem::PrimaryPosition(bool pressedNow) {
    int n = Input::touchCount();
    if (n == 0) {
        tracking_ = false;
        return Input::mousePosition();
    }
    const Touch* tracked = nullptr;
    // The tracked finger is found by its id, not by its place in the touch list, which may change.
    if (!pressedNow && tracking_)
        for (int i = 0; i < n; ++i)
            if (Input::touch(i).fingerId == trackedFinger_) tracked = &Input::touch(i);
    // A new press follows the finger that just touched; a lifted primary finger hands over to one still down.
    if (!tracked || (!tracked->down() && Input::pointerHeld())) {
        // Preference goes to a finger that just began, then to one still down, then to the first
        // listed. If finger 3 is tracked and lifts while 5 stays down, 5 takes over; when nothing
        // is held any more, the lifted finger stays tracked and gives its final position for the
        // release.
        tracked = nullptr;
        for (int i = 0; i < n && !tracked; ++i)
            if (Input::touch(i).phase == TouchPhase::Began) tracked = &Input::touch(i);
        for (int i = 0; i < n && !tracked; ++i)
            if (Input::touch(i).down()) tracked = &Input::touch(i);
        if (!tracked) tracked = &Input::touch(0);
    }
    trackedFinger_ = tracked->fingerId;
    tracking_ = true;
    return tracked->position;
}

void EventSystem::OnUpdate() {
    // A scene of its own may bring a second event system along; the pointer is turned into events once.
    if (Current() != this) return;
    PointerSample s;
    s.down = Input::pointerDown();
    s.up = Input::pointerUp();
    s.held = Input::pointerHeld();
    s.position = PrimaryPosition(s.down);
    Process(s);
}

}  // namespace eng
