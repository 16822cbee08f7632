/*
 * Turns finger and mouse events into one raw frame per step. Events edit the finger list, and
 * Report() copies it out before dropping the lifted fingers. BeginFrame() then clears the one-step
 * flags and turns lifts put off by the last step into lifts of this one.
 */
#include "engine/input/PointerTracker.h"

#include <algorithm>

namespace eng {

void PointerTracker::BeginFrame() {
    for (Finger& f : fingers_) {
        f.newThisFrame = false;
        if (f.liftLater) {
            f.liftLater = false;
            f.liftNow = true;
        }
    }
    mousePressed_ = false;
    mouseReleased_ = false;
}

// Skips fingers whose lift is already noted, so a new touch under the same id gets its own entry
// and the old one is still reported as lifted.
PointerTracker::Finger* PointerTracker::DownFinger(int64_t id) {
    for (Finger& f : fingers_)
        if (f.id == id && !f.liftNow && !f.liftLater) return &f;
    return nullptr;
}

void PointerTracker::FingerDown(int64_t id, Vec2 position) {
    if (Finger* f = DownFinger(id)) {
        f->position = position;
        return;
    }
    fingers_.push_back(Finger{id, position});
    fingers_.back().newThisFrame = true;
}

void PointerTracker::FingerMove(int64_t id, Vec2 position) {
    if (Finger* f = DownFinger(id)) f->position = position;
}

void PointerTracker::FingerUp(int64_t id) {
    // Down and up in step 1 sets liftLater, so Report() gives down = true; BeginFrame() of step 2
    // makes it liftNow, and Report() gives down = false.
    if (Finger* f = DownFinger(id)) (f->newThisFrame ? f->liftLater : f->liftNow) = true;
}

void PointerTracker::MouseMove(Vec2 position) {
    mouseKnown_ = true;
    mouse_ = position;
}

void PointerTracker::MouseButtonDown(Vec2 position) {
    MouseMove(position);
    mouseButton_ = true;
    mousePressed_ = true;
}

void PointerTracker::MouseButtonUp() {
    if (mouseButton_) mouseReleased_ = true;
    mouseButton_ = false;
}

void PointerTracker::Report(RawInputFrame& out) {
    for (const Finger& f : fingers_) out.touches.push_back(RawTouch{f.id, f.position, !f.liftNow});
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.liftNow; }),
                   fingers_.end());
    out.mouseKnown = mouseKnown_;
    out.mousePosition = mouse_;
    out.mouseButton = mouseButton_;
    out.mousePressed = mousePressed_;
    out.mouseReleased = mouseReleased_;
}

}  // namespace eng
